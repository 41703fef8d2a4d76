#include "panes/main/MailPage.h"

#include "framework/Label.h"
#include "settings/CFCheckboxXPN.h"

namespace MailPage {
namespace {

const QString kMail = QStringLiteral("com.apple.mail");
const QColor kBlack(Qt::black);
constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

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

// Tabs, counted from 0: "Appearance", "Features".
std::span<const LayoutRow> Controls() {
    static const LayoutRow rows[] = {
        Row<CFCheckboxXPN>("chkMailPreferPlainText", 176, 130, 400, 18)
            .Caption("Prefer displaying plain text messages")
            .In("tabMailSettings", 0)
            .Tab(0)
            .Bind(Key("PreferPlainText", false)),
        Row<CFCheckboxXPN>("chkMailEnableDataDetectors", 176, 130, 400, 18)
            .Caption("Enable data detectors")
            .In("tabMailSettings", 1)
            .Tab(0)
            .Bind(Key("DisableDataDetectors", true, true)),
        Row<CFCheckboxXPN>("chkMailCopyNameWithAddress", 176, 225, 400, 18)
            .Caption("Copy name with address")
            .In("tabMailSettings", 1)
            .Tab(2)
            .Bind(Key("AddressesIncludeNameOnPasteboard", true)),
        Row<Label>("lblSmallInfo", 194, 152, 382, 182)
            .Font("SmallSystem")
            .Caption(kText14)
            .Index(14)
            .In("tabMailSettings", 0)
            .Tab(1)
            .Align(kTopLeft)
            .Multiline()
            .Color(kBlack),
        Row<Label>("lblSmallInfo", 194, 152, 382, 65)
            .Font("SmallSystem")
            .Caption(kText15)
            .Index(15)
            .In("tabMailSettings", 1)
            .Tab(1)
            .Align(kTopLeft)
            .Multiline()
            .Color(kBlack),
        Row<Label>("lblSmallInfo", 194, 247, 382, 39)
            .Font("SmallSystem")
            .Caption(kText16)
            .Index(16)
            .In("tabMailSettings", 1)
            .Tab(3)
            .Align(kTopLeft)
            .Multiline()
            .Color(kBlack),
        Row<CFCheckboxXPN>("chkMailShowControlCharactersInRawSource", 176, 346, 400, 18)
            .Caption("Show invisible characters in message source")
            .In("tabMailSettings", 0)
            .Tab(2)
            .Bind(Key("ShowControlCharactersInRawSource", false)),
        Row<Label>("lblSmallInfo", 194, 368, 382, 39)
            .Font("SmallSystem")
            .Caption(kText17)
            .Index(17)
            .In("tabMailSettings", 0)
            .Tab(3)
            .Align(kTopLeft)
            .Multiline()
            .Color(kBlack),
    };
    return rows;
}

} // namespace

std::span<const LayoutRow> LayoutRows() {
    return Controls();
}

const SettingsPageDescription& Description() {
    static const SettingsPageDescription page{
        .domains = {kMail},
        // In the order they are made, which mixes the tabs.
        .boundControls = {"chkMailPreferPlainText", "chkMailEnableDataDetectors",
                          "chkMailCopyNameWithAddress", "chkMailShowControlCharactersInRawSource"},
        .iconCanvas = "cvsMailIcon",
        .versionLabel = "lblVersionMail",
        .save = PageSave::QuitThenWrite,
    };
    return page;
}

} // namespace MailPage
