#include "core/GlobalMethods.h"
#include "app/App.h"
#include "support/DialogResponder.h"
#include "support/FixtureRoot.h"

#include <gtest/gtest.h>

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
    for (const Case& c : cases)
        EXPECT_EQ(GlobalMethods::CBool(c.value), c.expected) << c.value.toString().toStdString();
}

TEST(GlobalMethods, IsAtLeastOSComparesWithTheSystemVersion) {
    FixtureRoot fixture;
    EXPECT_TRUE(GlobalMethods::IsAtLeastOS(0x1040));
    EXPECT_TRUE(GlobalMethods::IsAtLeastOS(0x1068));
    EXPECT_FALSE(GlobalMethods::IsAtLeastOS(0x1070));
    QFile::remove(fixture.path("/System/Library/CoreServices/SystemVersion.plist"));
    EXPECT_FALSE(GlobalMethods::IsAtLeastOS(0x1000));
}

TEST(GlobalMethods, MsgBoxSplitsHeaderAndDescription) {
    DialogResponder dialogs;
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
    const int one = GlobalMethods::GetGraphicsTextHeight("", 200, "Helvetica", 13, false);
    EXPECT_GT(one, 0);
    EXPECT_EQ(GlobalMethods::GetGraphicsTextHeight("LINE", 200, "Helvetica", 13, false), one);
    const QString longText = QString("word ").repeated(60);
    EXPECT_GT(GlobalMethods::GetGraphicsTextHeight(longText, 100, "Helvetica", 13, true), 3 * one);
}

TEST(App, VersionAndBundle) {
    EXPECT_EQ(App::Instance().ShortVersion(), QString("%1.%2.%3")
                                                  .arg(App::Instance().MajorVersion())
                                                  .arg(App::Instance().MinorVersion())
                                                  .arg(App::Instance().BugVersion()));
    // Test programs do not run from a bundle.
    EXPECT_EQ(App::Instance().BundleFolder(), "");
    App::Instance().SetBundleFolder(VANTOR_TEST_BUNDLE_DIR);
    EXPECT_EQ(App::Instance().BundleFolder(), VANTOR_TEST_BUNDLE_DIR);
    App::Instance().SetBundleFolder({});
}
