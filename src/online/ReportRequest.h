#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>

// The request that sends a crash or bug report to the maker's server, and
// the reading of its reply, shared by the crash reporter and the bug report
// window.
namespace ReportRequest {

// What the user wrote in a report window, sent as typed.
struct Fields {
    QString name;
    QString email;
    QString message;
};

// Keys and values sent after the user's fields, in this order.
using Extra = QList<QPair<QString, QString>>;

// The address of a report: the maker's "/support/autocrashreporter.php" with
// method "get", the product, the running version, the system's name and
// version, then the fields and the extra keys, each value encoded as one
// query value (an empty value leaves its key followed by nothing).
QString Address(const Fields& fields, const Extra& extra);

// The server took the report: an HTTP 2xx reply that holds "success" as a
// whole word, in any case. Anything else is a failure.
bool Accepted(int32_t status, const QString& reply);

// The reply as readable text: NUL characters dropped.
QString Readable(const QString& body);

// "Report failed to be submitted!", two line ends and the reply, cut to its
// first 768 characters and "..." when it is longer.
QString FailureMessage(const QString& reply);
// "Report failed to be submitted!", two line ends, "Error Code: " and the
// socket's error code.
QString ErrorMessage(int32_t code);

} // namespace ReportRequest
