#include "core/GlobalImages.h"

#include "core/FolderItemExtension.h"
#include "core/GlobalMethods.h"
#include "platform/DebugLog.h"
#include "platform/ProgramBundle.h"

#include <QDir>
#include <algorithm>
#include <atomic>
#include <memory>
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

// Pictures read ahead while the start-up checks run: the large program icon
// first, then the second check's pictures. A helper thread and the accessors
// share the list: each picture is read by whichever of them claims it first,
// and an accessor whose picture the helper is still reading reads pictures
// nobody has claimed yet meanwhile, so that the two share the work. A picture
// read ahead waits in the list until its accessor takes it; a file that could
// not be read is left to the accessor, which tries it as always.
struct ReadAheadPictures {
    enum State : int { Pending, Reading, Read, Taken };
    struct Entry {
        Slot* slot = nullptr;
        Picture picture;
        std::atomic<int> state{Pending};
    };

    QString resources;
    std::unique_ptr<Entry[]> entries;
    int count = 0;
    int entryOf[PictureCount];
    std::thread reader;

    ReadAheadPictures() { std::fill(std::begin(entryOf), std::end(entryOf), -1); }
    // A program that ends while the helper reads waits for it.
    ~ReadAheadPictures() {
        if (reader.joinable())
            reader.join();
    }

    // Reads the entry's picture unless someone has claimed it; false then.
    bool Claim(Entry& entry) {
        int expected = Pending;
        if (!entry.state.compare_exchange_strong(expected, Reading, std::memory_order_acq_rel))
            return false;
        entry.picture = ReadPicture(FileOf(resources, *entry.slot));
        entry.state.store(Read, std::memory_order_release);
        entry.state.notify_all();
        return true;
    }

    // Hands the slot what was read ahead for it, reading it or waiting for
    // the helper first; nothing when the slot is not in the list.
    void Take(Slot& slot) {
        const int index = entryOf[&slot - gSlots];
        if (index < 0)
            return;
        Entry& entry = entries[index];
        if (entry.state.load(std::memory_order_acquire) == Taken)
            return;
        if (!Claim(entry)) {
            for (int i = 0; i < count && entry.state.load(std::memory_order_acquire) == Reading; ++i)
                Claim(entries[i]);
            entry.state.wait(Reading, std::memory_order_acquire);
        }
        if (!slot.cache && !entry.picture.isNull())
            slot.cache = std::make_shared<const Picture>(std::move(entry.picture));
        entry.picture = Picture();
        entry.state.store(Taken, std::memory_order_relaxed);
    }

    // Waits for the helper and hands every picture read to its slot.
    void Finish() {
        if (reader.joinable())
            reader.join();
        for (int i = 0; i < count; ++i)
            Take(*entries[i].slot);
        entries.reset();
        count = 0;
        std::fill(std::begin(entryOf), std::end(entryOf), -1);
    }
};

ReadAheadPictures& ReadAhead() {
    static ReadAheadPictures ahead;
    return ahead;
}

// One accessor's work: a picture once loaded stays in its cache for the run;
// without one, the file is read again.
PictureRef Cached(Slot& slot) {
    ReadAhead().Take(slot);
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
    if (ahead.entries || resources.isEmpty())
        return;
    std::vector<Slot*> queue{&gSlots[Index_picAppIcon_384x384]};
    for (const CheckedPicture& entry : kInitializeList)
        if (Slot* slot = SlotNamed(entry.name); slot && slot != queue.front())
            queue.push_back(slot);
    ahead.resources = resources;
    ahead.entries = std::make_unique<ReadAheadPictures::Entry[]>(queue.size());
    for (Slot* slot : queue) {
        if (slot->cache || ahead.entryOf[slot - gSlots] >= 0)
            continue;
        ahead.entryOf[slot - gSlots] = ahead.count;
        ahead.entries[ahead.count++].slot = slot;
    }
    ahead.reader = std::thread([&ahead] {
        for (int i = 0; i < ahead.count; ++i)
            ahead.Claim(ahead.entries[i]);
    });
}

void FinishReadAhead() {
    ReadAhead().Finish();
}

bool Initialize() {
    const bool checked = CheckPictures(kInitializeList);
    FinishReadAhead();
    if (!checked)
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
    FinishReadAhead();
    for (Slot& slot : gSlots)
        slot.cache = nullptr;
    pApplicationBackdrop = nullptr;
}

} // namespace GlobalImages
