#pragma once

#include "platform/HTTPSocketXPN.h"

// The connection that fetches the maker's web notices. Made once at start-up;
// the requests it makes come with the web-notice service.
class TarvelWebNotices : public HTTPSocketXPN {
    Q_OBJECT
public:
    using HTTPSocketXPN::HTTPSocketXPN;
};
