#pragma once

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

} // namespace GlobalMethods
