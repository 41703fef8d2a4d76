/*
 * Checks SmartFolderItemXPN, a file reference that keeps several locators (relative data,
 * absolute, URL and shell paths, unknown text and a backup name) and writes them to and reads them
 * from an XML form. The fixture class loads the program settings before each test and unloads them
 * after. A setting changed in one test, such as ResolveFileLocationsExtensively, therefore does
 * not carry into the next. References are built from a bound FolderItem, from XML or from bare
 * text, and the tests check which locators each route fills and which one GetFile follows. The
 * last test drives the same parsing through XMLData::GetFile and GetSmartFile.
 */
#include "core/CorePreferences.h"
#include "core/SmartFolderItemXPN.h"
#include "core/XMLExtension.h"
#include "support/FixtureRoot.h"

#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// A fixture system with the program's settings loaded and a file in the home
// folder whose name needs escaping in a shell.
class SmartFolderItemTest : public ::testing::Test {
protected:
    // The fixture member is constructed before this body runs, so Load sees the fixture system.
    // The destructor body unloads the settings before that member is destroyed.
    SmartFolderItemTest() { CorePreferences::Load(); }
    ~SmartFolderItemTest() override { CorePreferences::UnloadForTesting(); }

    FolderItem makeFile(const QString& name) const {
        const QString path = fixture.home() + "/" + name;
        QFile file(path);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void. The empty file makes the item exist for Create.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return FolderItem(path);
    }
    // Percent-encoded output is plain ASCII, so reading it as Latin-1 loses nothing.
    static QString encoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }
    // The XML form with each field given, URL-encoded.
    static QString xmlForm(const QString& relative, const QString& path) {
        // The shell_path element repeats the encoded absolute path, and the backup name matches no
        // real file. Only the relative data can lead to an existing item.
        return QString("<root><rel_data>%1</rel_data><abs_path>%2</abs_path><url_path>%3</url_path>"
                       "<shell_path>%2</shell_path><unknown_data></unknown_data>"
                       "<backup_file_name>gone.txt</backup_file_name></root>")
            .arg(encoded(relative), encoded(path), encoded(FolderItem(path).URLPath()));
    }

    FixtureRoot fixture;
};

} // namespace

TEST_F(SmartFolderItemTest, NothingToReferGivesNil) {
    // Create returns null for empty text, a null FolderItem and a FolderItem whose file is
    // missing. Bare text, by contrast, is kept.
    EXPECT_EQ(SmartFolderItemXPN::Create(QString()), nullptr);
    EXPECT_EQ(SmartFolderItemXPN::Create(FolderItem()), nullptr);
    EXPECT_EQ(SmartFolderItemXPN::Create(FolderItem(fixture.home() + "/missing.txt")), nullptr);
}

TEST_F(SmartFolderItemTest, TheXMLFormFindsTheSameFile) {
    const FolderItem file = makeFile("My Notes (1).txt");
    const SmartFolderItemXPNRef reference = SmartFolderItemXPN::Create(file);
    ASSERT_NE(reference, nullptr);
    const QString xml = reference->GetXML();

    const XMLData reader = XMLExtension::LoadXMLStr(xml, false);
    ASSERT_EQ(reader.GetElementName(), "root");
    const QStringList order = {"rel_data",   "abs_path",     "url_path",
                               "shell_path", "unknown_data", "backup_file_name"};
    // The root's children must be exactly these six, in this order.
    ASSERT_EQ(reader.GetNode("").ChildCount(), order.size());
    for (int i = 0; i < order.size(); ++i)
        EXPECT_EQ(reader.GetNode("").Child(i).Name(), order[i]);
    EXPECT_EQ(reader.GetURLDecodedString("abs_path", "", false), file.NativePath());
    EXPECT_EQ(reader.GetURLDecodedString("shell_path", "", false), file.ShellPath());
    EXPECT_EQ(reader.GetURLDecodedString("backup_file_name", "", false), "My Notes (1).txt");
    EXPECT_EQ(reader.GetRawString("unknown_data", "none"), "none"); // written empty

    // Reading the XML back must lead to the same file, with its display name and a non-empty kind.
    const SmartFolderItemXPNRef again = SmartFolderItemXPN::Create(xml);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetFile(), file);
    EXPECT_TRUE(again->GetFileExists());
    EXPECT_EQ(again->GetFileDisplayName(), "My Notes (1).txt");
    EXPECT_FALSE(again->GetFileKind().isEmpty());
}

TEST_F(SmartFolderItemTest, ABareShellPathFindsTheFile) {
    // The space and apostrophe force escaping, so Create has to undo shell quoting to find the
    // file.
    const FolderItem file = makeFile("a b's.txt");
    const SmartFolderItemXPNRef reference = SmartFolderItemXPN::Create(file.ShellPath());
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->GetFile(), file);
    EXPECT_EQ(reference->LocateAbsolutePath, file.NativePath());
    EXPECT_EQ(reference->LocateURLPath, file.URLPath());
    EXPECT_EQ(reference->LocateShellPath, file.ShellPath());
    // Relative data is written against the home folder with a leading tilde.
    EXPECT_EQ(reference->LocateRelativeData, "~/a b's.txt");
    EXPECT_EQ(reference->LocateUnknownData, "");
    EXPECT_TRUE(reference->GetXML().contains("<unknown_data></unknown_data>"));
}

TEST_F(SmartFolderItemTest, ABareTextLeadingNowhereIsKeptAsItIs) {
    // Neither text leads to an item, so it is stored whole as unknown data and every other locator
    // stays empty.
    for (const QString& text : {QString("no such thing"), fixture.home() + "/gone/file.txt"}) {
        const SmartFolderItemXPNRef reference = SmartFolderItemXPN::Create(text);
        ASSERT_NE(reference, nullptr);
        EXPECT_EQ(reference->LocateUnknownData, text);
        EXPECT_EQ(reference->LocateRelativeData, "");
        EXPECT_EQ(reference->LocateAbsolutePath, "");
        EXPECT_EQ(reference->LocateURLPath, "");
        EXPECT_EQ(reference->LocateShellPath, "");
        EXPECT_FALSE(reference->GetFileExists());
    }
    const SmartFolderItemXPNRef nowhere = SmartFolderItemXPN::Create(QString("no such thing"));
    // With no file and no backup name, both display name and kind are the word unknown. A set
    // BackupFileName then takes over the name.
    EXPECT_EQ(nowhere->GetFileDisplayName(), "unknown");
    EXPECT_EQ(nowhere->GetFileKind(), "unknown");
    nowhere->BackupFileName = "Old Name";
    EXPECT_EQ(nowhere->GetFileDisplayName(), "Old Name");
    // A path that leads to no item still names one.
    EXPECT_EQ(SmartFolderItemXPN::Create(fixture.home() + "/gone/file.txt")->GetFileDisplayName(),
              "file.txt");
}

TEST_F(SmartFolderItemTest, LocatorDataIsResolvedOnlyWhenTheSettingSaysSo) {
    const FolderItem file = makeFile("kept.txt");
    // The absolute path names a file that was never made, while the relative data leads to
    // kept.txt.
    const QString xml = xmlForm("~/kept.txt", fixture.home() + "/moved-away.txt");
    const PictureRef fallback = std::make_shared<const Picture>(8, 8, QImage::Format_ARGB32);

    const SmartFolderItemXPNRef unresolved = SmartFolderItemXPN::Create(xml);
    EXPECT_FALSE(unresolved->GetFileExists());
    // With no file found, the icon is the very fallback object passed in.
    EXPECT_EQ(unresolved->GetFileIcon(32, fallback), fallback);
    EXPECT_EQ(unresolved->GetFileDisplayName(), "moved-away.txt");

    // With this setting on, the relative data is followed and the absolute path is rewritten to
    // the file found.
    CorePreferences::SetPrefsValue("ResolveFileLocationsExtensively", true);
    const SmartFolderItemXPNRef resolved = SmartFolderItemXPN::Create(xml);
    EXPECT_EQ(resolved->GetFile(), file);
    EXPECT_EQ(resolved->LocateAbsolutePath, file.NativePath());
    EXPECT_NE(resolved->GetFileIcon(32, fallback), fallback);
}

TEST_F(SmartFolderItemTest, TheBoundFileWinsAndDuplicatesAreIndependent) {
    const FolderItem file = makeFile("bound.txt");
    const FolderItem other = makeFile("other.txt");
    const SmartFolderItemXPNRef reference = SmartFolderItemXPN::Create(file);
    // The locator strings are changed to another file, yet GetFile still returns the FolderItem
    // the reference was made from.
    reference->LocateAbsolutePath = other.NativePath();
    reference->LocateShellPath = other.ShellPath();
    EXPECT_EQ(reference->GetFile(), file);

    const SmartFolderItemXPNRef copy = reference->DuplicateMe();
    EXPECT_EQ(copy->GetFile(), file);
    EXPECT_EQ(copy->LocateRelativeData, reference->LocateRelativeData);
    // Rebinding the duplicate leaves the original's file and backup name untouched, so DuplicateMe
    // gives independent state.
    copy->UpdateFromFile(other);
    EXPECT_EQ(copy->GetFile(), other);
    EXPECT_EQ(reference->GetFile(), file);
    EXPECT_EQ(reference->BackupFileName, "bound.txt");
}

TEST_F(SmartFolderItemTest, TheReaderMakesReferencesFromElementValues) {
    const FolderItem file = makeFile("inside.txt");
    const QString xml = SmartFolderItemXPN::Create(file)->GetXML();
    const XMLData reader =
        XMLExtension::LoadXMLStr(QString("<doc empty=''><ref>%1</ref><path>%2</path><blank/></doc>")
                                     .arg(encoded(xml), encoded(file.NativePath())),
                                 false);
    // The fallback path need not exist; it only marks which answer came back.
    const FolderItem fallback(fixture.home() + "/fallback");
    const SmartFolderItemXPNRef defaultReference = SmartFolderItemXPN::Create(file);

    // An element holding an encoded XML reference and one holding a plain path both resolve to the
    // file.
    EXPECT_EQ(reader.GetFile("ref", fallback), file);
    EXPECT_EQ(reader.GetFile("path", fallback), file);
    EXPECT_EQ(reader.GetSmartFile("ref", nullptr)->GetFile(), file);
    // A missing element and an empty one both give the defaults passed in.
    EXPECT_EQ(reader.GetFile("missing", fallback), fallback);
    EXPECT_EQ(reader.GetFile("blank", fallback), fallback);
    EXPECT_EQ(reader.GetSmartFile("blank", defaultReference), defaultReference);
    // Found, but making no reference: nil, not the default.
    EXPECT_EQ(reader.GetSmartFile("@empty", defaultReference), nullptr);
    EXPECT_TRUE(reader.GetFile("@empty", fallback).IsNull());
}
