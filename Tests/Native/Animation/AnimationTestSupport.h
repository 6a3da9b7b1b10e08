/*
 * Provides hand-made input bytes and in-memory round trips for tests of serialized animation data.
 * StreamBuilder appends raw values, with padding only where Align is called, while WriteToBytes
 * and ReadFromBytes run a value through the engine's own stream transfers. Both transfers use the
 * same field name, so bytes from one can be read by the other.
 */
#pragma once
// Stream bytes built by hand and stream round trips for the animation tests.

#include <cstring>
#include <vector>

#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/dynamic_array.h"

// Little-endian stream bytes built field by field.
class StreamBuilder
{
public:
    // The argument's type decides the width: Put(1) appends four bytes, Put(uint8_t(1)) one. The
    // value's memory is copied as it stands, so T must be trivially copyable.
    template<class T> StreamBuilder& Put(T value)
    {
        const size_t at = m_Bytes.size();
        m_Bytes.resize(at + sizeof(T));
        std::memcpy(&m_Bytes[at], &value, sizeof(T));
        return *this;
    }
    StreamBuilder& Floats(std::initializer_list<float> values)
    {
        for (float v : values)
            Put(v);
        return *this;
    }
    StreamBuilder& Align()
    {
        // Pads to a multiple of four counted from the start of the buffer: 5 bytes grow to 8, and
        // 8 stay 8.
        while (m_Bytes.size() % 4 != 0)
            m_Bytes.push_back(0);
        return *this;
    }
    const std::vector<uint8_t>& Bytes() const { return m_Bytes; }
    dynamic_array<uint8_t> Array() const
    {
        dynamic_array<uint8_t> bytes;
        bytes.assign(m_Bytes.data(), m_Bytes.data() + m_Bytes.size());
        return bytes;
    }

private:
    std::vector<uint8_t> m_Bytes;
};

inline std::vector<uint8_t> ToVector(const dynamic_array<uint8_t>& bytes) { return std::vector<uint8_t>(bytes.begin(), bytes.end()); }

template<class T> dynamic_array<uint8_t> WriteToBytes(T& value)
{
    dynamic_array<uint8_t> bytes;
    MemoryCacheWriter writer(bytes);
    WriteStreamTransfer transfer(0);
    transfer.SetWriter(writer);
    transfer.Transfer(value, "value");
    transfer.Finish();
    return bytes;
}

template<class T> void ReadFromBytes(dynamic_array<uint8_t>& bytes, T& value)
{
    MemoryCacheReader reader(bytes);
    ReadStreamTransfer transfer;
    transfer.SetReader(reader, 0, bytes.size());
    transfer.Transfer(value, "value");
    transfer.Finish();
}
