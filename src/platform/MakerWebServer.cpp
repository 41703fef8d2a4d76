/*
 * Builds every server address from one base: the environment override when it is set, else the
 * compiled address.
 */
#include "platform/MakerWebServer.h"

#include <QUrl>

namespace MakerWebServer {

namespace {

const QString kCompiledAddress = QStringLiteral("https://www.tarvelsw.com");

QString encoded(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QString BaseAddress() {
    QString address = qEnvironmentVariable("VANTOR_SERVER_URL").trimmed();
    if (address.isEmpty())
        return kCompiledAddress;
    // Trailing slashes are removed because paths start with "/", so a base ending in "//" loses
    // both and never yields a double slash.
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

QString Address(const QString& path, const Query& query) {
    QString address = BaseAddress() + path;
    // Names are added as given and only values are encoded: Address("/a", {{"q","x y"}}) gives the
    // base followed by "/a?q=x%20y".
    for (qsizetype i = 0; i < query.size(); ++i)
        address += (i == 0 ? QLatin1Char('?') : QLatin1Char('&')) + query[i].first + QLatin1Char('=') +
                   encoded(query[i].second);
    return address;
}

QString HomePage() {
    return Address(QStringLiteral("/"));
}

QString SupportPage() {
    return Address(QStringLiteral("/support/"));
}

} // namespace MakerWebServer
