/*
 * Makes a bundle from an existing folder and reads its information property list from the first of
 * three places whose file is there and readable, keeping it for later lookups.
 */
#include "platform/cf/CFBundleMBS.h"

#include "platform/cf/PropertyList.h"

#include <QFileInfo>

CFBundleMBSRef CFBundleMBS::Create(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return nullptr;
    auto bundle = std::make_shared<CFBundleMBS>();
    bundle->mPath = folder;
    for (const char* place : {"/Contents/Info.plist", "/Resources/Info.plist", "/Info.plist"}) {
        PropertyList::FileState state = PropertyList::FileState::Read;
        const CFObjectMBS info = PropertyList::ReadFile(folder + QLatin1String(place), nullptr, &state);
        // Any other state, not only Read, stops the search, so a later place is tried only when
        // the file is absent or unreadable.
        if (state == PropertyList::FileState::Missing || state == PropertyList::FileState::Inaccessible)
            continue;
        bundle->mInfo = info;
        break;
    }
    return bundle;
}

CFObjectMBS CFBundleMBS::GetValueForInfoDictionaryKey(const QString& key) const {
    return mInfo.IsDictionary() ? mInfo.Value(key) : CFObjectMBS();
}
