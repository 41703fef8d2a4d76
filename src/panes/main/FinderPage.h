#pragma once

#include "framework/Control.h"
#include "settings/SettingsPage.h"

#include <span>

// The Finder page of the main window: check boxes over the tabs of
// tabFinderSettings, bound to "com.apple.finder" and, for the network
// .DS_Store setting, "com.apple.desktopservices"; saved by ending the Finder.
namespace FinderPage {

// The contents of the tab panel tabFinderSettings, which the holder builds
// after the panel. Places are in the main window's content coordinates; the
// holder maps each control into its tab.
std::span<const LayoutRow> LayoutRows();

const SettingsPageDescription& Description();

} // namespace FinderPage
