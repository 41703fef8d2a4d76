/*
 * Starts a web-notice check each time the timer fires; CheckForWebNotices decides whether to ask.
 */
#include "online/TimerWebNoticeCheck.h"

#include "online/GlobalMethodsOnline.h"

void TimerWebNoticeCheck::Event_Action() {
    GlobalMethods::CheckForWebNotices();
}
