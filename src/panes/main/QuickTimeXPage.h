#pragma once

#include "framework/Control.h"
#include "settings/SettingsPage.h"

#include <span>

// The QuickTime X page of the main window: check boxes over the tabs of
// tabQuickTimeXSettings, bound to "com.apple.QuickTimePlayerX"; saved once
// QuickTime Player has quit.
namespace QuickTimeXPage {

// The contents of the tab panel tabQuickTimeXSettings, in the main window's
// content coordinates; the holder maps each control into its tab.
std::span<const LayoutRow> LayoutRows();

const SettingsPageDescription& Description();

} // namespace QuickTimeXPage
