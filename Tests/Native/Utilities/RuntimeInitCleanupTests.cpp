#include <gtest/gtest.h>

#include <string>

#include "Runtime/Utilities/RuntimeInitCleanup.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
std::string s_Calls;
void StartA() { s_Calls += "+A"; }
void CleanupA() { s_Calls += "-A"; }
void CleanupB() { s_Calls += "-B"; }
void StartC() { s_Calls += "+C"; }
void CleanupC() { s_Calls += "-C"; }

// Registered from static initialisers, as engine sources do; B has no start function.
REGISTER_RUNTIME_INIT_CLEANUP(TestA, StartA, CleanupA);
REGISTER_RUNTIME_INIT_CLEANUP(TestB, nullptr, CleanupB);
REGISTER_RUNTIME_INIT_CLEANUP(TestC, StartC, CleanupC);

}

TEST(RuntimeInitCleanupTest, StartInOrderCleanupInReverseAndOverflowRefused)
{
    s_Calls.clear();
    RunRuntimeInitCallbacks();
    EXPECT_EQ("+A+C", s_Calls);
    s_Calls.clear();
    RunRuntimeCleanupCallbacks();
    EXPECT_EQ("-C-B-A", s_Calls);

    // The refusals are this test's expected errors: the capture keeps them off the console.
    LogCapture log;
    for (int i = 0; i < kMaxRuntimeInitCleanupPairs; ++i)
        EXPECT_EQ(i, RegisterRuntimeInitCleanup(i, nullptr, nullptr));
    EXPECT_GT(log.CountContaining("RegisterRuntimeInitCleanup: too many start-up and clean-up pairs"), 0u);
    // The tables are intact: our pairs still run, once each.
    s_Calls.clear();
    RunRuntimeCleanupCallbacks();
    EXPECT_EQ("-C-B-A", s_Calls);
}
