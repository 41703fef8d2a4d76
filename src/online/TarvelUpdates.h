#pragma once

#include "platform/HTTPSocketXPN.h"

// The connection of the program's own update check, used when the appcast
// update framework is not loaded. Made once at start-up and reused for every
// check of the run: it asks the maker's server for the newest version, and
// its events keep the Software Update panes of the open windows in step and
// store each result.
class TarvelUpdates : public HTTPSocketXPN {
    Q_OBJECT
public:
    using HTTPSocketXPN::HTTPSocketXPN;

    // The running request was started by the user: its result is shown in a
    // message box, and an ignored version is offered all the same.
    bool showAllNotices = false;

    // The result text of the server's reply. A newer version opens the Update
    // Available window (unless the version is ignored and the user did not
    // start the check); with showAllNotices any other result is shown in a
    // message box first. Stores nothing.
    virtual QString ParsePage(const QString& body);

protected:
    void Event_Connected() override;
    void Event_ReceiveProgress(int32_t bytesReceived, int32_t totalBytes, const QString& data) override;
    void Event_Error(int32_t code) override;
    void Event_PageReceived(const QString& url, int32_t status, const InternetHeaders& headers,
                            const QString& body) override;

private:
    int32_t iTotalBytesReceived = 0;
};
