#pragma once

#include "framework/Control.h"
#include "settings/SettingsPage.h"

#include <span>

// The Mail page of the main window: check boxes, each explained beneath,
// over the tabs of tabMailSettings, bound to "com.apple.mail"; saved once
// Mail has quit.
namespace MailPage {

// The contents of the tab panel tabMailSettings, in the main window's
// content coordinates; the holder maps each control into its tab.
std::span<const LayoutRow> LayoutRows();

const SettingsPageDescription& Description();

} // namespace MailPage
