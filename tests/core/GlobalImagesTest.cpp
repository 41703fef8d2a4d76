/*
 * Tests the lazily loaded interface pictures. Accessors read PNG files from the application
 * bundle's Resources folder, keep what they load, and try again while loading fails. Two fixtures
 * point App at a temporary bundle for one test and reset it afterwards; the second also sends the
 * debug log to a file, records dialogs and clears the picture cache. Other tests cover the startup
 * consistency check, the faded backdrop made by Initialize, and reading ahead. The last two check
 * that the built resources hold each listed picture at its drawn size and match a new run of the
 * generator.
 */
#include "core/GlobalImages.h"
#include "app/App.h"
#include "support/DialogResponder.h"
#include "support/FixtureRoot.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Expands the picture-list macro to file names only, one per listed picture, in list order.
const QStringList PictureFiles = {
#define VANTOR_PICTURE_FILE(accessor, file) QStringLiteral(file),
    VANTOR_INTERFACE_PICTURES(VANTOR_PICTURE_FILE)
#undef VANTOR_PICTURE_FILE
};

// The built bundle's resources folder, taken from a path the build passes in.
QString BuiltResources() {
    return QStringLiteral(VANTOR_TEST_BUNDLE_DIR) + QStringLiteral("/Contents/Resources");
}

// A bundle of our own for one test: the program looks for its pictures there
// while it lives.
class FixtureBundle {
public:
    // The temporary bundle already has Contents/Resources, and accessors look there until the
    // destructor clears the bundle folder.
    FixtureBundle() {
        QDir().mkpath(resources());
        App::Instance().SetBundleFolder(mDir.path());
    }
    ~FixtureBundle() { App::Instance().SetBundleFolder(QString()); }
    QString resources() const { return mDir.path() + QStringLiteral("/Contents/Resources"); }
    // Writes a solid PNG of the given size, so tests can tell two versions of a file apart by
    // size.
    void put(const QString& file, QSize size) const {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(resources() + '/' + file, "PNG"));
    }
    // Writes raw bytes, for a file that is not a valid picture.
    void putBytes(const QString& file, const QByteArray& bytes) const {
        QFile out(resources() + '/' + file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

private:
    QTemporaryDir mDir;
};

} // namespace

// Only successes are kept. A null result is not stored, so the next call looks again; once a
// picture loads, the same object is returned even after its file is replaced or deleted.
TEST(GlobalImages, MissingPictureIsSoughtAgainUntilItLoadsThenKept) {
    FixtureBundle bundle;
    EXPECT_EQ(GlobalImages::picIconTools(), nullptr);
    EXPECT_EQ(GlobalImages::picIconTools(), nullptr);

    bundle.put("picIconTools.png", QSize(32, 32));
    const PictureRef first = GlobalImages::picIconTools();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size(), QSize(32, 32));

    // Once loaded, the file is not read again: neither a new file nor a
    // removed one changes what the accessor hands out.
    bundle.put("picIconTools.png", QSize(7, 9));
    EXPECT_EQ(GlobalImages::picIconTools(), first);
    QFile::remove(bundle.resources() + "/picIconTools.png");
    EXPECT_EQ(GlobalImages::picIconTools(), first);
    EXPECT_EQ(first->size(), QSize(32, 32));
}

// A file that does not decode gives null and is tried again on the next call. A bundle folder
// without Resources, and an empty bundle folder, also give null.
TEST(GlobalImages, UnreadableFileOrMissingFolderGivesNil) {
    FixtureBundle bundle;
    bundle.putBytes("picIconSystem.png", "not a picture");
    EXPECT_EQ(GlobalImages::picIconSystem(), nullptr);
    bundle.put("picIconSystem.png", QSize(32, 32));
    EXPECT_NE(GlobalImages::picIconSystem(), nullptr);

    // A bundle without a Resources folder, and no bundle at all.
    QTemporaryDir bare;
    App::Instance().SetBundleFolder(bare.path());
    EXPECT_EQ(GlobalImages::picIconWelcome(), nullptr);
    App::Instance().SetBundleFolder(QString());
    EXPECT_EQ(GlobalImages::picIconWelcome(), nullptr);
}

// The second checkbox accessor reads its own file, whose name ends in " copy" with a space.
// Loading it leaves the first picture's cached object unchanged.
TEST(GlobalImages, SecondOnCheckboxReadsItsCopyFile) {
    FixtureBundle bundle;
    bundle.put("picFlatCheckboxOn.png", QSize(16, 16));
    EXPECT_EQ(GlobalImages::picFlatCheckboxOncopy(), nullptr);
    const PictureRef on = GlobalImages::picFlatCheckboxOn();
    ASSERT_NE(on, nullptr);

    bundle.put("picFlatCheckboxOn copy.png", QSize(14, 14));
    const PictureRef copy = GlobalImages::picFlatCheckboxOncopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->size(), QSize(14, 14));
    EXPECT_EQ(GlobalImages::picFlatCheckboxOn(), on);
    EXPECT_EQ(on->size(), QSize(16, 16));
}

namespace {

// An application bundle inside a folder of its own, so that the folder beside
// it can hold pictures too; the debug log goes to a file.
class CheckFixture {
public:
    // The bundle sits in a subfolder so that a Resources folder beside it can also hold pictures.
    // The cache is cleared so pictures loaded by earlier tests cannot satisfy the accessors.
    CheckFixture() {
        QDir().mkpath(bundleResources());
        QDir().mkpath(besideResources());
        App::Instance().SetBundleFolder(mDir.path() + "/Vantor Reri.app");
        qputenv("VANTOR_DEBUG_LOG", (mDir.path() + "/debug.log").toUtf8());
        GlobalImages::UnloadForTesting();
    }
    ~CheckFixture() {
        GlobalImages::UnloadForTesting();
        App::Instance().SetBundleFolder(QString());
        qunsetenv("VANTOR_DEBUG_LOG");
    }
    QString bundleResources() const { return mDir.path() + "/Vantor Reri.app/Contents/Resources"; }
    QString besideResources() const { return mDir.path() + "/Resources"; }
    QStringList debugLog() const {
        QFile file(mDir.path() + "/debug.log");
        return file.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)
                   : QStringList();
    }
    // Every picture the program ships, in the bundle.
    void putBuiltPictures() const {
        // Copies only the PNG files that sit directly in the built Resources folder.
        for (const QString& file : QDir(BuiltResources()).entryList({"*.png"}, QDir::Files))
            QFile::copy(BuiltResources() + '/' + file, bundleResources() + '/' + file);
    }

    // Records the dialogs shown by the code under test instead of displaying them.
    DialogResponder dialogs;

private:
    QTemporaryDir mDir;
};

// A one-entry list for CheckPictures, pairing an accessor with the name used in its messages.
const GlobalImages::CheckedPicture kTools[] = {{GlobalImages::picIconTools, "picIconTools"}};

} // namespace

// The bundle lacks the picture, so the check logs one line, finds the file in the Resources folder
// beside the bundle and shows no dialog. The picture it loads is stored, so the accessor returns
// it afterwards.
TEST(GlobalImages, PictureFoundOnlyBesideTheBundlePassesAndIsKept) {
    CheckFixture fixture;
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(fixture.besideResources() + "/picIconTools.png"));

    EXPECT_TRUE(GlobalImages::CheckPictures(kTools));
    EXPECT_EQ(fixture.debugLog(),
              QStringList{"Internal Picture was null... attempting to manually load it."});
    EXPECT_TRUE(fixture.dialogs.shown.isEmpty());
    // The picture the check found is what the accessor gives from now on.
    const PictureRef kept = GlobalImages::picIconTools();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->size(), QSize(32, 32));
}

// The file starts like a PNG but does not decode. The check logs the load attempt and the reason,
// shows one dialog naming the picture, and returns false without calling the next entry's
// accessor.
TEST(GlobalImages, DamagedPictureIsReportedAndStopsTheList) {
    CheckFixture fixture;
    QFile damaged(fixture.bundleResources() + "/picIconTools.png");
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\x89PNG damaged");
    damaged.close();
    bool laterAsked = false;
    // The lambda has no captures, so it cannot capture laterAsked; a static pointer gives it
    // access to the local flag.
    static bool* asked = &laterAsked;
    const GlobalImages::CheckedPicture list[] = {
        {GlobalImages::picIconTools, "picIconTools"},
        {[] {
             *asked = true;
             return PictureRef();
         },
         "picLater"},
    };

    EXPECT_FALSE(GlobalImages::CheckPictures(list));
    EXPECT_FALSE(laterAsked);
    EXPECT_EQ(fixture.debugLog(), (QStringList{"Internal Picture was null... attempting to manually load it.",
                                               "Required image not a PNG: picIconTools.png"}));
    ASSERT_EQ(fixture.dialogs.shown.size(), 1);
    EXPECT_EQ(fixture.dialogs.shown[0].header,
              "Internal consistency check failed as the image \"picIconTools\" could not be loaded.");
    EXPECT_EQ(
        fixture.dialogs.shown[0].description,
        "Please ensure this copy of Vantor Reri has the correct file permissions. If this error persists, "
        "please redownload the product.");
}

// With all built pictures present, Initialize succeeds without log lines or dialogs. It makes the
// backdrop from the large app icon at the same size: the opaque centre pixel gets alpha 35 with
// its red unchanged, and the clear corner stays clear.
TEST(GlobalImages, InitializeMakesTheFadedBackdropAndLeavesTheIconAlone) {
    CheckFixture fixture;
    fixture.putBuiltPictures();
    ASSERT_TRUE(GlobalImages::Initialize());
    EXPECT_TRUE(fixture.debugLog().isEmpty());
    EXPECT_TRUE(fixture.dialogs.shown.isEmpty());

    const PictureRef icon = GlobalImages::picAppIcon_384x384();
    const PictureRef backdrop = GlobalImages::pApplicationBackdrop;
    ASSERT_NE(backdrop, nullptr);
    ASSERT_EQ(backdrop->size(), icon->size());
    const QPoint centre(icon->width() / 2, icon->height() / 2);
    ASSERT_EQ(qAlpha(icon->pixel(centre)), 255);
    EXPECT_EQ(qAlpha(backdrop->pixel(centre)), 35);
    EXPECT_EQ(qRed(backdrop->pixel(centre)), qRed(icon->pixel(centre)));
    EXPECT_EQ(qAlpha(backdrop->pixel(0, 0)), 0);
}

// Pictures read ahead are handed to their accessors, so deleting such a file afterwards changes
// nothing. A file the reader failed on is not kept, and its accessor reads it once the file is
// restored.
TEST(GlobalImages, PicturesReadAheadReachTheirAccessorsAndAFailedReadIsTriedAgain) {
    CheckFixture fixture;
    fixture.putBuiltPictures();
    QFile arrow(fixture.bundleResources() + "/picArrow.png");
    ASSERT_TRUE(arrow.open(QIODevice::ReadWrite));
    const QByteArray good = arrow.readAll();
    // Emptying the arrow file makes both the reader and the accessor fail until the good bytes are
    // written back.
    ASSERT_TRUE(arrow.resize(0));
    arrow.close();

    GlobalImages::ReadInitializeListAhead();
    // Called before any accessor, so the accessors see the read-ahead results.
    GlobalImages::FinishReadAhead();
    // The reader could not read the emptied file; its accessor tries it too.
    EXPECT_EQ(GlobalImages::picArrow(), nullptr);
    // A picture the reader read needs its file no more.
    ASSERT_TRUE(QFile::remove(fixture.bundleResources() + "/picCustomPopup.png"));
    const PictureRef popup = GlobalImages::picCustomPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->size(), ReadPicture(BuiltResources() + "/picCustomPopup.png").size());
    // The mended file is read when its accessor is next called.
    ASSERT_TRUE(arrow.open(QIODevice::WriteOnly));
    arrow.write(good);
    arrow.close();
    EXPECT_NE(GlobalImages::picArrow(), nullptr);
}

// Checks the built resources against the list: 81 distinct names and 81 PNG files, each a readable
// PNG. Sizes are then checked by name pattern, with shared heights for pieces drawn side by side,
// grayscale masks sized like their pictures, alpha in all other files, and clear outer corners on
// the button caps.
TEST(GlobalImages, BundleHoldsEveryPictureAtItsSize) {
    ASSERT_EQ(PictureFiles.size(), 81);
    ASSERT_EQ(QSet<QString>(PictureFiles.begin(), PictureFiles.end()).size(), 81);
    EXPECT_EQ(QDir(BuiltResources()).entryList({"*.png"}, QDir::Files).size(), 81);

    QHash<QString, QImage> pictures;
    for (const QString& file : PictureFiles) {
        QImageReader reader(BuiltResources() + '/' + file + ".png");
        EXPECT_EQ(reader.format(), "png") << file.toStdString();
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << file.toStdString() << ": " << reader.errorString().toStdString();
        pictures.insert(file, image);
    }
    auto sizeOf = [&](const QString& file) { return pictures.value(file).size(); };

    // Sizes the program draws them at.
    const struct {
        const char* pattern;
        QSize size;
    } fixedSizes[] = {
        {"^picAppIcon$", {64, 64}},
        {"^picAppIcon_128x128$", {128, 128}},
        {"^picAppIcon_384x384$", {384, 384}},
        {"^picIconApplication32$", {32, 32}},
        {"^picIconApplication64$", {64, 64}},
        {"^picIcon(?!Application)", {32, 32}},
        {"^picToolbar", {32, 32}},
        {"^picSetup", {12, 12}},
        {"^picTypeAlert$", {16, 16}},
    };
    // A name matching several patterns is checked against each of them. The negative lookahead
    // keeps picIconApplication names out of the 32-pixel icon rule, so the 64-pixel one keeps its
    // own size.
    for (const auto& rule : fixedSizes)
        for (const QString& file : PictureFiles.filter(QRegularExpression(rule.pattern)))
            EXPECT_EQ(sizeOf(file), rule.size) << file.toStdString();

    // Pieces drawn side by side share their height; the button pieces are 23
    // pixels high, or 19 for the small set.
    const struct {
        const char* pattern;
        int height;
    } families[] = {
        {"^picTexturedButton(Normal|Pressed|Disabled)", 23},
        {"^picTexturedButtonSmall", 19},
        {"^picFlatPop", sizeOf("picFlatPopLeftNormal").height()},
        {"^picFlatRoundPop", sizeOf("picFlatRoundPopLeft").height()},
        {"^picRound", sizeOf("picRoundMiddle").height()},
        {"^picBorderless|^picCustomPopup", sizeOf("picBorderlessRepeat").height()},
    };
    // Apart from the textured buttons, each family takes its height from one member, so the check
    // is that all members agree rather than a fixed number.
    for (const auto& family : families)
        for (const QString& file : PictureFiles.filter(QRegularExpression(family.pattern)))
            EXPECT_EQ(sizeOf(file).height(), family.height) << file.toStdString();
    for (const QString& file : PictureFiles.filter("picFlatCheckbox"))
        EXPECT_EQ(sizeOf(file), QSize(16, 16)) << file.toStdString();

    // Masks match their pictures; everything else is drawn with transparency,
    // and the rounded caps leave their outer corners clear.
    for (const QString& file : PictureFiles) {
        if (file.endsWith("Mask")) {
            // chopped(4) drops the four letters of "Mask" to name the picture the mask belongs to.
            EXPECT_EQ(sizeOf(file), sizeOf(file.chopped(4))) << file.toStdString();
            EXPECT_TRUE(pictures.value(file).isGrayscale()) << file.toStdString();
        } else {
            EXPECT_TRUE(pictures.value(file).hasAlphaChannel()) << file.toStdString();
        }
    }
    for (const QString& cap : PictureFiles.filter(QRegularExpression("^picTexturedButton.*(Left|Right)$"))) {
        const QImage& image = pictures[cap];
        // For a left cap the outer edge is column 0 and the inner edge is the last column; a right
        // cap is the mirror. The top outer pixel must be clear, and the middle of the inner edge
        // must have alpha above 100.
        const int x = cap.endsWith("Left") ? 0 : image.width() - 1;
        EXPECT_EQ(qAlpha(image.pixel(x, 0)), 0) << cap.toStdString();
        EXPECT_GT(qAlpha(image.pixel(image.width() - 1 - x, image.height() / 2)), 100) << cap.toStdString();
    }
}

// Runs the generator into a temporary folder, allowing up to 60 seconds, and requires each listed
// PNG to match the built file byte for byte, so the generator's output must not vary between runs.
// The sheet it also writes must load as an image.
TEST(GlobalImages, GeneratorDrawsTheSameFilesEveryTime) {
    QTemporaryDir output;
    QProcess generator;
    generator.start(VANTOR_TEST_ARTGEN, {output.path() + "/Resources", output.path() + "/sheet.png"});
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    for (const QString& file : PictureFiles) {
        QFile fresh(output.path() + "/Resources/" + file + ".png");
        QFile built(BuiltResources() + '/' + file + ".png");
        ASSERT_TRUE(fresh.open(QIODevice::ReadOnly)) << file.toStdString();
        ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << file.toStdString();
        EXPECT_EQ(fresh.readAll(), built.readAll()) << file.toStdString();
    }
    EXPECT_FALSE(QImage(output.path() + "/sheet.png").isNull());
}
