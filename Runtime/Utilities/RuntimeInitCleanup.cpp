/*
 * Keeps start and clean-up functions in two parallel arrays under one count, so a pair has the
 * same index in both. Nothing here locks, so registrations must not overlap.
 */
#include "Runtime/Utilities/RuntimeInitCleanup.h"

#include "Runtime/Utilities/Log.h"

namespace
{
// Zero-initialised before any static initialiser runs.
RuntimeCallback s_StartFunctions[kMaxRuntimeInitCleanupPairs];
RuntimeCallback s_CleanupFunctions[kMaxRuntimeInitCleanupPairs];
int s_PairCount;
}

int RegisterRuntimeInitCleanup(int token, RuntimeCallback start, RuntimeCallback cleanup)
{
    ERROR_RETURN_IF(s_PairCount >= kMaxRuntimeInitCleanupPairs,
                    "RegisterRuntimeInitCleanup: too many start-up and clean-up pairs", token);
    s_StartFunctions[s_PairCount] = start;
    s_CleanupFunctions[s_PairCount] = cleanup;
    ++s_PairCount;
    return token;
}

void RunRuntimeInitCallbacks()
{
    // The count is read anew after each call.
    for (int i = 0; i < s_PairCount; ++i)
        if (s_StartFunctions[i] != nullptr)
            s_StartFunctions[i]();
}

void RunRuntimeCleanupCallbacks()
{
    // The count is not lowered, so a second call would run the same functions again.
    for (int i = s_PairCount - 1; i >= 0; --i)
        if (s_CleanupFunctions[i] != nullptr)
            s_CleanupFunctions[i]();
}
