#pragma once

#include <cstddef>

// Makes thread starts fail for real: bounds the process's address space to what it maps now plus
// the room (less than a thread's default stack of 8 MiB), so that no new thread's stack can be
// mapped. Meant for a death test's child process. False when the mapped size cannot be read.
bool BoundAddressSpaceToCurrentUse(size_t room = 65536);
// Lifts the bound again, for the child's checks that need memory.
void LiftAddressSpaceBound();

// A sanitized process reserves shadow memory and cannot run under such a bound.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TARNU_SKIP_WITHOUT_ADDRESS_SPACE_BOUND() GTEST_SKIP() << "a sanitized process cannot run under a bound on its address space"
#else
#define TARNU_SKIP_WITHOUT_ADDRESS_SPACE_BOUND() (void)0
#endif
