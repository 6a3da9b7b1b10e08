// Reads arbitrary bytes as a muscle clip (into chained storage reserved from its first word, as a
// clip reads it) and as a compressed rotation curve, which is then rebuilt and evaluated.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Runtime/Animation/CompressedAnimationCurve.h"
#include "Runtime/Animation/Lathrik/ClipMuscleConstant.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Utilities/Log.h"

namespace
{
bool DropLogEntry(const char*, const char*, int, int) { return false; }
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Set once here, because libFuzzer calls this function a single time, before the first input.
    SetLogEntryHook(DropLogEntry);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    dynamic_array<uint8_t> data(kMemTempOverflow);
    data.assign(bytes, bytes + size);

    {
        // An input under four bytes leaves the stored size at 0. Otherwise memcpy takes it in the
        // host's byte order with no alignment needed: on a little-endian machine 00 10 00 00 gives
        // 4096.
        uint32_t storedSize = 0;
        if (size >= 4)
            std::memcpy(&storedSize, bytes, 4);
        lathrik::memory::ChainedAllocator storage(4096);
        // Reserved before the constant is created from this storage. The size comes from the input
        // itself and may claim anything, so the real length is passed beside it.
        storage.Reserve(lathrik::MuscleClipReservation(storedSize, size));
        MemoryCacheReader reader(data);
        ReadStreamTransfer transfer;
        transfer.SetReader(reader, 0, size);
        if (lathrik::ClipMuscleConstant* constant = lathrik::CreateClipMuscleConstant(storage))
            constant->TransferRead(transfer, storage);
        transfer.Finish();
    }
    {
        // The second reading starts again at offset 0 with its own reader, so the same bytes serve
        // both formats.
        CompressedAnimationCurve compressed;
        MemoryCacheReader reader(data);
        ReadStreamTransfer transfer;
        transfer.SetReader(reader, 0, size);
        transfer.Transfer(compressed, "curve");
        transfer.Finish();
        QuaternionCurve curve;
        // The curve is sampled only when the rebuild reports success, once at an early time and
        // once at a very late one.
        if (DecompressRotationCurve(compressed, curve))
        {
            curve.curve.SampleClamped(0.25f);
            curve.curve.SampleClamped(1e6f);
        }
    }
    return 0;
}
