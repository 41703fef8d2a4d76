#pragma once

#include "platform/cf/CFObjectMBS.h"

#include <QString>
#include <memory>

class CFBundleMBS;
using CFBundleMBSRef = std::shared_ptr<const CFBundleMBS>;

// A bundle (an application, framework or plug-in folder) and the information
// property list it carries: Contents/Info.plist, else Resources/Info.plist,
// else Info.plist at the top, read when the bundle is made.
class CFBundleMBS {
public:
    // The bundle at a folder; nil when there is no folder at that path.
    static CFBundleMBSRef Create(const QString& folder);

    QString Path() const { return mPath; }
    // The value of a key of the information property list; no value when
    // the key or the list is missing.
    CFObjectMBS GetValueForInfoDictionaryKey(const QString& key) const;

private:
    QString mPath;
    CFObjectMBS mInfo;
};
