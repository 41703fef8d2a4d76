#pragma once

#include <QString>

// The maker's web server, the one setting every request of the program, the
// home page and the support page take their address from: the compiled HTTPS
// address, or the one the environment variable VANTOR_SERVER_URL names.
namespace MakerWebServer {

// Scheme and host (and port), without a trailing "/".
QString BaseAddress();
// The address of a path on the server; the path starts with "/" and may
// carry a query.
QString Address(const QString& pathAndQuery);
// The maker's home page ("/") and support page ("/support/").
QString HomePage();
QString SupportPage();
// A value for the query of an address, URL-encoded: every character but
// letters, digits and "-._~" as UTF-8 bytes in "%XX" form (a blank is "%20").
QString Encoded(const QString& value);

} // namespace MakerWebServer
