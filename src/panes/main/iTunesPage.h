#pragma once

#include "framework/Control.h"
#include "settings/SettingsPage.h"

#include <span>

// The iTunes page of the main window: check boxes over the tabs of
// tabiTunesSettings, bound to "com.apple.itunes"; saved once iTunes has quit.
namespace iTunesPage {

// The contents of the tab panel tabiTunesSettings, in the main window's
// content coordinates; the holder maps each control into its tab.
std::span<const LayoutRow> LayoutRows();

const SettingsPageDescription& Description();

} // namespace iTunesPage
