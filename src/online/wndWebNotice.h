#pragma once

#include "framework/ControlAccessors.h"
#include "ui/windows/WindowXPN.h"

#include <QString>
#include <cstdint>
#include <optional>

class ApplicationIconCanvas;
class CheckBox;
class HTMLViewerXPN;
class Label;
class PushButton;
class QUrl;

namespace WebNoticeData {
struct Notice;
}

// The window's controls, each with its class.
// clang-format off
#define VANTOR_WEB_NOTICE_CONTROLS(X)              \
    X(ApplicationIconCanvas, cvsAppIcon)           \
    X(Label,                 lblBigInfo)           \
    X(HTMLViewerXPN,         htmlMessage)          \
    X(CheckBox,              chkShowAnnouncements) \
    X(PushButton,            btnIgnore)            \
    X(PushButton,            btnRemindMeLater)     \
    X(PushButton,            btnDone)
// clang-format on

// Shows one of the maker's announcements ("web notice") and records the
// user's answer: "Done" and "Ignore" close it for good (its id joins the
// acknowledged or the ignored list), "Remind Me Later" and the close box only
// close the window. Its check box switches the fetching of announcements on
// and off at once. The web-notice check makes, fills and shows it; the window
// sends nothing over the network, and a link in the notice opens in the web
// browser when it is a web address.
class wndWebNotice : public WindowXPN {
    Q_OBJECT
public:
    wndWebNotice();

    // While true the check box's handler writes nothing.
    bool AssigningValues = false;
    // The id of the notice shown; none when the notice came without a usable
    // one, and then the buttons record nothing.
    std::optional<int32_t> ThisUUID;
    // The notice's HTML as the server sent it.
    QString NoticeHTML;

    VANTOR_WEB_NOTICE_CONTROLS(VANTOR_DECLARE_CONTROL_ACCESSOR)

    // Fills the new window with the notice (its id, its HTML, the check box
    // from the settings, without writing) and shows it.
    void ShowNotice(const WebNoticeData::Notice& notice);
    // The window shows that notice: the same id, or for a notice without a
    // usable id, the same text.
    bool Shows(const WebNoticeData::Notice& notice) const;

public slots:
    void btnDone_Action();
    void btnRemindMeLater_Action();
    void btnIgnore_Action();
    void chkShowAnnouncements_Action();
    // A link of the notice was clicked: a web address opens in the browser,
    // anything else is ignored.
    void htmlMessage_AnchorClicked(const QUrl& link);

protected:
    void Event_Paint(QPainter& g) override;

private:
    // Records the notice under the key, then closes the window.
    void Answer(const char* key);
};
