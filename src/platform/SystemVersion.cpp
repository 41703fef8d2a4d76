/*
 * Reads the version and the name from the system's SystemVersion.plist under the system root, and
 * packs the version into the form that Gestalt's "sysv" selector reports.
 */
#include "platform/SystemVersion.h"

#include "platform/SystemRoot.h"
#include "platform/cf/PropertyList.h"

#include <QStringList>

namespace SystemVersion {

namespace {
// A text value of the system's SystemVersion.plist; empty when it cannot be read.
QString Value(const char* key) {
    // The file is read anew on each call, so ProductVersion and ProductName each open it
    // separately.
    const CFObjectMBS info = PropertyList::ReadFile(
        SystemRoot::Map(QStringLiteral("/System/Library/CoreServices/SystemVersion.plist")));
    const CFObjectMBS value = info.IsDictionary() ? info.Value(key) : CFObjectMBS();
    return value.IsString() ? value.str().trimmed() : QString();
}
} // namespace

QString ProductVersion() {
    return Value("ProductVersion");
}

QString ProductName() {
    return Value("ProductName");
}

bool Pack(const QString& version, int32_t& packed) {
    const QStringList parts = version.split(QLatin1Char('.'));
    // Empty text splits into one empty part, which then fails toInt, so it gives false as well.
    if (parts.isEmpty() || parts.size() > 3)
        return false;
    int numbers[3] = {0, 0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        numbers[i] = parts[i].toInt(&ok);
        if (!ok || numbers[i] < 0)
            return false;
    }
    if (numbers[0] < 1 || numbers[0] > 99)
        return false;
    // Each decimal digit of the major number takes one hex digit: 10 becomes 0x10, and 99, the
    // largest allowed, becomes 0x99.
    const int major = (numbers[0] / 10) * 16 + numbers[0] % 10;
    // Minor and patch are capped at 9 so each fits one hex digit: "10.4.11" gives 0x10 << 8 | 4 <<
    // 4 | 9 = 0x1049. A missing part counts as 0.
    packed = (major << 8) | (qMin(numbers[1], 9) << 4) | qMin(numbers[2], 9);
    return true;
}

bool Gestalt(const QString& selector, int32_t& result) {
    if (selector != QLatin1String("sysv"))
        return false;
    return Pack(ProductVersion(), result);
}

} // namespace SystemVersion
