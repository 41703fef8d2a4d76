/*
 * Checks the GlobalMethods helpers and the version and bundle-folder accessors of the App
 * singleton. Tests that read files build a throwaway bundle in a QTemporaryDir, or use FixtureRoot
 * for a fixture system tree, and point App::Instance() at it with SetBundleFolder. The bundle
 * folder lives in a process-wide singleton, so each such test sets it back to an empty string and
 * later tests see no bundle. DialogResponder records message boxes and opened URLs instead of
 * showing them, so the tests can check headers, descriptions, modality and the exact URL handed
 * on.
 */
#include "core/GlobalMethods.h"
#include "app/App.h"
#include "platform/AppVersion.h"
#include "support/DialogResponder.h"
#include "support/FixtureRoot.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

// The table fixes how CBool reads a Variant. It gives false only for a null or empty string, for
// the words false, no and off in any letter case, and for text or numbers equal to zero once
// surrounding spaces are dropped (" 0 ", "-0", "0.0"). Any other text, even "nope", a lone space
// or "0x0", counts as true.
TEST(GlobalMethods, CBoolReadsTheValueAsText) {
    struct Case {
        Variant value;
        bool expected;
    } cases[] = {
        {QString(), false}, {"", false},   {"false", false}, {"FALSE", false}, {"No", false},
        {"oFF", false},     {"0", false},  {"0.0", false},   {"-0", false},    {" 0 ", false},
        {0, false},         {0.0, false},  {false, false},   {true, true},     {1, true},
        {-1, true},         {0.001, true}, {"true", true},   {"yes", true},    {"banana", true},
        {"nope", true},     {"0x0", true}, {" ", true},      {"on", true},
    };
    // The streamed text names the failing case, since the table carries no labels of its own.
    for (const Case& c : cases)
        EXPECT_EQ(GlobalMethods::CBool(c.value), c.expected) << c.value.toString().toStdString();
}

TEST(GlobalMethods, IsAtLeastOSComparesWithTheSystemVersion) {
    FixtureRoot fixture;
    // The expectations pin an ordered comparison against the fixture's stored version: it is at or
    // above the first two values and below the third.
    EXPECT_TRUE(GlobalMethods::IsAtLeastOS(0x1040));
    EXPECT_TRUE(GlobalMethods::IsAtLeastOS(0x1068));
    EXPECT_FALSE(GlobalMethods::IsAtLeastOS(0x1070));
    // Without the version file nothing can be read, and even the lowest value is then reported as
    // not reached.
    QFile::remove(fixture.path("/System/Library/CoreServices/SystemVersion.plist"));
    EXPECT_FALSE(GlobalMethods::IsAtLeastOS(0x1000));
}

TEST(GlobalMethods, SupportedFromTigerOnAndWhenTheVersionCanBeRead) {
    FixtureRoot fixture;
    // Each pass rewrites the fixture's product version. A two-part version counts like its .0
    // form, and text that does not parse as a version gives unsupported rather than an error.
    for (const auto& [version, supported] : {std::pair{"10.4.0", true},
                                             {"10.4", true},
                                             {"10.3.9", false},
                                             {"10.7.5", true},
                                             {"garbage", false}}) {
        fixture.setProductVersion(version);
        EXPECT_EQ(GlobalMethods::IsSupportedOnOS(), supported) << version;
    }
}

TEST(GlobalMethods, StringToIntegerReadsAtMostFourBytesBigEndian) {
    // The first four bytes become one 32-bit value, first byte highest: "chrp" is 0x63 0x68 0x72
    // 0x70, which is 1667789424. Anything after the fourth byte is ignored.
    EXPECT_EQ(GlobalMethods::StringToIntegerXPN("chrp"), 1667789424);
    EXPECT_EQ(GlobalMethods::StringToIntegerXPN("chrp and more"), 0x63687270);
    // Short text is padded with zero bytes on the right: "ab" gives 0x61, 0x62, 0, 0.
    EXPECT_EQ(GlobalMethods::StringToIntegerXPN("ab"), 0x61620000);
    EXPECT_EQ(GlobalMethods::StringToIntegerXPN(""), 0);
    // The bytes are the text's UTF-8 form; a high first byte gives a negative number.
    EXPECT_EQ(GlobalMethods::StringToIntegerXPN(QString::fromUtf8("\u00e9\u00e9")), int32_t(0xC3A9C3A9));
}

TEST(GlobalMethods, BundleNameFromInfoPlistElseTheProductName) {
    QTemporaryDir bundle;
    QDir().mkpath(bundle.path() + "/Contents");
    // GetBundleName reads Contents/Info.plist below the folder set here, so each call after info()
    // sees the rewritten file.
    App::Instance().SetBundleFolder(bundle.path());
    auto info = [&](const QByteArray& entries) {
        QFile file(bundle.path() + "/Contents/Info.plist");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>" + entries + "</dict></plist>\n");
    };
    info("<key>CFBundleName</key><string>Renamed</string>");
    EXPECT_EQ(GlobalMethods::GetBundleName(), "Renamed");
    // A present but empty CFBundleName is returned as it is. Only a missing key or a missing file
    // falls back to the product name.
    info("<key>CFBundleName</key><string></string>");
    EXPECT_EQ(GlobalMethods::GetBundleName(), "");
    info("");
    EXPECT_EQ(GlobalMethods::GetBundleName(), "Vantor Reri");
    App::Instance().SetBundleFolder(bundle.path() + "/missing");
    EXPECT_EQ(GlobalMethods::GetBundleName(), "Vantor Reri");
    // Clears the singleton's bundle folder so later tests run without a bundle.
    App::Instance().SetBundleFolder(QString());
}

TEST(GlobalMethods, ReleaseNotesOpenInTheViewerOrAreReportedMissing) {
    DialogResponder dialogs;
    QTemporaryDir bundle;
    QDir().mkpath(bundle.path() + "/Contents/Resources/HTML");
    App::Instance().SetBundleFolder(bundle.path());
    // The HTML folder exists but holds no releasenotes.html, so one not-found message appears and
    // no URL is opened.
    GlobalMethods::ShowReleaseNotes();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header, "Failed to locate the release notes for this product.");
    EXPECT_EQ(dialogs.shown[0].description, "Please redownload and install this application. If the problem "
                                            "persists, please contact Tarvel Software.");
    EXPECT_TRUE(dialogs.urls.isEmpty());

    const QString notes = bundle.path() + "/Contents/Resources/HTML/releasenotes.html";
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Once the file exists, its file URL is handed on for opening. An empty file is enough.
    GlobalMethods::ShowReleaseNotes();
    EXPECT_EQ(dialogs.urls, QStringList{QUrl::fromLocalFile(notes).toString()});
    App::Instance().SetBundleFolder(QString());
}

// On a desktop without a program that opens files, Help > Release Notes says
// that the notes could not be opened, and where they are.
TEST(GlobalMethods, ReleaseNotesThatNothingCanOpenAreReported) {
    DialogResponder dialogs;
    // Makes the responder report that nothing accepted the URL, which drives the second failure
    // path.
    dialogs.opensURLs = false;
    QTemporaryDir bundle;
    const QString notes = bundle.path() + "/Contents/Resources/HTML/releasenotes.html";
    QDir().mkpath(QFileInfo(notes).path());
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    App::Instance().SetBundleFolder(bundle.path());
    GlobalMethods::ShowReleaseNotes();
    // Reset before the assertions, so a failing ASSERT_EQ below cannot leave the singleton
    // pointing at a folder the temporary directory deletes.
    App::Instance().SetBundleFolder(QString());
    EXPECT_EQ(dialogs.urls, QStringList{QUrl::fromLocalFile(notes).toString()});
    // The open is tried first, then the modal message names the full path of the notes.
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].header, "The file could not be opened.");
    EXPECT_EQ(dialogs.shown[0].description, "No program on this system could open \"" + notes + "\".");
    EXPECT_TRUE(dialogs.shown[0].modal);
}

// The bundle the build makes ships the notes of this very version.
TEST(GlobalMethods, TheBuiltBundleShipsTheReleaseNotesOfThisVersion) {
    DialogResponder dialogs;
    App::Instance().SetBundleFolder(VANTOR_TEST_BUNDLE_DIR);
    GlobalMethods::ShowReleaseNotes();
    App::Instance().SetBundleFolder(QString());
    // No message appears and exactly one URL is offered.
    EXPECT_TRUE(dialogs.shown.isEmpty());
    ASSERT_EQ(dialogs.urls.size(), 1);
    // The offered URL is turned back into a local path and read, so the checks cover the file
    // actually offered, not just its name.
    QFile notes(QUrl(dialogs.urls[0]).toLocalFile());
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(notes.readAll());
    EXPECT_TRUE(
        text.contains(QString("<h2>Version %1.%2</h2>").arg(AppVersion::Major).arg(AppVersion::Minor)));
    EXPECT_TRUE(text.contains("<title>Vantor Reri Release Notes</title>"));
}

TEST(GlobalMethods, SelectionColoursComeFromTheThemeBrushes) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0x12, 0x34, 0x56));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xab, 0xcd, 0xef));
    palette.setColor(QPalette::Active, QPalette::AlternateBase, QColor(0xed, 0xf3, 0xfe));
    // Taken before setPalette, so it holds the application's original palette for restoring at the
    // end.
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(palette);
    // The highlight colours are copied from the current palette into static fields, so this must
    // run after setPalette.
    GlobalMethods::StandardInitialize_LoadColors();
    EXPECT_EQ(GlobalMethods::DarkHighlightColor, QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(GlobalMethods::InactiveHighlightColor, QColor(0xab, 0xcd, 0xef));
    // Id 57 yields the active AlternateBase colour, while an id the mapping does not know, 1234,
    // yields the fallback given.
    EXPECT_EQ(GlobalMethods::GetThemeBrushColor(57, Qt::red), QColor(0xed, 0xf3, 0xfe));
    EXPECT_EQ(GlobalMethods::GetThemeBrushColor(1234, Qt::red), QColor(Qt::red));
    QApplication::setPalette(saved);
}

TEST(GlobalMethods, MsgBoxSplitsHeaderAndDescription) {
    DialogResponder dialogs;
    // Text before the first blank line becomes the header and the rest the description, with CR
    // and CRLF line ends turned into newlines. Text without a blank line gets an empty
    // description. Here true, true gives a modal box and false, false a modeless one.
    GlobalMethods::MsgBoxXPN("Header line\r\n\r\nThe description's text.\rSecond line.", true, true);
    GlobalMethods::MsgBoxXPN("Only a header", false, false);
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].header, "Header line");
    EXPECT_EQ(dialogs.shown[0].description, "The description\"s text.\nSecond line.");
    EXPECT_TRUE(dialogs.shown[0].modal);
    EXPECT_EQ(dialogs.shown[1].header, "Only a header");
    EXPECT_EQ(dialogs.shown[1].description, "");
    EXPECT_FALSE(dialogs.shown[1].modal);
}

TEST(GlobalMethods, TextHeightGrowsWithWrapping) {
    // Empty text still measures one line, and a single word that fits in 200 pixels gives the same
    // height.
    const int one = GlobalMethods::GetGraphicsTextHeight("", 200, "Helvetica", 13, false);
    EXPECT_GT(one, 0);
    EXPECT_EQ(GlobalMethods::GetGraphicsTextHeight("LINE", 200, "Helvetica", 13, false), one);
    const QString longText = QString("word ").repeated(60);
    // Sixty words in 100 pixels, with the last argument true, need more than three single-line
    // heights.
    EXPECT_GT(GlobalMethods::GetGraphicsTextHeight(longText, 100, "Helvetica", 13, true), 3 * one);
}

// ShortVersion joins the major, minor and bug numbers with dots.
TEST(App, VersionAndBundle) {
    EXPECT_EQ(App::Instance().ShortVersion(), QString("%1.%2.%3")
                                                  .arg(App::Instance().MajorVersion())
                                                  .arg(App::Instance().MinorVersion())
                                                  .arg(App::Instance().BugVersion()));
    // Test programs do not run from a bundle.
    EXPECT_EQ(App::Instance().BundleFolder(), "");
    App::Instance().SetBundleFolder(VANTOR_TEST_BUNDLE_DIR);
    EXPECT_EQ(App::Instance().BundleFolder(), VANTOR_TEST_BUNDLE_DIR);
    // An empty value clears the folder again for later tests.
    App::Instance().SetBundleFolder({});
}
