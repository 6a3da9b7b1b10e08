#pragma once
// The bytes a sound is made of: a memory block (copied, or used in place), a range of a file, or
// the caller's file callbacks.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "Runtime/Audio/Kit/KitTypes.h"

namespace AudioKit
{
class ByteSource
{
public:
    // A copy of the block, or the block itself when inPlace (the caller keeps it alive).
    static std::unique_ptr<ByteSource> FromMemory(const void* data, size_t size, bool inPlace);
    // The file's bytes from offset on, length bytes of them (0: up to the end); null when the
    // file cannot be opened or the range lies outside it.
    static std::unique_ptr<ByteSource> FromFile(const char* path, uint64_t offset, uint64_t length);
    // Opened through the record's open callback with the name; null when it refuses (the code in
    // result).
    static std::unique_ptr<ByteSource> FromCallbacks(const char* name, const CreateSoundExInfo& info, int& result);
    ~ByteSource();

    size_t Read(void* out, size_t bytes);
    bool Seek(uint64_t position);
    uint64_t Tell() const { return m_Position; }
    uint64_t Size() const { return m_Size; }
    // All the bytes from the start (a file range is read whole).
    bool ReadAll(std::vector<uint8_t>& out);
    // Read through callbacks: the size is an estimate and the end may not have arrived yet.
    bool IsFromCallbacks() const { return m_Callbacks != nullptr; }
    // Bytes held in memory by the source itself.
    size_t MemoryUsed() const { return m_Copy.size(); }

private:
    ByteSource() = default;
    std::vector<uint8_t> m_Copy;
    const uint8_t* m_Data = nullptr;
    FILE* m_File = nullptr;
    uint64_t m_FileOffset = 0;
    uint64_t m_Size = 0;
    uint64_t m_Position = 0;
    const CreateSoundExInfo* m_Callbacks = nullptr;
    void* m_Handle = nullptr;
    void* m_UserData = nullptr;
};
}
