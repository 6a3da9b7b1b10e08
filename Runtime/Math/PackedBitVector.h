#pragma once
// Bit-packed arrays, the "PackedBitVector" records of compressed meshes and compressed rotation
// curves. Every item of m_BitSize bits is stored least significant bit first, item k at bits
// k x m_BitSize of m_Data (bit 0 = lowest bit of byte 0), in (m_NumItems x m_BitSize + 7) / 8
// bytes; unused bits are 0. Three kinds share the serialized type name with three layouts:
// PackedFloatVector (values quantised over [m_Start, m_Start + m_Range]), PackedIntVector
// (unsigned integers) and PackedQuatVector (unit quaternions in 32 bits each).
//
// Packed data comes from files: an unpack first checks that the bit size is at most 32 and that
// m_Data holds every item, and refuses (false, nothing written) otherwise.

#include <cstdint>

#include "Runtime/Math/Quaternion.h"
#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Serialize/TransferFunctions/SerializeContainers.h"
#include "Runtime/Serialize/TransferOptions.h"
#include "Runtime/Utilities/dynamic_array.h"

class PackedFloatVector
{
public:
    // Packs chunkCount chunks of valuesPerChunk floats, chunk c starting at source + c x chunkStride
    // bytes, in bitBudget bits each (with adjustToRange, plus ceil(log2(range)); at most 32).
    void PackFloats(const float* source, int valuesPerChunk, int chunkStride, int chunkCount, int bitBudget, bool adjustToRange);
    // Unpacks chunkCount chunks (-1: all items) from item firstValue on, the same way round. With
    // mayWritePastChunks, chunks of three floats at least 16 bytes apart may be written four
    // floats wide: the float after a chunk gets a value the caller overwrites afterwards.
    bool UnpackFloats(float* destination, int valuesPerChunk, int chunkStride, int firstValue = 0, int chunkCount = -1,
                      bool mayWritePastChunks = false) const;
    bool IsValid() const;

    static const char* GetTypeString() { return "PackedBitVector"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.TransferWithTypeString(m_NumItems, "m_NumItems", "UInt32");
        transfer.Transfer(m_Range, "m_Range");
        transfer.Transfer(m_Start, "m_Start");
        transfer.Transfer(m_Data, "m_Data", kAlignBytesFlag);
        transfer.Transfer(m_BitSize, "m_BitSize", kAlignBytesFlag);
    }

    uint32_t m_NumItems = 0;
    float m_Range = 0.0f;
    float m_Start = 0.0f;
    uint8_t m_BitSize = 0;
    dynamic_array<uint8_t> m_Data;
};

class PackedIntVector
{
public:
    // Bit size: the significant bits of the largest value (0 when every value is 0 or none exist).
    void PackInts(const uint32_t* values, uint32_t count);
    void PackInts(const uint16_t* values, uint32_t count);
    // m_NumItems values, each masked to the bit size (the 16-bit form keeps the low 16 bits).
    bool UnpackInts(uint32_t* destination) const;
    bool UnpackInts(uint16_t* destination) const;
    // count values from item first on; false when the vector does not hold them.
    bool UnpackInts(uint32_t* destination, uint32_t first, uint32_t count) const;
    bool IsValid() const;

    static const char* GetTypeString() { return "PackedBitVector"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.TransferWithTypeString(m_NumItems, "m_NumItems", "UInt32");
        transfer.Transfer(m_Data, "m_Data", kAlignBytesFlag);
        transfer.Transfer(m_BitSize, "m_BitSize", kAlignBytesFlag);
    }

    uint32_t m_NumItems = 0;
    uint8_t m_BitSize = 0;
    dynamic_array<uint8_t> m_Data;
};

class PackedQuatVector
{
public:
    // Each quaternion: 3 bits naming the largest component (bits 0-1) and its sign (bit 2), then
    // the other three in index order, 9 bits for the one after the largest (cyclically), 10 for
    // the others; the largest is rebuilt from them.
    void PackQuats(const Quaternionf* quaternions, uint32_t count);
    bool UnpackQuats(Quaternionf* destination) const;
    bool IsValid() const;

    static const char* GetTypeString() { return "PackedBitVector"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.TransferWithTypeString(m_NumItems, "m_NumItems", "UInt32");
        transfer.Transfer(m_Data, "m_Data", kAlignBytesFlag);
        transfer.Align();
    }

    uint32_t m_NumItems = 0;
    dynamic_array<uint8_t> m_Data;
};
