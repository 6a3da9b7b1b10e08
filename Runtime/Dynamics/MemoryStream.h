#pragma once
// An in-memory byte stream through which meshes are cooked and read back: a read stream over
// existing memory (not owned), or a write stream that owns and grows its buffer (label "File").
// Reads stop at the given length of a read stream or the written size of a write stream; a short
// read copies nothing and yields 0.

#include "Runtime/Dynamics/Kit/NxFoundation.h"

class MemoryStream : public NxStream
{
public:
    // With memory: a read stream over length bytes. Without: a write stream with length bytes
    // reserved.
    MemoryStream(void* memory, uint32_t length);
    ~MemoryStream() override;
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    uint8_t readByte() const override;
    uint16_t readWord() const override;
    uint32_t readDword() const override;
    float readFloat() const override;
    double readDouble() const override;
    void readBuffer(void* buffer, uint32_t size) const override;

    NxStream& storeByte(uint8_t value) override;
    NxStream& storeWord(uint16_t value) override;
    NxStream& storeDword(uint32_t value) override;
    NxStream& storeFloat(float value) override;
    NxStream& storeDouble(double value) override;
    NxStream& storeBuffer(const void* buffer, uint32_t size) override;

    const uint8_t* GetBuffer() const { return m_Buffer; }
    uint32_t GetWrittenSize() const { return m_WrittenSize; }
    uint32_t GetCapacity() const { return m_Capacity; }
    uint32_t GetReadPosition() const { return m_ReadPosition; }

private:
    template<class T> T ReadValue() const;
    uint32_t ReadableEnd() const;

    bool m_OwnsBuffer;
    mutable uint32_t m_ReadPosition;
    uint32_t m_WrittenSize;
    uint32_t m_Capacity;
    uint8_t* m_Buffer;
    bool m_IsReadStream;
};
