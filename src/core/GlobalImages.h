#pragma once

#include "core/InterfacePictures.h"
#include "framework/Picture.h"

// The interface pictures of the application bundle, one accessor each
// (picAppIcon(), picIconTools(), ...). An accessor loads its PNG file from the
// bundle's Contents/Resources folder on its first call and hands the same
// picture to every later caller; while the file cannot be loaded it returns nil
// and tries again on its next call.
namespace GlobalImages {

#define VANTOR_DECLARE_PICTURE_ACCESSOR(accessor, file) PictureRef accessor();
VANTOR_INTERFACE_PICTURES(VANTOR_DECLARE_PICTURE_ACCESSOR)
#undef VANTOR_DECLARE_PICTURE_ACCESSOR

} // namespace GlobalImages
