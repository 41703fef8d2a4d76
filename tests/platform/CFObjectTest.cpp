#include "platform/cf/CFObjectMBS.h"

#include <gtest/gtest.h>

TEST(CFObjectMBS, DictionariesKeepOrderAndRemoveByNoValue) {
    CFObjectMBS d = NewCFMutableDictionaryMBS();
    d.SetValue("b", NewCFNumberMBSInteger(1));
    d.SetValue("a", NewCFNumberMBSInteger(2));
    d.SetValue("c", NewCFNumberMBSInteger(3));
    d.SetValue("b", NewCFNumberMBSInteger(4)); // keeps its place
    d.SetValue("a", CFObjectMBS());            // removes
    ASSERT_EQ(d.Count(), 2);
    EXPECT_EQ(d.KeyBytes(0), "b");
    EXPECT_EQ(d.Value(0).integerValue(), 4);
    EXPECT_EQ(d.Value("c").integerValue(), 3);
    EXPECT_TRUE(d.Value("A").IsNone()); // keys match with case
    EXPECT_FALSE(d.HasKey("a"));

    const CFObjectMBS copy = d;
    d.SetValue("c", NewCFStringMBS("changed"));
    EXPECT_EQ(copy.Value("c").integerValue(), 3); // copies do not share changes
}

TEST(CFObjectMBS, NumbersKeepTheirKind) {
    EXPECT_FALSE(NewCFNumberMBSInteger(3).isFloat());
    EXPECT_TRUE(NewCFNumberMBSDouble(3).isFloat());
    EXPECT_TRUE(NewCFNumberMBSSingle(1.5f).isFloat());
    EXPECT_EQ(NewCFNumberMBSSingle(1.5f).doubleValue(), 1.5);
    EXPECT_EQ(CFObjectMBS::FromInteger64(5000000000LL).int64Value(), 5000000000LL);
    EXPECT_EQ(CFObjectMBS::FromInteger64(0x100000005LL).integerValue(), 5);
    EXPECT_EQ(NewCFNumberMBSDouble(-7.9).integerValue(), -7);
    EXPECT_EQ(NewCFNumberMBSDouble(1e20).integerValue(), INT32_MAX);
    EXPECT_FALSE(NewCFNumberMBSInteger(1) == NewCFNumberMBSDouble(1));
    EXPECT_EQ(NewCFStringMBS("x").TypeDescription(), "CFString");
    EXPECT_EQ(CFObjectMBS().TypeDescription(), "CFNull");
}
