#pragma once

#include "framework/Control.h"
#include "settings/SettingsPage.h"

#include <span>
#include <vector>

// The Spotlight page of the main window: on "Features" check boxes of
// "com.apple.spotlight" and "com.apple.dictionary", saved without a question
// by ending the menu-bar server "SystemUIServer"; on "Indexing" the buttons
// that switch Spotlight indexing on or off at once, with administrator rights.
namespace SpotlightPage {

// The page's frame on page `page` of the main window's panControls: the
// tab panel tabSpotlightSettings and the Defaults, Revert and Save Changes
// buttons.
std::vector<LayoutRow> FrameRows(int page);
// The contents of the tab panel, in the main window's content coordinates;
// the holder maps each control into its tab.
std::span<const LayoutRow> LayoutRows();
// Gives the frame's and the indexing buttons their handlers: the settings
// page's operations and SetIndexing.
void HandleEvents(ControlOwner& holder, SettingsPage* page);

const SettingsPageDescription& Description();

// Runs the indexing tool as root for every volume, switching indexing on or
// off; operation names it in the messages of a failure. A cancelled request
// for administrator rights runs nothing and shows nothing; success shows
// nothing either.
void SetIndexing(const QString& operation, bool on);

} // namespace SpotlightPage
