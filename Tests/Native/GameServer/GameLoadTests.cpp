// Two hundred clients at once over loopback for a bounded time, in pairs fighting room battles:
// town requests, whispers and relayed battle events, with nothing lost, misrouted or refused and
// the memory flat. The minute-long run is the benchmark's.
#include <gtest/gtest.h>

#include <cstdio>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tests/Native/GameServer/MixedLoad.h"

TEST(GameLoad, TwoHundredClientsLoseAndMisrouteNothing)
{
    TempFolder folder;
    MixedLoad load(folder.Path() + "/world.db", SampleTablesFolder(), 200);
    std::string error;
    ASSERT_TRUE(load.Prepare(error)) << error;
    // The first seconds warm the server and the clients' threads up; the rest must not grow the memory.
    MixedLoadReport warm = load.Run(3s);
    MixedLoadReport report = load.Run(7s);
    std::printf("mixed load: %lld town requests, %lld relayed events, %lld whispers; p50 %.2f ms, p99 %.2f ms; "
                "memory %ld KiB after the warm-up, %ld KiB at the end\n",
                static_cast<long long>(report.requests), static_cast<long long>(report.relayed),
                static_cast<long long>(report.whispers), report.p50Ms, report.p99Ms, warm.memoryAfterKib,
                report.memoryAfterKib);
    EXPECT_EQ(report.errors, 0) << report.firstError;
    EXPECT_EQ(report.lost, 0);
    EXPECT_EQ(report.misrouted, 0);
    EXPECT_GT(report.requests, 200);
    EXPECT_GT(report.whispers, 0);
    EXPECT_LT(report.memoryAfterKib - warm.memoryAfterKib, 8 * 1024);
}
