/*
 * Builds the address of a crash or bug report and reads the server's answer to it. Address puts
 * the fixed product and system keys first, then the user's fields, then the caller's extra pairs.
 * Accepted, Readable and the two message builders turn the reply or socket error into what the
 * report windows show.
 */
#include "online/ReportRequest.h"

#include "app/App.h"
#include "core/UniversalExtension.h"
#include "platform/AppVersion.h"
#include "platform/MakerWebServer.h"
#include "platform/SystemVersion.h"

#include <QRegularExpression>

namespace ReportRequest {

namespace {

// Every failure message starts with this header; the blank line sets it apart from the reply or
// the error code below it.
const QString kFailed = QStringLiteral("Report failed to be submitted!\n\n");
// A failing reply is shown up to this many characters.
constexpr qsizetype kShownReply = 768;

} // namespace

QString Address(const Fields& fields, const Extra& extra) {
    // The extra pairs are appended after the built-in list, so they always come after "message",
    // in the order the caller gives.
    return MakerWebServer::Address(
        QStringLiteral("/support/autocrashreporter.php"),
        MakerWebServer::Query{{QStringLiteral("method"), QStringLiteral("get")},
                              {QStringLiteral("appname"), AppVersion::ProductName},
                              {QStringLiteral("appversion"), App::Instance().ShortVersion()},
                              {QStringLiteral("sysversion"), SystemVersion::ProductName() + QLatin1Char(' ') +
                                                                 SystemVersion::ProductVersion()},
                              {QStringLiteral("name"), fields.name},
                              {QStringLiteral("email"), fields.email},
                              {QStringLiteral("message"), fields.message}} +
            extra);
}

bool Accepted(int32_t status, const QString& reply) {
    // Static, so the expression is compiled once for the run. The word boundaries make "Success!"
    // match, while "unsuccessful" and "successes" do not.
    static const QRegularExpression word(QStringLiteral("\\bsuccess\\b"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::UseUnicodePropertiesOption);
    // Both tests are needed: a 200 page that reports an error is refused, and so is a 404 page
    // that happens to contain the word. For example, 204 with "SUCCESS" is accepted, and 500 with
    // "success" is not.
    return status >= 200 && status <= 299 && word.match(reply).hasMatch();
}

QString Readable(const QString& body) {
    return UniversalExtension::EnsureUTF8EncodingXPN(body.toUtf8());
}

QString FailureMessage(const QString& reply) {
    if (reply.size() <= kShownReply)
        return kFailed + reply;
    // A character outside the basic plane is not cut in half.
    const qsizetype cut = reply.at(kShownReply - 1).isHighSurrogate() ? kShownReply - 1 : kShownReply;
    // Length is counted in UTF-16 units. A reply of exactly 768 units is shown whole. In a
    // 1000-unit reply whose 768th unit is a high surrogate, only 767 units are kept before "...".
    return kFailed + reply.left(cut) + QStringLiteral("...");
}

QString ErrorMessage(int32_t code) {
    // For example, code 103 gives "Report failed to be submitted!\n\nError Code: 103".
    return kFailed + QStringLiteral("Error Code: ") + QString::number(code);
}

} // namespace ReportRequest
