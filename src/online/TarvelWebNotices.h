#pragma once

#include "platform/HTTPSocketXPN.h"

// The connection that fetches the maker's web notices: made once at start-up
// and used by every check of the run. Its reply opens the notice window for a
// notice the user has not answered for good; its errors go to the debug log.
class TarvelWebNotices : public HTTPSocketXPN {
    Q_OBJECT
public:
    using HTTPSocketXPN::HTTPSocketXPN;

    // Handles a reply body: shows its latest notice in a new notice window,
    // unless the user has closed that notice with "Done" or "Ignore" or a
    // window already shows it. A body that is not well-formed XML writes
    // "Web Notice XML could not be parsed." to the debug log.
    static void ParsePage(const QString& body);
    // Notes a failed request in the debug log, "TarvelWebNotice Error: " and
    // the code, unless the connection was lost (102) or the server's name
    // could not be resolved (103), as happens without a network.
    static void LogError(int32_t code);

protected:
    void Event_Error(int32_t code) override;
    void Event_PageReceived(const QString& url, int32_t status, const InternetHeaders& headers,
                            const QString& body) override;
};
