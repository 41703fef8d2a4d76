#include "app/Neighbours.h"

namespace GlobalMethods {

// The update check and the bug report form come with the online services;
// until then there is nothing for these to do.
void ShowCheckForUpdates(bool /*userStarted*/) {}
void ShowReportABug() {}

} // namespace GlobalMethods
