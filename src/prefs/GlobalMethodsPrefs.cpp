#include "prefs/GlobalMethodsPrefs.h"

namespace GlobalMethods {

// The preferences window comes with its own folder; until then there is
// nothing to show.
void ShowPreferencesWindow() {}

} // namespace GlobalMethods
