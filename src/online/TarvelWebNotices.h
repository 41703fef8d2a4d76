#pragma once

#include <QObject>

// The connection that fetches the maker's web notices. Made once at start-up;
// the requests it makes come with the web-notice service.
class TarvelWebNotices : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};
