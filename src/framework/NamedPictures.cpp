/*
 * Holds the single installed picture lookup; Get forwards each name to it, or gives nullptr while
 * none is installed.
 */
#include "framework/NamedPictures.h"

namespace NamedPictures {

namespace {
Lookup gLookup = nullptr;
}

void SetLookup(Lookup lookup) {
    gLookup = lookup;
}

PictureRef Get(const QString& name) {
    return gLookup ? gLookup(name) : nullptr;
}

} // namespace NamedPictures
