#pragma once

#include "core/InterfacePictures.h"
#include "framework/Picture.h"

#include <QString>
#include <span>

// The interface pictures of the application bundle, one accessor each
// (picAppIcon(), picIconTools(), ...). An accessor loads its PNG file from the
// bundle's Contents/Resources folder on its first call and hands the same
// picture to every later caller; while the file cannot be loaded it returns nil
// and tries again on its next call.
namespace GlobalImages {

#define VANTOR_DECLARE_PICTURE_ACCESSOR(accessor, file) PictureRef accessor();
VANTOR_INTERFACE_PICTURES(VANTOR_DECLARE_PICTURE_ACCESSOR)
#undef VANTOR_DECLARE_PICTURE_ACCESSOR

// One entry of a start-up check list: an accessor and its name.
struct CheckedPicture {
    PictureRef (*accessor)();
    const char* name;
};

// Walks a check list in order and stops at the first picture that fails
// (NilCheckPicture). A picture that passes only through the second load is
// kept by its accessor from then on. True when every picture passed.
bool CheckPictures(std::span<const CheckedPicture> list);

// Checks the interface pictures that the start-up's first check leaves out
// (and the large program icon once more), then makes pApplicationBackdrop.
// False at the first picture that failed; no backdrop is made then.
bool Initialize();

// Starts reading the large program icon and the pictures that Initialize
// checks on a helper thread, so that they are read while the first check
// runs. An accessor of one of them takes what was read for it, reading it
// itself when the helper has not begun it, or else reading other pictures of
// the list while it waits; a file that could not be read is read by the
// accessor, as always.
void ReadInitializeListAhead();
// Waits until the pictures read ahead have been read and hands each to its
// accessor. Initialize does this when its check is over.
void FinishReadAhead();

// False when the picture is usable. A nil picture is logged and loaded once
// more by name ("<name>.png" among the program's support files); when that
// fails too the failure is shown in a message box and the result is true.
// A picture the second load gives is handed back in picture.
bool NilCheckPicture(PictureRef& picture, const QString& name);

// Loads the PNG at path (relative, parts separated by "/") among the
// program's support files into picture, with its transparency as its mask.
// False with a debug-log line when the file is missing or no PNG; picture is
// then left as it was. The flag is not used.
bool OpenResourcePNGWithMask(const QString& path, PictureRef& picture, bool flag);

// The large program icon, faded (its opacity lowered by 220 of 255), which the
// setup assistant paints behind its content; nil until Initialize has passed.
extern PictureRef pApplicationBackdrop;

// Forgets every picture loaded, so that tests can start from an empty cache.
void UnloadForTesting();

// The picture of the accessor of that name, through that accessor; nil for a
// name that is no accessor's. The application installs it as the lookup of
// NamedPictures, for the drawn controls.
PictureRef Named(const QString& accessor);

} // namespace GlobalImages
