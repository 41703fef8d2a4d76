#pragma once

#include "framework/Control.h"
#include "settings/SettingsPage.h"

#include <span>

// The Spotlight page of the main window: on "Features" three check boxes of
// "com.apple.spotlight" and "com.apple.dictionary", saved without a question
// by ending the menu-bar server "SystemUIServer"; on "Indexing" the buttons
// that switch Spotlight indexing on or off at once, with administrator rights.
namespace SpotlightPage {

// The contents of the tab panel tabSpotlightSettings besides the two indexing
// buttons (which come with the page's frame), in the main window's content
// coordinates; the holder maps each control into its tab.
std::span<const ControlSpec> Controls();

const SettingsPageDescription& Description();

// Runs the indexing tool as root for every volume, switching indexing on or
// off; operation names it in the messages of a failure. A cancelled request
// for administrator rights runs nothing and shows nothing; success shows
// nothing either.
void SetIndexing(const QString& operation, bool on);

} // namespace SpotlightPage
