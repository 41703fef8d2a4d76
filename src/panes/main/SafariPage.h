#pragma once

#include "framework/Control.h"
#include "settings/SettingsPage.h"

#include <span>

// The Safari page of the main window: check boxes and numeric fields over
// the tabs of btnSafariSettings, bound to
// "com.apple.safari"; saved once Safari has quit.
namespace SafariPage {

// The contents of the tab panel btnSafariSettings, in the main window's
// content coordinates; the holder maps each control into its tab.
std::span<const LayoutRow> LayoutRows();

const SettingsPageDescription& Description();

} // namespace SafariPage
