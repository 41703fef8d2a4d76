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
// clang-format off
const LayoutRow kControls[] = {
    {.make = Make<CFCheckboxXPN>, .name = "chkMailPreferPlainText",                  .left = 176, .top = 130, .width = 400, .height = 18,                                                                  .caption = "Prefer displaying plain text messages",       .parent = "tabMailSettings", .page = 0, .tabIndex = 0, .binding = Key("PreferPlainText", false)},
    {.make = Make<CFCheckboxXPN>, .name = "chkMailEnableDataDetectors",              .left = 176, .top = 130, .width = 400, .height = 18,                                                                  .caption = "Enable data detectors",                       .parent = "tabMailSettings", .page = 1, .tabIndex = 0, .binding = Key("DisableDataDetectors", true, true)},
    {.make = Make<CFCheckboxXPN>, .name = "chkMailCopyNameWithAddress",              .left = 176, .top = 225, .width = 400, .height = 18,                                                                  .caption = "Copy name with address",                      .parent = "tabMailSettings", .page = 1, .tabIndex = 2, .binding = Key("AddressesIncludeNameOnPasteboard", true)},
    {.make = Make<Label>,         .name = "lblSmallInfo",                            .left = 194, .top = 152, .width = 382, .height = 182, .font = "SmallSystem", .caption = kText14, .index = 14, .parent = "tabMailSettings", .page = 0, .tabIndex = 1, .textAlign = kTopLeft, .multiline = true, .textColor = kBlack},
    {.make = Make<Label>,         .name = "lblSmallInfo",                            .left = 194, .top = 152, .width = 382, .height = 65,  .font = "SmallSystem", .caption = kText15, .index = 15, .parent = "tabMailSettings", .page = 1, .tabIndex = 1, .textAlign = kTopLeft, .multiline = true, .textColor = kBlack},
    {.make = Make<Label>,         .name = "lblSmallInfo",                            .left = 194, .top = 247, .width = 382, .height = 39,  .font = "SmallSystem", .caption = kText16, .index = 16, .parent = "tabMailSettings", .page = 1, .tabIndex = 3, .textAlign = kTopLeft, .multiline = true, .textColor = kBlack},
    {.make = Make<CFCheckboxXPN>, .name = "chkMailShowControlCharactersInRawSource", .left = 176, .top = 346, .width = 400, .height = 18,                                                                  .caption = "Show invisible characters in message source", .parent = "tabMailSettings", .page = 0, .tabIndex = 2, .binding = Key("ShowControlCharactersInRawSource", false)},
    {.make = Make<Label>,         .name = "lblSmallInfo",                            .left = 194, .top = 368, .width = 382, .height = 39,  .font = "SmallSystem", .caption = kText17, .index = 17, .parent = "tabMailSettings", .page = 0, .tabIndex = 3, .textAlign = kTopLeft, .multiline = true, .textColor = kBlack},
};
// clang-format on

} // namespace

std::span<const LayoutRow> LayoutRows() {
    return kControls;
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
