/*
 * Builds the Mail page as one static table of rows: four check boxes bound to keys of
 * com.apple.mail, each with a block of help text placed under it. LayoutRows gives the table to
 * the window, which builds it inside tabMailSettings. Description gives the same table to the
 * settings page through .controls, so one table serves placement, loading and saving.
 */
#include "panes/main/MailPage.h"

#include "framework/Label.h"
#include "settings/CFCheckboxXPN.h"
#include "settings/PageRows.h"

namespace MailPage {
namespace {

const QString kMail = QStringLiteral("com.apple.mail");
const QColor kBlack(Qt::black);
constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

// Binds a key of com.apple.mail. Only the data-detectors box sets inverted: its key,
// DisableDataDetectors, states the opposite of its caption.
Binding Key(const char* key, bool ticked, bool inverted = false) {
    return PageKey(kMail, key, ticked, inverted);
}

const QString kText14 = QStringLiteral(
    "In the world of the web, many e-mail clients send two components along with every styled message. "
    "First, the plain text component which is just the text of your message. The second part is the "
    "HTML/styled version of the message.\n\nBy default, a lot of mail clients when receiving messages will "
    "do "
    "their best to show the HTML/styled version, but if that fails, then the plain text backup version is "
    "shown instead. Additionally, this plain text version is shown if HTML/styled support does not exist in "
    "the recipient's client.\n\nBy preferring plain text display, Mail.app will turn off support for "
    "HTML/styled messages when a plain text version has been sent with the message.");
const QString kText15 = QStringLiteral(
    "When a message is opened in Mail.app, it scans the body of the document for bits of text that look like "
    "dates, names, e-mail addresses, phone numbers and so forth. It then makes these items clickable and "
    "provides an array of options to the user. This feature is called Data Detectors.");
const QString kText16 = QStringLiteral(
    "When clicking the address fields of a message, and then choosing copy, Mail.app can be told to either "
    "just copy the e-mail address or copy both the name and e-mail.");
// The backslash sequences are shown as they stand.
const QString kText17 = QStringLiteral(
    "When viewing the source for a message, control characters such as linebreak, tab, and so forth will be "
    "visually represented by text like \"\\r\\n\" for CRLF (Windows Linebreak) or \"\\t\" (Tab).");

// Must equal the tab panel name that the window's Mail frame builds, since the rows are placed
// into that panel's tabs.
const QString kTabs = QStringLiteral("tabMailSettings");

// Tabs, counted from 0: "Appearance", "Features". The bound controls stand in
// the order the page loads and saves them.
std::span<const LayoutRow> Controls() {
    // Each help block sits 22 pixels under its box and 18 to the right, and ends where the box
    // ends: 194 + 382 = 176 + 400 = 576. Heights leave room before the next box; for example, the
    // plain-text help runs from 152 to 334, and the next box on that tab starts at 346.
    static const LayoutRow rows[] = {
        Box({kTabs, 0, 0}, "chkMailPreferPlainText", 176, 130, 400, "Prefer displaying plain text messages",
            Key("PreferPlainText", false)),
        Box({kTabs, 1, 0}, "chkMailEnableDataDetectors", 176, 130, 400, "Enable data detectors",
            Key("DisableDataDetectors", true, true)),
        Box({kTabs, 1, 2}, "chkMailCopyNameWithAddress", 176, 225, 400, "Copy name with address",
            Key("AddressesIncludeNameOnPasteboard", true)),
        Help({kTabs, 0, 1}, 14, 194, 152, 382, 182, kText14).Align(kTopLeft).Color(kBlack),
        Help({kTabs, 1, 1}, 15, 194, 152, 382, 65, kText15).Align(kTopLeft).Color(kBlack),
        Help({kTabs, 1, 3}, 16, 194, 247, 382, 39, kText16).Align(kTopLeft).Color(kBlack),
        Box({kTabs, 0, 2}, "chkMailShowControlCharactersInRawSource", 176, 346, 400,
            "Show invisible characters in message source", Key("ShowControlCharactersInRawSource", false)),
        Help({kTabs, 0, 3}, 17, 194, 368, 382, 39, kText17).Align(kTopLeft).Color(kBlack),
    };
    // The span refers to the static array, so it stays valid after the return and every call
    // yields the same rows.
    return rows;
}

} // namespace

// Returns the same table that Description passes as .controls, so what the window builds is what
// the page loads and saves.
std::span<const LayoutRow> LayoutRows() {
    return Controls();
}

const SettingsPageDescription& Description() {
    // Built once on first use. The canvas and label names equal those the window's frame makes
    // from the name Mail.
    static const SettingsPageDescription page{
        .domains = {kMail},
        .controls = Controls,
        .iconCanvas = "cvsMailIcon",
        .versionLabel = "lblVersionMail",
        .save = PageSave::QuitThenWrite,
    };
    return page;
}

} // namespace MailPage
