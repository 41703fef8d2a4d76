#include "platform/cf/CFBundleMBS.h"

#include "platform/cf/PropertyList.h"

#include <QFile>
#include <QFileInfo>

CFBundleMBSRef CFBundleMBS::Create(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return nullptr;
    auto bundle = std::make_shared<CFBundleMBS>();
    bundle->mPath = folder;
    for (const char* place : {"/Contents/Info.plist", "/Resources/Info.plist", "/Info.plist"}) {
        QFile file(folder + QLatin1String(place));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        bundle->mInfo = PropertyList::Read(file.readAll());
        break;
    }
    return bundle;
}

CFObjectMBS CFBundleMBS::GetValueForInfoDictionaryKey(const QString& key) const {
    return mInfo.IsDictionary() ? mInfo.Value(key) : CFObjectMBS();
}
