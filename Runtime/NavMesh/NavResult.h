#pragma once
// The status word every navigation operation returns: a failure, success or in-progress bit and
// a detail field in the low 24 bits.

#include <cstdint>

typedef uint32_t nmResult;

enum : uint32_t
{
    kNavFailure = 0x80000000u,
    kNavSuccess = 0x40000000u,
    kNavInProgress = 0x20000000u,
    kNavDetailMask = 0x00FFFFFFu,
    kNavOutOfMemory = 0x04u,
    kNavInvalidParam = 0x08u,
    kNavBufferTooSmall = 0x10u,
    kNavOutOfNodes = 0x20u,
    kNavPartialResult = 0x40u
};

inline bool NavFailed(nmResult r) { return static_cast<int32_t>(r) < 0; }
inline bool NavSucceeded(nmResult r) { return (r & kNavSuccess) != 0; }
inline bool NavInProgress(nmResult r) { return (r & kNavInProgress) != 0; }
inline nmResult NavDetail(nmResult r) { return r & kNavDetailMask; }
