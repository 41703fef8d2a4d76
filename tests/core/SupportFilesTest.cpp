/*
 * Checks the file-locating helpers of FolderItemExtension: support files and frameworks inside or
 * beside the bundle, the per-user support folder, sub-folder steps, file-name rules, home
 * abbreviation, the folder chooser, icons and bundle property lists. BundleFixture builds a folder
 * Apps in a temporary directory with the bundle inside it. It points the App singleton at that
 * bundle while it lives, so the search tests can place files both in the bundle and beside it.
 * Tests that need a home folder use FixtureRoot. Dialogs go through DialogResponder, which answers
 * the folder chooser from a queued choice and records each request.
 */
#include "app/App.h"
#include "core/FolderItemExtension.h"
#include "core/GlobalImages.h"
#include "support/DialogResponder.h"
#include "support/FixtureApps.h"
#include "support/FixtureRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace FolderItemExtension;

namespace {

// A folder "Apps" holding the bundle "Vantor Reri.app", with the program
// pointed at that bundle while it lives.
class BundleFixture {
public:
    // mDir is constructed before this body runs, so bundle() already has a real temporary path.
    // The destructor clears the singleton before mDir deletes the folder.
    BundleFixture() { App::Instance().SetBundleFolder(bundle()); }
    ~BundleFixture() { App::Instance().SetBundleFolder(QString()); }

    QString holder() const { return mDir.filePath("Apps"); }
    QString bundle() const { return holder() + "/Vantor Reri.app"; }
    // Makes a file (and its folders) at a path relative to the holder folder.
    void put(const QString& relative) const {
        const QString path = holder() + '/' + relative;
        // Missing parent folders are made first, so any nested relative path can be given.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // Opening for writing creates an empty file, which is all the lookups need.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString path(const QString& relative) const { return holder() + '/' + relative; }

private:
    QTemporaryDir mDir;
};

} // namespace

TEST(SupportFiles, SearchOrderOfTheBundleFolders) {
    BundleFixture fixture;
    // vt_periodic is placed both inside the bundle and in the Resources folder beside it, to show
    // which copy wins.
    fixture.put("Vantor Reri.app/Contents/Resources/Scripts/vt_periodic");
    fixture.put("Resources/Scripts/vt_periodic");
    fixture.put("Resources/Scripts/LaunchServices_Rebuild.sh");
    fixture.put("Tools/launchmdutil");
    fixture.put("Vantor Reri.app/Contents/Frameworks/Sparkle.framework/Info.plist");
    fixture.put("Other.framework/Info.plist");

    // The bundle's own resources win over a copy beside the bundle.
    EXPECT_EQ(GetLocalSupportFile(false, "Scripts", "vt_periodic").NativePath(),
              fixture.path("Vantor Reri.app/Contents/Resources/Scripts/vt_periodic"));
    // The list form does the same lookup as separate arguments. This script exists only beside the
    // bundle, so that copy is found.
    EXPECT_EQ(GetLocalSupportFile(false, QStringList{"Scripts", "LaunchServices_Rebuild.sh"}).NativePath(),
              fixture.path("Resources/Scripts/LaunchServices_Rebuild.sh"));
    // Tools sits directly in the holder folder, with no Resources level, and is still found.
    EXPECT_EQ(GetLocalSupportFile(false, "Tools", "launchmdutil").NativePath(),
              fixture.path("Tools/launchmdutil"));

    // Present nowhere: what the last folder tried gave, never an error.
    const FolderItem missing = GetLocalSupportFile(false, "Scripts", "missing.sh");
    EXPECT_FALSE(missing.Exists());
    // When the folder step itself is missing, the result is a null item rather than a path to a
    // missing file.
    EXPECT_TRUE(GetLocalSupportFile(false, "NoFolder", "x", "y").IsNull());

    // Frameworks are looked up in the bundle's Contents/Frameworks first, then beside the bundle.
    EXPECT_EQ(GetFramework("Sparkle.framework").NativePath(),
              fixture.path("Vantor Reri.app/Contents/Frameworks/Sparkle.framework"));
    EXPECT_EQ(GetFramework("Other.framework").NativePath(), fixture.path("Other.framework"));
    EXPECT_FALSE(GetFramework("Missing.framework").Exists());
}

TEST(SupportFiles, FilesRunAsRootComeOnlyFromTheBundlesOwnResources) {
    BundleFixture fixture;
    fixture.put("Vantor Reri.app/Contents/Resources/Scripts/vt_periodic");
    fixture.put("Resources/Scripts/LaunchServices_Rebuild.sh");
    fixture.put("Scripts/LaunchServices_Rebuild.sh");
    fixture.put("Tools/launchmdutil");
    // Only the bundle's Contents/Resources counts here. The copies beside the bundle, in
    // Resources, Scripts or Tools, all give null.
    EXPECT_EQ(GetBundleSupportFile({"Scripts", "vt_periodic"}).NativePath(),
              fixture.path("Vantor Reri.app/Contents/Resources/Scripts/vt_periodic"));
    EXPECT_TRUE(GetBundleSupportFile({"Scripts", "LaunchServices_Rebuild.sh"}).IsNull());
    EXPECT_TRUE(GetBundleSupportFile({"Tools", "launchmdutil"}).IsNull());
    EXPECT_TRUE(GetBundleSupportFile({"Scripts", "missing.sh"}).IsNull());
}

TEST(SupportFiles, NoBundleGivesNone) {
    // With no bundle folder set, every lookup that starts from the bundle returns a null item.
    App::Instance().SetBundleFolder(QString());
    EXPECT_TRUE(GetFramework("Sparkle.framework").IsNull());
    EXPECT_TRUE(GetLocalSupportFile(false, "Scripts", "vt_periodic").IsNull());
    EXPECT_TRUE(GetBundleSupportFile({"Scripts", "vt_periodic"}).IsNull());
}

TEST(SupportFiles, UserDataLivesInTheApplicationSupportFolder) {
    FixtureRoot fixture;
    const QString folder = fixture.home() + "/Library/Application Support/com.tarvelsw.VantorReri";
    // The lookup does not create the per-user folder, and until that folder exists the result is
    // null.
    EXPECT_TRUE(GetLocalSupportFile(true, "cache.xml").IsNull()); // no folder, nothing created
    EXPECT_FALSE(QFileInfo::exists(folder));
    QDir().mkpath(folder);
    // Once the folder exists, the path inside it is returned even though the file itself is
    // missing.
    const FolderItem item = GetLocalSupportFile(true, "cache.xml");
    EXPECT_EQ(item.NativePath(), folder + "/cache.xml");
    EXPECT_FALSE(item.Exists());
}

TEST(SupportFiles, SubFolderItemSteps) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("a/b");
    const FolderItem base(dir.path());
    // A null base gives null, and an empty step list gives the base itself.
    EXPECT_TRUE(GetSubFolderItem(FolderItem(), "a").IsNull());
    EXPECT_EQ(GetSubFolderItem(base, QStringList()), base);
    EXPECT_TRUE(GetSubFolderItem(FolderItem("/"), QStringList()).IsNull()); // the root has no parent
    // The last step may name a missing file, but every earlier step must be an existing folder,
    // and a .. step is refused.
    EXPECT_EQ(GetSubFolderItem(base, "a", "b", "c.txt").NativePath(), dir.path() + "/a/b/c.txt");
    EXPECT_TRUE(GetSubFolderItem(base, "a", "x", "c.txt").IsNull());
    EXPECT_TRUE(GetSubFolderItem(base, "a", "..", "b").IsNull());
}

TEST(SupportFiles, FileNameRules) {
    // The extension is the text after the last dot, except that a name whose only dot is its first
    // character keeps it. So ".profile" and "." stay whole, "a..b" loses only its last dot and
    // "b", and "notes." loses the trailing dot.
    const struct {
        QString name, without;
    } cases[] = {
        {"report.txt", "report"},
        {"report", "report"},
        {".profile", ".profile"},
        {".", "."},
        {"a..b", "a."},
        {"archive.tar.gz", "archive.tar"},
        {"notes.", "notes"},
        {".config.bak", ".config"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileNameWithoutExtension(c.name), c.without) << c.name.toStdString();

    EXPECT_EQ(FileNameWithNewExtension("page.htm", ".html"), "page.html");
    EXPECT_EQ(FileNameWithNewExtension("page", ""), "page");
    // A 300-character base plus ".txt" would pass 255 characters, so the base is cut to 251, and
    // 251 + 4 gives 255.
    const QString longName(300, QChar('n'));
    const QString renamed = FileNameWithNewExtension(longName, ".txt");
    EXPECT_EQ(renamed, longName.left(251) + ".txt");
    EXPECT_EQ(renamed.size(), 255);
}

TEST(SupportFiles, UnixPathAbbreviatesOnlyTheHomeFolder) {
    FixtureRoot fixture;
    // A null item gives empty text in both modes.
    EXPECT_EQ(UnixPathXPN(FolderItem()), "");
    EXPECT_EQ(UnixPathXPN(FolderItem(), true), "");
    const FolderItem inside(fixture.home() + "/Documents/a.txt");
    EXPECT_EQ(UnixPathXPN(inside), fixture.home() + "/Documents/a.txt");
    EXPECT_EQ(UnixPathXPN(inside, true), "~/Documents/a.txt");
    EXPECT_EQ(UnixPathXPN(FolderItem(fixture.home()), true), "~");
    // The home prefix is matched regardless of letter case, but only up to a folder boundary: home
    // followed by 2 is a different folder and stays whole.
    EXPECT_EQ(UnixPathXPN(FolderItem(fixture.home().toUpper() + "/x"), true), "~/x");
    EXPECT_EQ(UnixPathXPN(FolderItem(fixture.home() + "2/x"), true), fixture.home() + "2/x");
    EXPECT_EQ(UnixPathXPN(FolderItem("/Library/Logs"), true), "/Library/Logs");
}

TEST(SupportFiles, SelectFolderGoesThroughTheFolderChooser) {
    DialogResponder dialogs;
    // Each chooseFolder queues the answer for the next chooser. An empty answer gives a null item.
    dialogs.chooseFolder("/Users/tester/Pictures");
    EXPECT_EQ(SelectFolderXPN("", "", "").NativePath(), "/Users/tester/Pictures");
    dialogs.chooseFolder("");
    EXPECT_TRUE(SelectFolderXPN("Title", "Choose a folder", "*.png", FolderItem("/Users")).IsNull());
    // Each chooser request is recorded with its title, prompt, filter and starting folder. A
    // missing starting folder is recorded as empty text.
    ASSERT_EQ(dialogs.folderChoosers.size(), 2);
    EXPECT_EQ(dialogs.folderChoosers[0].initialFolder, "");
    EXPECT_EQ(dialogs.folderChoosers[1].title, "Title");
    EXPECT_EQ(dialogs.folderChoosers[1].prompt, "Choose a folder");
    EXPECT_EQ(dialogs.folderChoosers[1].filter, "*.png");
    EXPECT_EQ(dialogs.folderChoosers[1].initialFolder, "/Users");
}

TEST(SupportFiles, IconOfAnExistingItem) {
    QTemporaryDir dir;
    for (int size : {32, 64}) {
        // A folder's icon fits within the requested size in both dimensions; it need not fill it.
        const PictureRef icon = IconXPN(FolderItem(dir.path()), size, false);
        ASSERT_TRUE(icon);
        EXPECT_LE(icon->width(), size);
        EXPECT_LE(icon->height(), size);
    }
    // A missing item and a null item give no picture at all.
    EXPECT_FALSE(IconXPN(FolderItem(dir.filePath("missing")), 32));
    EXPECT_FALSE(IconXPN(FolderItem(), 32));
}

TEST(SupportFiles, IconOfAnApplicationComesFromItsOwnIconFile) {
    FixtureRoot fixture;
    // Makes an application bundle, with a name and identifier, in the fixture's Applications
    // folder.
    const QString bundle = FixtureApps::addApplication(fixture, "/Applications", "Mail", "com.apple.mail");
    const QColor red(200, 0, 0), blue(0, 0, 200);
    // The icon family holds a red 32-pixel image and a blue 128-pixel one, so the colour at the
    // centre shows which entry was used.
    FixtureApps::setIcon(bundle, "app", "app.icns",
                         FixtureApps::iconFamily({{"icp5", FixtureApps::pngOfColour(32, red)},
                                                  {"ic07", FixtureApps::pngOfColour(128, blue)}}));
    // 32 takes its own entry; 64 and 128 the larger one, scaled.
    const struct {
        int size;
        QColor colour;
    } cases[] = {{32, red}, {64, blue}, {128, blue}, {16, red}};
    // Each result has exactly the size asked for. A request of 16, below both entries, is scaled
    // down from the 32-pixel one and so is red.
    for (const auto& c : cases) {
        const PictureRef icon = IconXPN(FolderItem(bundle), c.size, false);
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->size(), QSize(c.size, c.size));
        EXPECT_EQ(icon->pixelColor(c.size / 2, c.size / 2), c.colour) << "size " << c.size;
    }

    // A name with its extension is taken as it is; one that leads out of
    // Resources, a missing file and a damaged one fall back to the generic
    // application picture (none where the bundle's pictures are not loaded).
    FixtureApps::setIcon(bundle, "Mail.icns", "Mail.icns",
                         FixtureApps::iconFamily({{"ic07", FixtureApps::pngOfColour(128, red)}}));
    // The key with its extension names that file directly, and its only entry, red at 128, is
    // scaled to 64.
    EXPECT_EQ(IconXPN(FolderItem(bundle), 64, false)->pixelColor(32, 32), red);
    for (const char* key : {"../Info.plist", "missing", "Info"}) {
        // Each key fails to give an icon: it leads out of Resources, to a file that was not
        // written, or to the damaged Info.icns. The result is then the same generic picture
        // object.
        FixtureApps::setIcon(bundle, key, "Info.icns", "icns\0\0\0\x08");
        EXPECT_EQ(IconXPN(FolderItem(bundle), 32, false), GlobalImages::picIconApplication32()) << key;
    }
}

TEST(SupportFiles, BundleReadsTheInformationPropertyList) {
    QTemporaryDir dir;
    const auto plist = [](const QString& entries) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" +
               entries.toUtf8() + "</dict></plist>\n";
    };
    const auto put = [&dir](const QString& relative, const QByteArray& content) {
        QDir().mkpath(QFileInfo(dir.filePath(relative)).absolutePath());
        QFile file(dir.filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    // A string version and an integer version cover both value kinds.
    put("Safari.app/Contents/Info.plist", plist("<key>CFBundleVersion</key><string>5.0.1</string>"));
    // A framework's property list sits in Resources, without a Contents level, and is still read.
    put("Old.framework/Resources/Info.plist", plist("<key>CFBundleVersion</key><integer>42</integer>"));
    put("Broken.app/Contents/Info.plist", "not a property list");
    QDir(dir.path()).mkdir("Empty.app");

    const CFBundleMBSRef safari = BundleXPN(FolderItem(dir.filePath("Safari.app")));
    ASSERT_TRUE(safari);
    EXPECT_EQ(safari->GetValueForInfoDictionaryKey("CFBundleVersion").str(), "5.0.1");
    EXPECT_TRUE(safari->GetValueForInfoDictionaryKey("CFBundleName").IsNone());
    EXPECT_EQ(BundleXPN(FolderItem(dir.filePath("Old.framework")))
                  ->GetValueForInfoDictionaryKey("CFBundleVersion")
                  .integerValue(),
              42);
    // A property list that cannot be parsed, or none at all, still gives a bundle, only with no
    // values.
    for (const char* name : {"Broken.app", "Empty.app"}) {
        const CFBundleMBSRef bundle = BundleXPN(FolderItem(dir.filePath(name)));
        ASSERT_TRUE(bundle) << name;
        EXPECT_TRUE(bundle->GetValueForInfoDictionaryKey("CFBundleVersion").IsNone()) << name;
    }
    // A missing folder, a plain file and a null item give no bundle.
    EXPECT_FALSE(BundleXPN(FolderItem(dir.filePath("Missing.app"))));
    EXPECT_FALSE(BundleXPN(FolderItem(dir.filePath("Safari.app/Contents/Info.plist"))));
    EXPECT_FALSE(BundleXPN(FolderItem()));
}
