#pragma once
// Turns a graph of plain structures connected by pointers into one self-contained byte block in
// which every pointer is stored as a byte offset relative to the pointer field itself.
//
// The protocol every writer follows for one structure:
//  1. when NextStructOpensBlock(), open a block of the structure's target size (PushDataBlock,
//     alignment 16 for structures holding 16-byte vectors, 4 otherwise);
//  2. AlignPosition to the structure's alignment, then VisitStruct;
//  3. write each field in order (WriteUInt32, WriteBytes, nested structures in the same scope;
//     pointer fields with WriteOffsetPointer, followed, when not null, by the pointed-to data and
//     ReuseIdenticalData);
//  4. PopDataBlock when step 1 opened a block.

#include <cstddef>
#include <cstdint>
#include <deque>

#include "Runtime/Utilities/dynamic_array.h"

const int kBlobNativeTarget = -2;
const uint32_t kBlobSwapEndianess = 0x200;
const uint32_t kBlobNullPointerRecord = 0xfffff;

struct BlobScope
{
    uint32_t start;    // byte position of the structure in the blob
    uint32_t position; // offset of the next field within the structure
    const void* data;  // the source structure (32 bits on the original target; a pointer here)
    uint32_t size;
};

struct BlobPointerRecord
{
    uint32_t fieldPosition;
    uint32_t targetPosition;
    uint32_t blobSizeBeforeTarget;
};

class RelocatableBlobWriter
{
public:
    RelocatableBlobWriter(dynamic_array<uint8_t>& blob, uint32_t options, int targetPlatform);

    // Opens a scope for a structure or array at the blob's end rounded up to the alignment; the
    // new bytes are zero.
    void PushDataBlock(uint32_t size, const void* data, uint32_t alignment);
    void PopDataBlock() { m_Scopes.pop_back(); }
    // A pointer-sized value at a blob position, in the target's width and byte order.
    void StoreWord(uint32_t position, uint32_t low, uint32_t high);
    // The pointer field at the current position; the pointed-to data must be written next.
    void WriteOffsetPointer(bool hasTarget, BlobPointerRecord* record, uint32_t alignment);
    // With reuse on, points the record's field at an earlier copy of the data just written behind
    // it and drops the new copy.
    void ReuseIdenticalData(const BlobPointerRecord& record, uint32_t alignment);

    bool IsNativeTarget() const { return m_TargetPlatform == kBlobNativeTarget; }
    bool NextStructOpensBlock() const { return m_NextStructOpensBlock; }
    void VisitStruct(const void*, const char*) {}
    void SetReuseIdenticalData(bool reuse) { m_ReuseIdenticalData = reuse; }
    // Bytes a pointer field takes in the blob.
    uint32_t PointerFieldSize() const { return m_Use64BitPointers || IsNativeTarget() ? 8 : 4; }

    // Field writers at the current position of the top scope.
    void AlignPosition(uint32_t alignment);
    void WriteUInt32(uint32_t value);
    void WriteBytes(const void* data, uint32_t size);

private:
    uint8_t* At(uint32_t position) { return m_Blob.data() + position; }
    void StoreUInt32(uint32_t position, uint32_t value);

    dynamic_array<uint8_t>& m_Blob;
    int m_TargetPlatform;
    bool m_NextStructOpensBlock;
    bool m_ReuseIdenticalData;
    bool m_Use64BitPointers;
    bool m_Swap;
    std::deque<BlobScope> m_Scopes;
};
