#pragma once

// The tiles that the Dock page's "Add Stacks" buttons add to the Dock:
// stacks of recent or favourite items, and spacers.
namespace DockStackTiles {

enum Tile { RecentServers, RecentApps, RecentDocs, FavVolumes, FavItems, AppSpacer, DocsSpacer };

// Appends the tile's record to its array of "com.apple.dock" ("persistent-apps"
// or "persistent-others", read afresh; a missing array, or a value that is
// no array, becomes an array of this one tile), stores it and, once it is
// written, ends the Dock, which shows the tile when it starts again. A
// preference file that cannot be written is told in a message, and the Dock
// is then left running.
void Add(Tile tile);

} // namespace DockStackTiles
