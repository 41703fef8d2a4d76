#pragma once

#include "framework/Control.h"
#include "settings/SettingsPage.h"

#include <span>

// The Dock page of the main window: check boxes and the minimising effect's
// pop-up menu on the first tabs of tabDockSettings, all of "com.apple.dock";
// saved by ending the Dock. The "Add Stacks" tab's buttons add tiles to the
// Dock at once (DockStackTiles).
namespace DockPage {

// The contents of the tab panel tabDockSettings. Places are in the main
// window's content coordinates; the holder maps each control into its tab.
std::span<const LayoutRow> LayoutRows();
// Gives the tile buttons their handlers.
void HandleEvents(ControlOwner& holder);

const SettingsPageDescription& Description();

} // namespace DockPage
