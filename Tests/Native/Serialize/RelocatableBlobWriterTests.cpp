/*
 * Drives the blob writer by hand through its protocol and compares the resulting bytes. A block is
 * pushed with its size and alignment, filled and popped; a pointer field is written before the
 * block it points at, and its record is handed to ReuseIdenticalData once that block is popped.
 * The stored pointer is the distance from the field itself to its target, which the expected bytes
 * spell out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Serialize/Blobification/RelocatableBlobWriter.h"

namespace
{
typedef std::vector<uint8_t> Bytes;

Bytes Contents(const dynamic_array<uint8_t>& blob) { return Bytes(blob.begin(), blob.end()); }

// Root { pointer } -> uint32 value, following the writing protocol.
Bytes RootPointingAtValue(int target, uint32_t options, uint32_t value)
{
    dynamic_array<uint8_t> blob;
    RelocatableBlobWriter writer(blob, options, target);
    EXPECT_TRUE(writer.NextStructOpensBlock());
    writer.PushDataBlock(writer.PointerFieldSize(), nullptr, 4);
    writer.VisitStruct(nullptr, "Root");
    // Filled by WriteOffsetPointer and needed again after the inner block is popped, so it must
    // outlive that block.
    BlobPointerRecord record;
    writer.WriteOffsetPointer(true, &record, 4);
    EXPECT_TRUE(writer.NextStructOpensBlock());
    writer.PushDataBlock(4, &value, 4);
    writer.WriteUInt32(value);
    writer.PopDataBlock();
    writer.ReuseIdenticalData(record, 4);
    writer.PopDataBlock();
    return Contents(blob);
}
}

TEST(RelocatableBlobWriter, PointerWidthsAndByteOrders)
{
    // With an 8-byte pointer at 0 the value starts at 8, so the stored offset is 8; with a 4-byte
    // pointer, as for target 9, it is 4.
    EXPECT_EQ(RootPointingAtValue(kBlobNativeTarget, 0, 0x11223344),
              (Bytes{8, 0, 0, 0, 0, 0, 0, 0, 0x44, 0x33, 0x22, 0x11}));
    // Swapping reverses both the offset and the value.
    EXPECT_EQ(RootPointingAtValue(19, kBlobSwapEndianess, 0x11223344),
              (Bytes{0, 0, 0, 0, 0, 0, 0, 8, 0x11, 0x22, 0x33, 0x44}));
    EXPECT_EQ(RootPointingAtValue(24, 0, 7), (Bytes{8, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0}));
    EXPECT_EQ(RootPointingAtValue(9, kBlobSwapEndianess, 7), (Bytes{0, 0, 0, 4, 0, 0, 0, 7}));
    EXPECT_EQ(RootPointingAtValue(9, 0, 7), (Bytes{4, 0, 0, 0, 7, 0, 0, 0}));
}

TEST(RelocatableBlobWriter, NullPointersAndAlignedBlocks)
{
    dynamic_array<uint8_t> blob;
    RelocatableBlobWriter writer(blob, 0, kBlobNativeTarget);
    writer.PushDataBlock(20, nullptr, 4);
    writer.WriteUInt32(0xFFFFFFFF);
    BlobPointerRecord record;
    writer.WriteOffsetPointer(false, &record, 4);
    // A null pointer announces no target block, and its record is marked so that
    // ReuseIdenticalData below leaves the blob alone.
    EXPECT_FALSE(writer.NextStructOpensBlock());
    EXPECT_EQ(record.fieldPosition, kBlobNullPointerRecord);
    EXPECT_EQ(record.targetPosition, kBlobNullPointerRecord);
    EXPECT_EQ(record.blobSizeBeforeTarget, kBlobNullPointerRecord);
    writer.SetReuseIdenticalData(true);
    writer.ReuseIdenticalData(record, 4);
    EXPECT_EQ(blob.size(), 20u);

    // A block aligned to 16 after 20 bytes starts at 32; the gap is zero.
    writer.PushDataBlock(4, nullptr, 16);
    writer.WriteUInt32(0xABCDEF01);
    writer.PopDataBlock();
    writer.PopDataBlock();
    Bytes expected(36, 0);
    expected[0] = expected[1] = expected[2] = expected[3] = 0xFF;
    expected[32] = 0x01, expected[33] = 0xEF, expected[34] = 0xCD, expected[35] = 0xAB;
    EXPECT_EQ(Contents(blob), expected);
}

TEST(RelocatableBlobWriter, IdenticalArraysCollapseOntoTheFirstCopy)
{
    const uint32_t array[4] = {1, 2, 3, 4};
    for (bool reuse : {false, true})
    {
        dynamic_array<uint8_t> blob;
        RelocatableBlobWriter writer(blob, 0, kBlobNativeTarget);
        writer.SetReuseIdenticalData(reuse);
        // Two 8-byte fields fill 16 bytes, so the first array starts at 16 without a gap.
        writer.PushDataBlock(2 * writer.PointerFieldSize(), nullptr, 16);
        for (int i = 0; i < 2; ++i)
        {
            BlobPointerRecord record;
            writer.WriteOffsetPointer(true, &record, 16);
            writer.PushDataBlock(sizeof(array), array, 16);
            writer.WriteBytes(array, sizeof(array));
            writer.PopDataBlock();
            writer.ReuseIdenticalData(record, 16);
        }
        writer.PopDataBlock();
        Bytes bytes = Contents(blob);
        // 16 bytes of fields plus two arrays of 16 make 48; with reuse the second copy is dropped
        // and 32 remain.
        ASSERT_EQ(bytes.size(), reuse ? 32u : 48u);
        EXPECT_EQ(bytes[0], 16); // first field at 0 -> array at 16
        EXPECT_EQ(bytes[8], reuse ? 8 : 24); // second field at 8 -> array at 16, or its own at 32
        EXPECT_EQ(bytes[16], 1);
        EXPECT_EQ(bytes[28], 4);
    }
}
