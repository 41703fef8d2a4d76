#pragma once

#include "core/InterfacePictures.h"
#include "framework/Picture.h"

#include <QString>

// The interface pictures of the application bundle, one accessor each
// (picAppIcon(), picIconTools(), ...). An accessor loads its PNG file from the
// bundle's Contents/Resources folder on its first call and hands the same
// picture to every later caller; while the file cannot be loaded it returns nil
// and tries again on its next call.
namespace GlobalImages {

#define VANTOR_DECLARE_PICTURE_ACCESSOR(accessor, file) PictureRef accessor();
VANTOR_INTERFACE_PICTURES(VANTOR_DECLARE_PICTURE_ACCESSOR)
#undef VANTOR_DECLARE_PICTURE_ACCESSOR

// The picture of the accessor of that name, through that accessor; nil for a
// name that is no accessor's. The application installs it as the lookup of
// NamedPictures, for the drawn controls.
PictureRef Named(const QString& accessor);

} // namespace GlobalImages
