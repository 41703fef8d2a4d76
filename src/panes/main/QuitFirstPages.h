#pragma once

#include "panes/main/ApplicationPage.h"

// The pages of the applications that quit before their settings are written:
// iTunes, Mail, QuickTime Player X and Safari. Their bound controls come with
// the pages' tab contents.
namespace QuitFirstPages {

const PageDescription& iTunes();
const PageDescription& Mail();
const PageDescription& QuickTimeX();
const PageDescription& Safari();

} // namespace QuitFirstPages
