#pragma once

#include <QString>
#include <cstdint>

// Helpers around files and folders.
namespace FolderItemExtension {

// A size as text: "--" for -1; unit 0 chooses bytes, KB, MB, GB or TB by the
// size (base 1000); units 1 to 9 fix bytes, KB, KiB, MB, MiB, GB, GiB, TB,
// TiB; any other unit gives empty text. The sign of a negative size is dropped.
QString FormatFileSize(double size, int32_t unit);

} // namespace FolderItemExtension
