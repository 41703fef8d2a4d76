/*
 * Checks that the build date is one fixed moment and that each call returns a separate Date
 * object.
 */
#include "app/App.h"

#include <gtest/gtest.h>

TEST(App, BuildDateIsFixedAndNewOnEveryCall) {
    Date first = App::Instance().BuildDate();
    EXPECT_EQ(first.TotalSeconds(), 3411807763.0);
    EXPECT_EQ(first.SQLDateTime(), "2012-02-11 12:22:43");
    first.SetTotalSeconds(0);
    EXPECT_EQ(App::Instance().BuildDate().TotalSeconds(), 3411807763.0);
}
