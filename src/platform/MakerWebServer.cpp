#include "platform/MakerWebServer.h"

#include <QUrl>

namespace MakerWebServer {

namespace {

const QString kCompiledAddress = QStringLiteral("https://www.tarvelsw.com");

} // namespace

QString BaseAddress() {
    QString address = qEnvironmentVariable("VANTOR_SERVER_URL").trimmed();
    if (address.isEmpty())
        return kCompiledAddress;
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

QString Address(const QString& pathAndQuery) {
    return BaseAddress() + pathAndQuery;
}

QString HomePage() {
    return Address(QStringLiteral("/"));
}

QString SupportPage() {
    return Address(QStringLiteral("/support/"));
}

QString Encoded(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace MakerWebServer
