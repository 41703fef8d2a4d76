#include "online/TimerWebNoticeCheck.h"

#include "app/Neighbours.h"

void TimerWebNoticeCheck::Event_Action() {
    GlobalMethods::CheckForWebNotices();
}
