#include "core/FolderItemExtension.h"

#include "framework/Format.h"

#include <cmath>

namespace FolderItemExtension {

QString FormatFileSize(double size, int32_t unit) {
    if (size == -1)
        return QStringLiteral("--");
    const double a = std::fabs(size);
    struct Scale {
        int divisions; // how many times the size is divided by the base
        double base;
        const char* suffix;
    };
    // Units 1 to 9, in order.
    static const Scale fixed[] = {
        {0, 1000, " bytes"}, {1, 1000, " KB"},  {1, 1024, " KiB"}, {2, 1000, " MB"},  {2, 1024, " MiB"},
        {3, 1000, " GB"},    {3, 1024, " GiB"}, {4, 1000, " TB"},  {4, 1024, " TiB"},
    };
    Scale scale;
    if (unit == 0) {
        int divisions = 0;
        for (double limit = 1000; divisions < 4 && a >= limit; limit *= 1000)
            ++divisions;
        scale = fixed[divisions * 2 - (divisions > 0 ? 1 : 0)];
    } else if (unit >= 1 && unit <= 9) {
        scale = fixed[unit - 1];
    } else {
        return {};
    }
    double value = a;
    for (int i = 0; i < scale.divisions; ++i)
        value /= scale.base;
    const QString pattern = scale.divisions >= 2 ? QStringLiteral("-###,###,###,###,###,###,###.0")
                                                 : QStringLiteral("-###,###,###,###,###,###,###");
    return Format(value, pattern) + QLatin1String(scale.suffix);
}

} // namespace FolderItemExtension
