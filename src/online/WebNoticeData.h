#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

// The maker's announcements ("web notices"): what a reply of the server holds
// and the ids of the notices the user has answered for good.
namespace WebNoticeData {

// The latest notice of a reply.
struct Notice {
    // The notice's id; none when the reply gives no usable one.
    std::optional<int32_t> id;
    // The notice itself, as HTML.
    QString message;
};

// What a reply body holds.
struct Reply {
    // The body is well-formed XML.
    bool parsed = false;
    // Its "latestnotice" element under the root, when it has one.
    std::optional<Notice> notice;
};
Reply ReadReply(const QString& body);

// The id a notice's "UUID" text gives: a decimal whole number (blanks around
// it allowed) that is not 0 and fits in 32 bits. Any other text (empty, not a
// number, a fraction, out of range) gives none: such a notice is shown, but
// its answer cannot be recorded.
std::optional<int32_t> UsableId(const QString& text);
// The ids of a stored list ("42,7"): each field that is a usable id; a
// damaged field is left out, never read as 0.
QList<int32_t> ReadIds(const QString& text);

// The notice has been closed with "Done" or with "Ignore".
bool IsAnswered(int32_t id);
// Appends the id to the list stored under the key ("WebNoticesAcknowledged"
// or "WebNoticesIgnored") unless it is there already. The list keeps only
// the ids it can read.
void Record(const char* key, int32_t id);

} // namespace WebNoticeData
