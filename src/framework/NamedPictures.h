#pragma once

#include "framework/Picture.h"

#include <QString>

// The application's pictures by name, for the drawn controls of the layers
// below the application: the application installs the lookup of its bundle's
// pictures at start, and a control asks for a picture by its accessor's name
// ("picTexturedButtonNormal"). Without a lookup, or for a name the lookup does
// not know or cannot load, the answer is nil.
namespace NamedPictures {

using Lookup = PictureRef (*)(const QString& name);

// Installs the lookup; nullptr removes it.
void SetLookup(Lookup lookup);

PictureRef Get(const QString& name);

} // namespace NamedPictures
