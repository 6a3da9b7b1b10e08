#include "Runtime/Serialize/Blobification/RelocatableBlobWriter.h"

#include <cstring>

namespace
{
uint32_t AlignUp(uint32_t value, uint32_t alignment) { return (value + alignment - 1) & ~(alignment - 1); }
uint32_t ByteSwap(uint32_t value) { return __builtin_bswap32(value); }
}

RelocatableBlobWriter::RelocatableBlobWriter(dynamic_array<uint8_t>& blob, uint32_t options, int targetPlatform)
    : m_Blob(blob), m_TargetPlatform(targetPlatform), m_NextStructOpensBlock(true),
      m_ReuseIdenticalData(false),
      m_Use64BitPointers(targetPlatform == 19 || targetPlatform == 22 || targetPlatform == 24 || targetPlatform == 25),
      m_Swap((options & kBlobSwapEndianess) != 0)
{
}

void RelocatableBlobWriter::PushDataBlock(uint32_t size, const void* data, uint32_t alignment)
{
    uint32_t start = AlignUp(static_cast<uint32_t>(m_Blob.size()), alignment);
    m_Scopes.push_back(BlobScope{start, 0, data, size});
    size_t oldSize = m_Blob.size();
    m_Blob.reserve(start + size);
    m_Blob.resize_uninitialized(start + size);
    std::memset(m_Blob.data() + oldSize, 0, start + size - oldSize);
    m_NextStructOpensBlock = false;
}

void RelocatableBlobWriter::StoreUInt32(uint32_t position, uint32_t value)
{
    std::memcpy(At(position), &value, 4);
}

void RelocatableBlobWriter::StoreWord(uint32_t position, uint32_t low, uint32_t high)
{
    if (m_Use64BitPointers)
    {
        if (m_Swap)
        {
            StoreUInt32(position, ByteSwap(high));
            StoreUInt32(position + 4, ByteSwap(low));
        }
        else
        {
            StoreUInt32(position, low);
            StoreUInt32(position + 4, high);
        }
    }
    else
        StoreUInt32(position, m_Swap ? ByteSwap(low) : low);
}

void RelocatableBlobWriter::WriteOffsetPointer(bool hasTarget, BlobPointerRecord* record, uint32_t alignment)
{
    m_NextStructOpensBlock = hasTarget;
    uint32_t target = AlignUp(static_cast<uint32_t>(m_Blob.size()), alignment);
    BlobScope& scope = m_Scopes.back();
    uint32_t field = scope.start + scope.position;
    StoreWord(field, hasTarget ? target - field : 0, 0);
    if (record)
    {
        if (hasTarget)
            *record = BlobPointerRecord{field, target, static_cast<uint32_t>(m_Blob.size())};
        else
            *record = BlobPointerRecord{kBlobNullPointerRecord, kBlobNullPointerRecord, kBlobNullPointerRecord};
    }
    scope.position += m_Use64BitPointers ? 8 : 4;
    if (IsNativeTarget())
        scope.position += 4;
}

void RelocatableBlobWriter::ReuseIdenticalData(const BlobPointerRecord& record, uint32_t alignment)
{
    if (!m_ReuseIdenticalData || record.targetPosition == kBlobNullPointerRecord)
        return;
    uint32_t target = record.targetPosition;
    size_t count = m_Blob.size() - target;
    for (uint32_t p = 0; p < target; p += alignment)
    {
        if (std::memcmp(At(p), At(target), count) == 0)
        {
            StoreWord(record.fieldPosition, p - record.fieldPosition, 0);
            m_Blob.resize_uninitialized(record.blobSizeBeforeTarget);
            return;
        }
    }
}

void RelocatableBlobWriter::AlignPosition(uint32_t alignment)
{
    BlobScope& scope = m_Scopes.back();
    scope.position = AlignUp(scope.start + scope.position, alignment) - scope.start;
}

void RelocatableBlobWriter::WriteUInt32(uint32_t value)
{
    BlobScope& scope = m_Scopes.back();
    StoreUInt32(scope.start + scope.position, m_Swap ? ByteSwap(value) : value);
    scope.position += 4;
}

void RelocatableBlobWriter::WriteBytes(const void* data, uint32_t size)
{
    BlobScope& scope = m_Scopes.back();
    std::memcpy(At(scope.start + scope.position), data, size);
    scope.position += size;
}
