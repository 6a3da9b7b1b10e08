// The kit's host adapters: the memory stream's growth and bounded reads, the error stream's log
// entries, the controller manager's own allocator.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "Runtime/Dynamics/ErrorStream.h"
#include "Runtime/Dynamics/Kit/NxPhysicsSDK.h"
#include "Runtime/Dynamics/PhysicsKitAllocator.h"
#include "Runtime/Dynamics/MemoryStream.h"
#include "Runtime/Utilities/Log.h"
#include "Tests/Native/Support/LogCapture.h"

// Growth adds the larger of 4096 and twice the stored size to the old capacity, as the expected
// values show: 5000 bytes into an empty stream give 0 + 10000, and 8 bytes into 8 give 8 + 4096.
TEST(MemoryStream, StoresGrowByAPageOrTwiceTheStoreWhenTheyReachTheCapacity)
{
    struct Case
    {
        uint32_t reserved;
        uint32_t firstStore;
        uint32_t expectedCapacity;
    };
    const Case cases[] = {
        { 0, 1, 4096 },          // empty: a page
        { 0, 5000, 10000 },      // larger than a page: twice the store
        { 8, 4, 8 },             // below the capacity: in place
        { 8, 8, 8 + 4096 },      // exactly up to the capacity: grows (the test is strictly below)
    };
    for (const Case& c : cases)
    {
        MemoryStream stream(nullptr, c.reserved);
        std::vector<uint8_t> bytes(c.firstStore);
        // The pattern repeats only after 256 bytes, so a copy that is shifted or cut short does
        // not compare equal.
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<uint8_t>(i * 7);
        stream.storeBuffer(bytes.data(), c.firstStore);
        EXPECT_EQ(c.expectedCapacity, stream.GetCapacity()) << c.reserved << " + " << c.firstStore;
        // Fatal on failure, because the comparison below reads this many bytes from the stream's
        // buffer.
        ASSERT_EQ(c.firstStore, stream.GetWrittenSize());
        EXPECT_EQ(0, std::memcmp(bytes.data(), stream.GetBuffer(), bytes.size()));
    }
}

TEST(MemoryStream, TypedValuesRoundTripInNativeOrder)
{
    MemoryStream stream(nullptr, 0);
    stream.storeByte(0xAB).storeWord(0x1234).storeDword(0xDEADBEEF).storeFloat(1.5f).storeDouble(-2.25);
    EXPECT_EQ(1u + 2 + 4 + 4 + 8, stream.GetWrittenSize());
    // The word starts at offset 1, directly after the byte, so values are packed without padding.
    // It is copied out because that address is not aligned for a 16-bit read.
    uint16_t word;
    std::memcpy(&word, stream.GetBuffer() + 1, 2);
    EXPECT_EQ(0x1234, word);
    // Reading starts at the first byte without a rewind: the stream keeps its read position apart
    // from its write position.
    EXPECT_EQ(0xAB, stream.readByte());
    EXPECT_EQ(0x1234, stream.readWord());
    EXPECT_EQ(0xDEADBEEFu, stream.readDword());
    EXPECT_FLOAT_EQ(1.5f, stream.readFloat());
    EXPECT_DOUBLE_EQ(-2.25, stream.readDouble());
    // A write stream reads no further than what was written, not to its capacity.
    EXPECT_EQ(0u, stream.readDword());
    EXPECT_EQ(stream.GetWrittenSize(), stream.GetReadPosition());
}

TEST(MemoryStream, ShortReadsCopyNothingAndYieldZero)
{
    uint8_t memory[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };
    MemoryStream stream(memory, sizeof(memory));
    stream.readBuffer(memory, 5);  // to capacity - 3
    EXPECT_EQ(5u, stream.GetReadPosition());
    // Three bytes are left and four are wanted, so the result is 0 and the position stays at 5.
    // The byte read afterwards is therefore still the sixth.
    EXPECT_EQ(0u, stream.readDword());
    EXPECT_EQ(5u, stream.GetReadPosition());
    EXPECT_EQ(6, stream.readByte());
    // A length that would wrap the position around is refused, not wrapped.
    uint8_t target[4] = { 9, 9, 9, 9 };
    // In 32 bits, 6 + 4294967295 wraps to 5, which would pass a plain comparison with the capacity
    // of 8.
    stream.readBuffer(target, std::numeric_limits<uint32_t>::max());
    EXPECT_EQ(9, target[0]);
    EXPECT_EQ(6u, stream.GetReadPosition());
}

TEST(MemoryStream, AReadStreamThatGrowsOwnsTheCopyAndLeavesTheCallersMemory)
{
    uint8_t memory[4] = { 1, 2, 3, 4 };
    MemoryStream stream(memory, sizeof(memory));
    // Four bytes reach the capacity of 4 exactly, which already triggers growth. On a
    // little-endian machine the first stored byte is 4, so a write into the caller's array would
    // change its leading 1.
    stream.storeDword(0x01020304);
    EXPECT_NE(memory, stream.GetBuffer());
    EXPECT_EQ(4u + 4096, stream.GetCapacity());
    EXPECT_EQ(1, memory[0]);
}

TEST(ErrorStream, KitReportsBecomeLogEntriesExceptDebugWarnings)
{
    ErrorStream& stream = GetPhysicsErrorStream();
    LogCapture capture;
    // Code 206 is dropped, so the four calls leave three entries and the first of them comes from
    // the second call.
    stream.reportError(206, "debug warning", "kit.cpp", 10);
    stream.reportError(1, "invalid parameter", "kit.cpp", 11);
    EXPECT_EQ(0, stream.reportAssertViolation("assertion", "kit.cpp", 12));
    stream.print("plain");
    ASSERT_EQ(3u, capture.Count());
    EXPECT_EQ("invalid parameter", capture.Entries()[0].message);
    EXPECT_EQ(kLogModeError, capture.Entries()[0].mode);
    EXPECT_EQ("assertion", capture.Entries()[1].message);
    EXPECT_EQ(kLogModeAssert, capture.Entries()[1].mode);
    EXPECT_EQ("plain", capture.Entries()[2].message);
    EXPECT_EQ(kLogModeLog, capture.Entries()[2].mode);
}

TEST(ControllerManagerAllocator, AControllerManagerLivesOnItsOwnAllocatorOffThePhysicsLabel)
{
    // Taken before the manager exists, so an equal count afterwards shows that the manager took no
    // block from the physics allocator.
    const int64_t physicsBlocks = PhysicsKitAllocator::GetLiveBlockCount();
    ControllerManagerAllocator* allocator = new ControllerManagerAllocator();
    NxControllerManager* manager = NxCreateControllerManager(allocator);
    ASSERT_NE(nullptr, manager);
    EXPECT_EQ(allocator, manager->getAllocator());
    EXPECT_EQ(physicsBlocks, PhysicsKitAllocator::GetLiveBlockCount());
    void* grown = allocator->realloc(allocator->malloc(16), 4096);
    ASSERT_NE(nullptr, grown);
    allocator->free(grown);
    // The manager goes before its allocator, since it refers to that allocator for as long as it
    // lives.
    NxReleaseControllerManager(manager);
    delete allocator;
    EXPECT_EQ(nullptr, NxCreateControllerManager(nullptr));
}
