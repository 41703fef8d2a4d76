/*
 * Reads the server's web-notice replies and keeps the ids of answered notices as comma-separated
 * lists in preferences. ReadReply and ReadIds share UsableId, so an id from a reply and one read
 * back from a list follow the same rule. IsAnswered and Record read the stored lists afresh on
 * every call.
 */
#include "online/WebNoticeData.h"

#include "core/CorePreferences.h"
#include "core/UniversalExtension.h"
#include "core/XMLData.h"
#include "core/XMLExtension.h"

#include <QRegularExpression>

namespace WebNoticeData {

namespace {

namespace Key = CorePreferences::Key;

const QString kSeparator = QStringLiteral(",");

QList<int32_t> StoredIds(const char* key) {
    return ReadIds(CorePreferences::GetPrefsStrValue(key));
}

} // namespace

Reply ReadReply(const QString& body) {
    Reply reply;
    const XMLData root = XMLExtension::LoadXMLStr(body, false);
    reply.parsed = root.Exists();
    const XMLData latest = root.GetXMLData(QStringLiteral("latestnotice"));
    if (latest.Exists())
        reply.notice = Notice{UsableId(latest.GetRawString(QStringLiteral("UUID"), QString())),
                              latest.GetRawString(QStringLiteral("message"), QString())};
    return reply;
}

std::optional<int32_t> UsableId(const QString& text) {
    // The pattern rejects "1.5", "0x10" and "12abc" before any conversion. Surrounding blanks are
    // trimmed first, so " 42 " gives 42.
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = text.trimmed();
    if (!wholeNumber.match(trimmed).hasMatch())
        return std::nullopt;
    bool fits = false;
    const int32_t id = trimmed.toInt(&fits);
    // "99999999999" passes the pattern but does not fit, and "0" or "-0" gives 0; both give none.
    if (!fits || id == 0)
        return std::nullopt;
    return id;
}

QList<int32_t> ReadIds(const QString& text) {
    QList<int32_t> ids;
    // An empty stored value gives an empty list.
    if (text.isEmpty())
        return ids;
    // For example, "42,x,7" gives 42 and 7; the "x" field is dropped.
    for (const QString& field : text.split(kSeparator))
        if (const std::optional<int32_t> id = UsableId(field))
            ids.append(*id);
    return ids;
}

bool IsAnswered(int32_t id) {
    return StoredIds(Key::WebNoticesAcknowledged).contains(id) ||
           StoredIds(Key::WebNoticesIgnored).contains(id);
}

void Record(const char* key, int32_t id) {
    QList<int32_t> ids = StoredIds(key);
    // An id already on the list writes nothing.
    if (ids.contains(id))
        return;
    ids.append(id);
    // The list is rewritten from the ids that could be read, so recording 7 over "42,x" stores
    // "42,7".
    CorePreferences::SetPrefsValue(key, UniversalExtension::JoinIntegerArrayXPN(ids, kSeparator));
}

} // namespace WebNoticeData
