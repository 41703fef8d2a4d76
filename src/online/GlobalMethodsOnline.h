#pragma once

#include <QString>
#include <cstdint>

class TarvelUpdates;
class TarvelWebNotices;
class TimerWebNoticeCheck;

// The online services' share of the program-wide state; its operations are
// declared with the start-up's (app/Neighbours.h).
namespace GlobalMethods {

// An exception that nothing caught has been reported in this run.
extern bool AppCrashed;
// Made once by the start-up, kept until the program ends.
extern TarvelWebNotices* xWebNoticeChecker;
extern TimerWebNoticeCheck* tmrWebNoticeCheck;
extern TarvelUpdates* xUpdateChecker;

// 1 when version a is newer than b, -1 when older, 0 when equal. Versions are
// compared part by part at their dots, every part present counting (a missing
// part is 0, so 2.1 equals 2.1.0 and 2.1.0.7 is newer than 2.1.0); each part
// is the number it starts with, 0 when it starts with none.
int32_t CompareVersions(const QString& a, const QString& b);
// The user chose not to be reminded of this version again: it is the version
// stored under "SoftwareUpdateIgnoreVersion", compared as a version.
bool IsIgnoredVersion(const QString& version);
// The address the update check asks: the maker's "/versions.php" with the
// product, the running version and the system's name and version.
QString UpdateCheckAddress();

} // namespace GlobalMethods
