/*
 * Keeps bytes in one flat buffer with separate read and write positions, so a stream just written
 * can be read from its first byte. The typed reads and stores all go through readBuffer and
 * storeBuffer, which hold the bounds checks and the growth. Values are copied as raw bytes in the
 * machine's own byte order, without tags or padding, so a reader must ask for the same types in
 * the order they were stored.
 */
#include "Runtime/Dynamics/MemoryStream.h"

#include <cstring>
#include <limits>

#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"

namespace
{
constexpr uint32_t kSmallGrowth = 4096;
}

MemoryStream::MemoryStream(void* memory, uint32_t length)
    : m_OwnsBuffer(memory == nullptr), m_ReadPosition(0), m_WrittenSize(0), m_Capacity(length),
      m_Buffer(static_cast<uint8_t*>(memory)), m_IsReadStream(memory != nullptr)
{
    if (m_OwnsBuffer && length > 0)
    {
        // If this allocation fails the capacity drops to 0, so the first store tries to allocate
        // again instead of writing through null.
        m_Buffer = static_cast<uint8_t*>(LabeledAllocAligned(length, 16, kMemFile, kAllocateOptionNone, __FILE__, __LINE__));
        if (m_Buffer == nullptr)
            m_Capacity = 0;
    }
}

MemoryStream::~MemoryStream()
{
    if (m_OwnsBuffer)
        LabeledFree(m_Buffer, kMemFile);
}

uint32_t MemoryStream::ReadableEnd() const { return m_IsReadStream ? m_Capacity : m_WrittenSize; }

void MemoryStream::readBuffer(void* buffer, uint32_t size) const
{
    const uint32_t end = ReadableEnd();
    // The position is tested first because end - m_ReadPosition would wrap below zero. With end 10
    // and position 8, a read of 4 fails as 4 > 2, and the position stays at 8.
    if (m_ReadPosition > end || size > end - m_ReadPosition)
        return;
    std::memcpy(buffer, m_Buffer + m_ReadPosition, size);
    m_ReadPosition += size;
}

template<class T>
T MemoryStream::ReadValue() const
{
    T value{};
    readBuffer(&value, sizeof(T));
    return value;
}

uint8_t MemoryStream::readByte() const { return ReadValue<uint8_t>(); }
uint16_t MemoryStream::readWord() const { return ReadValue<uint16_t>(); }
uint32_t MemoryStream::readDword() const { return ReadValue<uint32_t>(); }
float MemoryStream::readFloat() const { return ReadValue<float>(); }
double MemoryStream::readDouble() const { return ReadValue<double>(); }

NxStream& MemoryStream::storeBuffer(const void* buffer, uint32_t size)
{
    // A write that would exactly fill the buffer grows it too: 100 bytes into an empty stream of
    // capacity 100 raise the capacity to 100 + 4096 = 4196. If growth fails, nothing is stored and
    // GetWrittenSize stays as it was.
    if (size_t(m_WrittenSize) + size >= m_Capacity)
    {
        const size_t growth = size <= kSmallGrowth ? kSmallGrowth : 2 * size_t(size);
        const size_t capacity = size_t(m_Capacity) + growth;
        if (capacity > std::numeric_limits<uint32_t>::max())
        {
            LogErrorString("MemoryStream: the stream cannot grow beyond 4 GB");
            return *this;
        }
        uint8_t* grown = static_cast<uint8_t*>(LabeledAllocAligned(capacity, 16, kMemFile, kAllocateOptionNone, __FILE__, __LINE__));
        if (grown == nullptr)
            return *this;
        if (m_WrittenSize > 0)
            std::memcpy(grown, m_Buffer, m_WrittenSize);
        // The old buffer is freed only after its bytes are copied, and only if the stream owns it.
        if (m_OwnsBuffer)
            LabeledFree(m_Buffer, kMemFile);
        m_Buffer = grown;
        m_OwnsBuffer = true;
        m_Capacity = static_cast<uint32_t>(capacity);
    }
    if (size > 0)
        std::memcpy(m_Buffer + m_WrittenSize, buffer, size);
    m_WrittenSize += size;
    return *this;
}

NxStream& MemoryStream::storeByte(uint8_t value) { return storeBuffer(&value, sizeof(value)); }
NxStream& MemoryStream::storeWord(uint16_t value) { return storeBuffer(&value, sizeof(value)); }
NxStream& MemoryStream::storeDword(uint32_t value) { return storeBuffer(&value, sizeof(value)); }
NxStream& MemoryStream::storeFloat(float value) { return storeBuffer(&value, sizeof(value)); }
NxStream& MemoryStream::storeDouble(double value) { return storeBuffer(&value, sizeof(value)); }
