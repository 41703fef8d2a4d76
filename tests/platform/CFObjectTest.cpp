/*
 * Tests CFObjectMBS values: mutable dictionaries that keep insertion order, match keys by case and
 * give copies that do not share changes; numbers that remember whether they are integer or
 * floating; and a large dictionary checked through random changes against a plain vector of
 * entries.
 */
#include "platform/cf/CFObjectMBS.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

TEST(CFObjectMBS, DictionariesKeepOrderAndRemoveByNoValue) {
    CFObjectMBS d = NewCFMutableDictionaryMBS();
    d.SetValue("b", NewCFNumberMBSInteger(1));
    d.SetValue("a", NewCFNumberMBSInteger(2));
    d.SetValue("c", NewCFNumberMBSInteger(3));
    d.SetValue("b", NewCFNumberMBSInteger(4)); // keeps its place
    d.SetValue("a", CFObjectMBS());            // removes
    ASSERT_EQ(d.Count(), 2);
    // b keeps index 0 because setting an existing key leaves it where it was first added, and
    // removing a moves c up to index 1.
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
    // Read as an integer, a 64-bit value keeps only its low 32 bits, so 0x100000005 gives 5.
    EXPECT_EQ(CFObjectMBS::FromInteger64(0x100000005LL).integerValue(), 5);
    // Doubles convert toward zero, so -7.9 gives -7, while 1e20 is clamped to INT32_MAX.
    EXPECT_EQ(NewCFNumberMBSDouble(-7.9).integerValue(), -7);
    EXPECT_EQ(NewCFNumberMBSDouble(1e20).integerValue(), INT32_MAX);
    // Equality compares the kind too, so integer 1 and double 1 differ.
    EXPECT_FALSE(NewCFNumberMBSInteger(1) == NewCFNumberMBSDouble(1));
    EXPECT_EQ(NewCFStringMBS("x").TypeDescription(), "CFString");
    EXPECT_EQ(CFObjectMBS().TypeDescription(), "CFNull");
}

TEST(CFObjectMBS, LargeDictionariesFindEveryKeyThroughChanges) {
    // Against a plain list of entries, through growth, replacement, removal
    // down to a few keys and back, room made ahead, and copies.
    CFObjectMBS d = NewCFMutableDictionaryMBS();
    std::vector<std::pair<QByteArray, int>> model;
    // The fixed seed 7 makes the same sequence of changes happen on every run.
    std::mt19937 random(7);
    const auto check = [&](const CFObjectMBS& dictionary) {
        ASSERT_EQ(dictionary.Count(), int(model.size()));
        for (size_t i = 0; i < model.size(); ++i) {
            // Key order must match the model, where new keys are appended and removed keys drop
            // out.
            ASSERT_EQ(dictionary.KeyBytes(int(i)), model[i].first);
            ASSERT_EQ(dictionary.Value(model[i].first).integerValue(), model[i].second);
        }
        EXPECT_FALSE(dictionary.HasKey("absent"));
    };
    d.Reserve(40);
    for (int step = 0; step < 3000; ++step) {
        const QByteArray key = "k" + QByteArray::number(int(random() % 300));
        const auto found =
            std::find_if(model.begin(), model.end(), [&](const auto& e) { return e.first == key; });
        // Mostly additions until 300 keys, then mostly removals down to a few.
        const bool remove = random() % 100 < (step < 1500 ? 20 : 80);
        if (remove) {
            d.SetValue(key, CFObjectMBS());
            if (found != model.end())
                model.erase(found);
        } else {
            d.SetValue(key, NewCFNumberMBSInteger(step));
            if (found != model.end())
                found->second = step;
            else
                model.emplace_back(key, step);
        }
        if (step % 100 == 0) {
            check(d);
            const CFObjectMBS copy = d;
            // Adding and removing a key on d must leave the copy taken just before unchanged, with
            // every key still found.
            d.SetValue("absent", NewCFBooleanMBS(true));
            d.SetValue("absent", CFObjectMBS());
            check(copy);
        }
    }
    check(d);
}
