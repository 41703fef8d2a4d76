#include "platform/IconFamily.h"
#include "support/FixtureApps.h"

#include <QImage>
#include <gtest/gtest.h>

using FixtureApps::iconFamily;
using FixtureApps::pngOfColour;

namespace {

int DecodedWidth(const QByteArray& png) {
    return QImage::fromData(png, "PNG").width();
}

} // namespace

TEST(IconFamily, ReadsThePngEntriesAndSkipsOthers) {
    const QByteArray small = pngOfColour(32, Qt::red), large = pngOfColour(128, Qt::blue);
    // A packed bitmap entry ("il32") between the two PNG entries.
    const IconFamily family =
        IconFamily::Read(iconFamily({{"icp5", small}, {"il32", QByteArray(40, 'x')}, {"ic07", large}}));
    ASSERT_EQ(family.Entries().size(), 2);
    EXPECT_EQ(family.Entries()[0].type, "icp5");
    EXPECT_EQ(family.Entries()[0].width, 32);
    EXPECT_EQ(family.Entries()[0].png, small);
    EXPECT_EQ(family.Entries()[1].type, "ic07");
    EXPECT_EQ(family.Entries()[1].height, 128);
}

TEST(IconFamily, ChoosesTheSmallestEntryThatIsLargeEnoughElseTheLargest) {
    const IconFamily family = IconFamily::Read(iconFamily({{"ic07", pngOfColour(128, Qt::blue)},
                                                           {"icp4", pngOfColour(16, Qt::red)},
                                                           {"icp6", pngOfColour(64, Qt::green)}}));
    const struct {
        int size, width;
    } cases[] = {{1, 16}, {16, 16}, {17, 64}, {32, 64}, {64, 64}, {65, 128}, {128, 128}, {512, 128}};
    for (const auto& c : cases)
        EXPECT_EQ(DecodedWidth(family.BestPng(c.size)), c.width) << "size " << c.size;
    EXPECT_TRUE(IconFamily().BestPng(32).isEmpty());
}

TEST(IconFamily, DamagedFilesGiveWhatCameBeforeTheDamage) {
    const QByteArray png = pngOfColour(32, Qt::red);
    const QByteArray whole = iconFamily({{"icp5", png}, {"ic07", pngOfColour(128, Qt::blue)}});
    // Not an icon family at all, or only its header.
    EXPECT_TRUE(IconFamily::Read("").Entries().isEmpty());
    EXPECT_TRUE(IconFamily::Read(QByteArray(png)).Entries().isEmpty());
    EXPECT_TRUE(IconFamily::Read(whole.left(8)).Entries().isEmpty());
    // Cut inside the second entry: the first stays.
    EXPECT_EQ(IconFamily::Read(whole.left(whole.size() - 10)).Entries().size(), 1);
    // An entry that claims more bytes than the file has, or fewer than its own header.
    QByteArray tooLong = whole;
    tooLong[8 + 4] = char(0x7f);
    EXPECT_TRUE(IconFamily::Read(tooLong).Entries().isEmpty());
    QByteArray tooShort = whole;
    tooShort.replace(8 + 4, 4, QByteArray("\0\0\0\4", 4));
    EXPECT_TRUE(IconFamily::Read(tooShort).Entries().isEmpty());
    // A PNG entry cut before its size is skipped.
    EXPECT_TRUE(IconFamily::Read(iconFamily({{"icp5", png.left(20)}})).Entries().isEmpty());
}
