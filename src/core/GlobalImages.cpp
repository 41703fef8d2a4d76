#include "core/GlobalImages.h"

#include "platform/ProgramBundle.h"

#include <QDir>
#include <QHash>

namespace GlobalImages {

namespace {

// The bundle's Contents/Resources folder; empty when the program has no bundle.
QString ResourcesFolder() {
    const QString bundle = ProgramBundle::Folder();
    if (bundle.isEmpty())
        return {};
    const QDir resources(bundle + QStringLiteral("/Contents/Resources"));
    return resources.exists() ? resources.absolutePath() : QString();
}

// One accessor's work: a picture once loaded stays in its cache for the run;
// without one, the file is read again.
PictureRef Cached(PictureRef& cache, const char* file) {
    if (cache)
        return cache;
    const QString resources = ResourcesFolder();
    if (resources.isEmpty())
        return nullptr;
    QImage image;
    if (image.load(resources + QLatin1Char('/') + QLatin1String(file) + QStringLiteral(".png")))
        cache = std::make_shared<const Picture>(std::move(image));
    return cache;
}

} // namespace

#define VANTOR_DEFINE_PICTURE_ACCESSOR(accessor, file)                                                       \
    PictureRef accessor() {                                                                                  \
        static PictureRef cache;                                                                             \
        return Cached(cache, file);                                                                          \
    }
VANTOR_INTERFACE_PICTURES(VANTOR_DEFINE_PICTURE_ACCESSOR)
#undef VANTOR_DEFINE_PICTURE_ACCESSOR

PictureRef Named(const QString& accessor) {
    static const QHash<QString, PictureRef (*)()> accessors = {
#define VANTOR_NAME_PICTURE_ACCESSOR(accessor, file) {QStringLiteral(#accessor), &accessor},
        VANTOR_INTERFACE_PICTURES(VANTOR_NAME_PICTURE_ACCESSOR)
#undef VANTOR_NAME_PICTURE_ACCESSOR
    };
    const auto found = accessors.constFind(accessor);
    return found == accessors.cend() ? nullptr : (*found)();
}

} // namespace GlobalImages
