/*
 * Round-trips an object through memory: one function serializes it into a byte array, the other
 * feeds such an array back into an object.
 */
#include "Tests/Native/Support/SerializedBytes.h"

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

dynamic_array<uint8_t> WriteObjectBytes(Object& object)
{
    dynamic_array<uint8_t> bytes;
    MemoryCacheWriter writer(bytes);
    WriteStreamTransfer transfer(0);
    transfer.SetWriter(writer);
    object.WriteSerialized(transfer);
    EXPECT_TRUE(transfer.Finish());
    return bytes;
}

bool ReadObjectBytes(Object& object, dynamic_array<uint8_t>& bytes)
{
    MemoryCacheReader reader(bytes);
    ReadStreamTransfer transfer;
    transfer.SetReader(reader, 0, bytes.size());
    object.ReadSerialized(transfer);
    // Both checks are needed: if 12 bytes are given and the object consumes 8 without failing, 8
    // == 12 is false and the mismatch is reported.
    return !transfer.HasFailed() && transfer.Finish() == bytes.size();
}
