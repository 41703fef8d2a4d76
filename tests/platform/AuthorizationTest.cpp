#include "platform/Authorization.h"
#include "support/Children.h"
#include "support/EventWait.h"
#include "support/FixtureRoot.h"

#include <gtest/gtest.h>

TEST(Authorization, AToolLeftBehindRunsToItsEndAndIsReaped) {
    FixtureRoot fixture;
    fixture.addElevationHelper(FixtureRoot::Elevation::Grant);
    // More output than a pipe holds, written after the stream is gone.
    fixture.addTool("/usr/bin/find",
                    {"first\n", "", 0, "sleep 0.2; head -c 300000 /dev/zero; echo > \"$0.done\""});
    for (bool closeFirst : {true, false}) {
        QFile::remove(fixture.path("/usr/bin/find.done"));
        auto auth = std::make_unique<Authorization>();
        ASSERT_TRUE(auth->NewAuthorization());
        auth->SimpleAuthorize();
        ASSERT_TRUE(auth->Authorized());
        auth->Execute("/usr/bin/find", {"/"});
        ASSERT_EQ(auth->LastError(), 0);
        auth->MakeStreamAsyncron();
        if (closeFirst) {
            auth->CloseStream();
            EXPECT_TRUE(auth->EOFStream());
            EXPECT_EQ(auth->ReadStream(1024), "");
        }
        auth.reset();
        EXPECT_TRUE(RunEventsUntil([] { return Children::All().isEmpty(); }));
        EXPECT_TRUE(QFile::exists(fixture.path("/usr/bin/find.done")));
    }
}

TEST(Authorization, ReadsUntilTheEndAndReportsTheExitStatus) {
    FixtureRoot fixture;
    fixture.addElevationHelper(FixtureRoot::Elevation::Grant);
    fixture.addTool("/usr/bin/find", {"out\n", "err\n", 3, {}});
    Authorization auth;
    ASSERT_TRUE(auth.NewAuthorization());
    auth.SimpleAuthorize();
    auth.Execute("/usr/bin/find", {});
    QByteArray output;
    while (!auth.EOFStream())
        output += auth.ReadStream(2);
    EXPECT_EQ(output, "out\nerr\n");
    EXPECT_EQ(auth.LastError(), 3);
    EXPECT_EQ(auth.Wait(), 0);
    EXPECT_EQ(auth.LastError(), 3);
    EXPECT_TRUE(Children::All().isEmpty());
}
