#include "core/GlobalImages.h"

#include "core/FolderItemExtension.h"
#include "core/GlobalMethods.h"
#include "platform/DebugLog.h"
#include "platform/ProgramBundle.h"

#include <QDir>
#include <thread>
#include <utility>
#include <vector>

namespace GlobalImages {

PictureRef pApplicationBackdrop;

namespace {

// The cache of every accessor, in the order of the picture table.
enum PictureIndex {
#define VANTOR_PICTURE_INDEX(accessor, file) Index_##accessor,
    VANTOR_INTERFACE_PICTURES(VANTOR_PICTURE_INDEX)
#undef VANTOR_PICTURE_INDEX
        PictureCount
};

struct Slot {
    const char* accessor;
    const char* file;
    PictureRef cache;
};

Slot gSlots[PictureCount] = {
#define VANTOR_PICTURE_SLOT(accessor, file) {#accessor, file, nullptr},
    VANTOR_INTERFACE_PICTURES(VANTOR_PICTURE_SLOT)
#undef VANTOR_PICTURE_SLOT
};

// The bundle's Contents/Resources folder; empty when the program has no bundle.
QString ResourcesFolder() {
    const QString bundle = ProgramBundle::Folder();
    if (bundle.isEmpty())
        return {};
    const QDir resources(bundle + QStringLiteral("/Contents/Resources"));
    return resources.exists() ? resources.absolutePath() : QString();
}

QString FileOf(const QString& resources, const Slot& slot) {
    return resources + QLatin1Char('/') + QLatin1String(slot.file) + QStringLiteral(".png");
}

// Pictures read on a helper thread beside the first check, until an
// accessor of one of them takes them all. The reader writes only its own
// list; the slots it reads for are marked until they are taken.
struct ReadAheadPictures {
    std::thread reader;
    std::vector<std::pair<Slot*, Picture>> read;
    bool reading[PictureCount] = {};

    // A program that ends before an accessor took them waits for the reader.
    ~ReadAheadPictures() {
        if (reader.joinable())
            reader.join();
    }
};

ReadAheadPictures& ReadAhead() {
    static ReadAheadPictures ahead;
    return ahead;
}

// Waits for the reader and hands its pictures to their accessors; a file it
// could not read is left to the accessor, which tries it as always.
void TakeReadAhead() {
    ReadAheadPictures& ahead = ReadAhead();
    if (!ahead.reader.joinable())
        return;
    ahead.reader.join();
    for (auto& [slot, picture] : ahead.read)
        if (!slot->cache && !picture.isNull())
            slot->cache = std::make_shared<const Picture>(std::move(picture));
    ahead.read = {};
    std::fill(std::begin(ahead.reading), std::end(ahead.reading), false);
}

// One accessor's work: a picture once loaded stays in its cache for the run;
// without one, the file is read again.
PictureRef Cached(Slot& slot) {
    if (ReadAhead().reading[&slot - gSlots])
        TakeReadAhead();
    if (slot.cache)
        return slot.cache;
    const QString resources = ResourcesFolder();
    if (resources.isEmpty())
        return nullptr;
    if (Picture image = ReadPicture(FileOf(resources, slot)); !image.isNull())
        slot.cache = std::make_shared<const Picture>(std::move(image));
    return slot.cache;
}

Slot* SlotNamed(const char* accessor) {
    for (Slot& slot : gSlots)
        if (qstrcmp(slot.accessor, accessor) == 0)
            return &slot;
    return nullptr;
}

// Gives the accessor of that name the picture, when it has none yet.
void Keep(const char* accessor, const PictureRef& picture) {
    if (Slot* slot = SlotNamed(accessor); slot && !slot->cache)
        slot->cache = picture;
}

// A copy of the picture whose opacity is lowered by 220 of 255: the mask
// (white where the picture is transparent) brightened by 220.
PictureRef Faded(const Picture& picture) {
    QImage faded = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < faded.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(faded.scanLine(y));
        for (int x = 0; x < faded.width(); ++x)
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qMax(0, qAlpha(line[x]) - 220));
    }
    return std::make_shared<const Picture>(std::move(faded));
}

// clang-format off
const CheckedPicture kInitializeList[] = {
    {picCustomPopupPressed, "picCustomPopupPressed"},
    {picCustomPopup, "picCustomPopup"},
    {picBorderlessRepeatPressed, "picBorderlessRepeatPressed"},
    {picBorderlessRepeat, "picBorderlessRepeat"},
    {picBorderlessResizer, "picBorderlessResizer"},
    {picTexturedButtonDisabled, "picTexturedButtonDisabled"},
    {picTexturedButtonDisabledLeft, "picTexturedButtonDisabledLeft"},
    {picTexturedButtonDisabledRight, "picTexturedButtonDisabledRight"},
    {picTexturedButtonNormal, "picTexturedButtonNormal"},
    {picTexturedButtonNormalLeft, "picTexturedButtonNormalLeft"},
    {picTexturedButtonNormalRight, "picTexturedButtonNormalRight"},
    {picTexturedButtonPressed, "picTexturedButtonPressed"},
    {picTexturedButtonPressedLeft, "picTexturedButtonPressedLeft"},
    {picTexturedButtonPressedRight, "picTexturedButtonPressedRight"},
    {picTexturedButtonSmallDisabled, "picTexturedButtonSmallDisabled"},
    {picTexturedButtonSmallDisabledLeft, "picTexturedButtonSmallDisabledLeft"},
    {picTexturedButtonSmallDisabledRight, "picTexturedButtonSmallDisabledRight"},
    {picTexturedButtonSmallNormal, "picTexturedButtonSmallNormal"},
    {picTexturedButtonSmallNormalLeft, "picTexturedButtonSmallNormalLeft"},
    {picTexturedButtonSmallNormalRight, "picTexturedButtonSmallNormalRight"},
    {picTexturedButtonSmallPressed, "picTexturedButtonSmallPressed"},
    {picTexturedButtonSmallPressedLeft, "picTexturedButtonSmallPressedLeft"},
    {picTexturedButtonSmallPressedRight, "picTexturedButtonSmallPressedRight"},
    {picSubArrowMask, "picSubArrowMask"},
    {picSubArrow, "picSubArrow"},
    {picArrowMask, "picArrowMask"},
    {picArrow, "picArrow"},
    {picSetupFinishedNot, "picSetupFinishedNot"},
    {picSetupFinished, "picSetupFinished"},
    {picSetupActive, "picSetupActive"},
    {picRoundRightPressed, "picRoundRightPressed"},
    {picRoundRightClose, "picRoundRightClose"},
    {picRoundRight, "picRoundRight"},
    {picRoundMiddle, "picRoundMiddle"},
    {picRoundLeftWithArrow, "picRoundLeftWithArrow"},
    {picRoundLeft, "picRoundLeft"},
    {picTypeAlert, "picTypeAlert"},
    {picResizeWidget, "picResizeWidget"},
    {picIconCrashLog, "picIconCrashLog"},
    {picIconUserDetails, "picIconUserDetails"},
    {picToolbarDebug, "picToolbarDebug"},
    {picFlatRoundPopRightNoArrow, "picFlatRoundPopRightNoArrow"},
    {picFlatRoundPopRight, "picFlatRoundPopRight"},
    {picFlatRoundPopRepeatMask, "picFlatRoundPopRepeatMask"},
    {picFlatRoundPopRepeat, "picFlatRoundPopRepeat"},
    {picFlatRoundPopLeft, "picFlatRoundPopLeft"},
    {picFlatRoundPopDarkRightNoArrow, "picFlatRoundPopDarkRightNoArrow"},
    {picFlatRoundPopDarkRepeat, "picFlatRoundPopDarkRepeat"},
    {picFlatRoundPopDarkLeft, "picFlatRoundPopDarkLeft"},
    {picFlatPopRightPressed, "picFlatPopRightPressed"},
    {picFlatPopRightNormal, "picFlatPopRightNormal"},
    {picFlatPopRightDisabled, "picFlatPopRightDisabled"},
    {picFlatPopRepeatPressed, "picFlatPopRepeatPressed"},
    {picFlatPopRepeatNormal, "picFlatPopRepeatNormal"},
    {picFlatPopRepeatDisabled, "picFlatPopRepeatDisabled"},
    {picFlatPopLeftPressed, "picFlatPopLeftPressed"},
    {picFlatPopLeftNormal, "picFlatPopLeftNormal"},
    {picFlatPopLeftDisabled, "picFlatPopLeftDisabled"},
    {picFlatCheckboxOnPressed, "picFlatCheckboxOnPressed"},
    {picFlatCheckboxOnDisabled, "picFlatCheckboxOnDisabled"},
    {picFlatCheckboxOn, "picFlatCheckboxOn"},
    {picFlatCheckboxOncopy, "picFlatCheckboxOncopy"},
    {picFlatCheckboxOffPressed, "picFlatCheckboxOffPressed"},
    {picFlatCheckboxOffDisabled, "picFlatCheckboxOffDisabled"},
    {picFlatCheckboxOff, "picFlatCheckboxOff"},
    {picFlatCheckboxMixedPressed, "picFlatCheckboxMixedPressed"},
    {picFlatCheckboxMixedDisabled, "picFlatCheckboxMixedDisabled"},
    {picFlatCheckboxMixed, "picFlatCheckboxMixed"},
    {picAppIcon_384x384, "picAppIcon_384x384"},
};
// clang-format on

} // namespace

#define VANTOR_DEFINE_PICTURE_ACCESSOR(accessor, file)                                                       \
    PictureRef accessor() {                                                                                  \
        return Cached(gSlots[Index_##accessor]);                                                             \
    }
VANTOR_INTERFACE_PICTURES(VANTOR_DEFINE_PICTURE_ACCESSOR)
#undef VANTOR_DEFINE_PICTURE_ACCESSOR

bool CheckPictures(std::span<const CheckedPicture> list) {
    for (const CheckedPicture& entry : list) {
        PictureRef picture = entry.accessor();
        if (NilCheckPicture(picture, QLatin1String(entry.name)))
            return false;
        Keep(entry.name, picture);
    }
    return true;
}

void ReadInitializeListAhead() {
    ReadAheadPictures& ahead = ReadAhead();
    const QString resources = ResourcesFolder();
    if (ahead.reader.joinable() || resources.isEmpty())
        return;
    for (const CheckedPicture& entry : kInitializeList) {
        Slot* slot = SlotNamed(entry.name);
        // The large icon is the first check's own.
        if (!slot || slot->cache || slot == &gSlots[Index_picAppIcon_384x384])
            continue;
        ahead.reading[slot - gSlots] = true;
        ahead.read.emplace_back(slot, Picture());
    }
    ahead.reader = std::thread([&ahead, resources] {
        for (auto& [slot, picture] : ahead.read)
            picture = ReadPicture(FileOf(resources, *slot));
    });
}

bool Initialize() {
    if (!CheckPictures(kInitializeList))
        return false;
    // The check has just given the icon to its accessor, so it is there.
    if (const PictureRef icon = picAppIcon_384x384())
        pApplicationBackdrop = Faded(*icon);
    return true;
}

bool NilCheckPicture(PictureRef& picture, const QString& name) {
    if (picture)
        return false;
    System::DebugLog(QStringLiteral("Internal Picture was null... attempting to manually load it."));
    OpenResourcePNGWithMask(name + QStringLiteral(".png"), picture, true);
    if (picture && !picture->isNull())
        return false;
    GlobalMethods::MsgBoxXPN(
        QStringLiteral("Internal consistency check failed as the image \"") + name +
            QStringLiteral("\" could not be loaded.\n\nPlease ensure this copy of Vantor "
                           "Reri has the correct file permissions. If this error "
                           "persists, please redownload the product."),
        false, true);
    return true;
}

bool OpenResourcePNGWithMask(const QString& path, PictureRef& picture, bool /*flag*/) {
    const FolderItem item = FolderItemExtension::GetLocalSupportFile(false, path.split(QLatin1Char('/')));
    if (item.IsNull() || !item.Exists()) {
        System::DebugLog(QStringLiteral("Missing required image: ") + path);
        return false;
    }
    const QImage png = ReadPicture(item.NativePath());
    if (png.isNull()) {
        System::DebugLog(QStringLiteral("Required image not a PNG: ") + path);
        return false;
    }
    QImage masked = png.convertToFormat(QImage::Format_ARGB32);
    if (masked.isNull()) {
        System::DebugLog(QStringLiteral("Low memory failure with required PNG: ") + path);
        picture = nullptr;
        return false;
    }
    picture = std::make_shared<const Picture>(std::move(masked));
    return true;
}

PictureRef Named(const QString& accessor) {
    for (Slot& slot : gSlots)
        if (accessor == QLatin1String(slot.accessor))
            return Cached(slot);
    return nullptr;
}

void UnloadForTesting() {
    TakeReadAhead();
    for (Slot& slot : gSlots)
        slot.cache = nullptr;
    pApplicationBackdrop = nullptr;
}

} // namespace GlobalImages
