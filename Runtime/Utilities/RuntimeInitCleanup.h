#pragma once
// Start-up and clean-up pairs registered by engine sources from their static initialisers: the
// start functions run at runtime start in registration order, the clean-up functions at runtime
// clean-up in reverse order.

typedef void (*RuntimeCallback)();

const int kMaxRuntimeInitCleanupPairs = 40;

// Appends the pair (either may be null) and returns the token unchanged. A registration beyond
// kMaxRuntimeInitCleanupPairs is refused with a log entry.
int RegisterRuntimeInitCleanup(int token, RuntimeCallback start, RuntimeCallback cleanup);
void RunRuntimeInitCallbacks();
void RunRuntimeCleanupCallbacks();

// Registers a pair from a static initialiser at namespace scope.
#define REGISTER_RUNTIME_INIT_CLEANUP(name, start, cleanup) \
    static int name##_RuntimeRegistration = RegisterRuntimeInitCleanup(0, (start), (cleanup))
