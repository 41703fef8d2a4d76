/*
 * Gives named access to items of the current menu bar. Each call looks the item up again, so
 * results follow items that are added or closed and a bar that is replaced. The typed accessors
 * return nullptr for an item that has the name but not the expected class.
 */
#include "framework/MenuItems.h"

#include "framework/ApplicationMenuItems.h"
#include "framework/MenuBar.h"

namespace {

template <class Item> Item* Find(const QString& name) {
    // qobject_cast gives nullptr both for a missing item and for an item of another class.
    return qobject_cast<Item*>(MenuBarItem(name));
}

} // namespace

MenuItem* MenuBarItem(const QString& name, int index) {
    MenuBar* bar = MenuBar::Current();
    // With the default index -1, the first item of that name found depth first is returned,
    // whichever array member it is.
    return bar ? bar->Lookup(name, index) : nullptr;
}

MenuItem* FileClose() {
    return MenuBarItem(QStringLiteral("FileClose"));
}
MenuItem* EditUndo() {
    return MenuBarItem(QStringLiteral("EditUndo"));
}
MenuItem* EditSelectAll() {
    return MenuBarItem(QStringLiteral("EditSelectAll"));
}
MenuItem* SpeechStartSpeaking() {
    return MenuBarItem(QStringLiteral("SpeechStartSpeaking"));
}
MenuItem* SpeechStopSpeaking() {
    return MenuBarItem(QStringLiteral("SpeechStopSpeaking"));
}
PrefsMenuItem* EditPreferences() {
    return Find<PrefsMenuItem>(QStringLiteral("EditPreferences"));
}
MenuItem* EditSpecialCharactersCarbon() {
    return MenuBarItem(QStringLiteral("EditSpecialCharactersCarbon"));
}
MenuItem* ViewCustomizeToolbar() {
    return MenuBarItem(QStringLiteral("ViewCustomizeToolbar"));
}
MenuItem* ViewHideShowToolbar() {
    return MenuBarItem(QStringLiteral("ViewHideShowToolbar"));
}
MenuItem* WindowMinimize() {
    return MenuBarItem(QStringLiteral("WindowMinimize"));
}
MenuItem* WindowZoom() {
    return MenuBarItem(QStringLiteral("WindowZoom"));
}
MenuItem* WindowMainWindow() {
    return MenuBarItem(QStringLiteral("WindowMainWindow"));
}
MenuItem* WindowBringAlltoFront() {
    return MenuBarItem(QStringLiteral("WindowBringAlltoFront"));
}
MenuItem* HelpHelp() {
    return MenuBarItem(QStringLiteral("HelpHelp"));
}
MenuItem* HelpReleaseNotes() {
    return MenuBarItem(QStringLiteral("HelpReleaseNotes"));
}
MenuItem* HelpReportaBug() {
    return MenuBarItem(QStringLiteral("HelpReportaBug"));
}
MenuItem* OfficialHelpDivider() {
    return MenuBarItem(QStringLiteral("OfficialHelpDivider"));
}
AppleMenuItem* HelpAbout() {
    return Find<AppleMenuItem>(QStringLiteral("HelpAbout"));
}
AppleMenuItem* HelpCheckforUpdates() {
    return Find<AppleMenuItem>(QStringLiteral("HelpCheckforUpdates"));
}
AppleMenuItem* OfficialEndHelpDivider() {
    return Find<AppleMenuItem>(QStringLiteral("OfficialEndHelpDivider"));
}

// The index is passed on unchanged, so -1 gives whichever WindowArray member the depth-first
// search meets first.
MenuItem* WindowArrayItem(int32_t index) {
    return MenuBarItem(QStringLiteral("WindowArray"), index);
}
