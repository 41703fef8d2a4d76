#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The maker's web server, the one setting every request of the program, the
// home page and the support page take their address from: the compiled HTTPS
// address, or the one the environment variable VANTOR_SERVER_URL names.
namespace MakerWebServer {

// The names and values of an address's query, in order.
using Query = QList<QPair<QString, QString>>;

// Scheme and host (and port), without a trailing "/".
QString BaseAddress();
// The address of a path on the server; the path starts with "/". A query
// follows a "?": each name, "=" and its value URL-encoded (every character
// but letters, digits and "-._~" as UTF-8 bytes in "%XX" form, a blank as
// "%20"), joined by "&"; an empty value leaves its name and "=".
QString Address(const QString& path, const Query& query = {});
// The maker's home page ("/") and support page ("/support/").
QString HomePage();
QString SupportPage();

} // namespace MakerWebServer
