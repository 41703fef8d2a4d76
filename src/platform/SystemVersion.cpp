#include "platform/SystemVersion.h"

#include "platform/SystemRoot.h"

#include <QFile>
#include <QStringList>
#include <plist/plist.h>

namespace SystemVersion {

QString ProductVersion() {
    QFile file(SystemRoot::Map(QStringLiteral("/System/Library/CoreServices/SystemVersion.plist")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    if (data.isEmpty())
        return {};
    plist_t root = nullptr;
    if (plist_is_binary(data.constData(), static_cast<uint32_t>(data.size())))
        plist_from_bin(data.constData(), static_cast<uint32_t>(data.size()), &root);
    else
        plist_from_xml(data.constData(), static_cast<uint32_t>(data.size()), &root);
    if (!root)
        return {};
    QString version;
    if (plist_get_node_type(root) == PLIST_DICT) {
        plist_t node = plist_dict_get_item(root, "ProductVersion");
        if (node && plist_get_node_type(node) == PLIST_STRING) {
            char* text = nullptr;
            plist_get_string_val(node, &text);
            if (text) {
                version = QString::fromUtf8(text);
                free(text);
            }
        }
    }
    plist_free(root);
    return version.trimmed();
}

bool Pack(const QString& version, int32_t& packed) {
    const QStringList parts = version.split(QLatin1Char('.'));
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
    const int major = (numbers[0] / 10) * 16 + numbers[0] % 10;
    packed = (major << 8) | (qMin(numbers[1], 9) << 4) | qMin(numbers[2], 9);
    return true;
}

bool Gestalt(const QString& selector, int32_t& result) {
    if (selector != QLatin1String("sysv"))
        return false;
    return Pack(ProductVersion(), result);
}

} // namespace SystemVersion
