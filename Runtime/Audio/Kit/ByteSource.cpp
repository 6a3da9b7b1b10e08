#include "Runtime/Audio/Kit/ByteSource.h"

#include <cstring>

namespace AudioKit
{
std::unique_ptr<ByteSource> ByteSource::FromMemory(const void* data, size_t size, bool inPlace)
{
    std::unique_ptr<ByteSource> source(new ByteSource());
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    if (inPlace)
        source->m_Data = bytes;
    else
    {
        source->m_Copy.assign(bytes, bytes + size);
        source->m_Data = source->m_Copy.data();
    }
    source->m_Size = size;
    return source;
}

std::unique_ptr<ByteSource> ByteSource::FromFile(const char* path, uint64_t offset, uint64_t length)
{
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return nullptr;
    std::unique_ptr<ByteSource> source(new ByteSource());
    source->m_File = file;
    if (fseeko(file, 0, SEEK_END) != 0)
        return nullptr;
    const uint64_t fileSize = static_cast<uint64_t>(ftello(file));
    if (offset > fileSize || (length != 0 && length > fileSize - offset))
        return nullptr;
    source->m_FileOffset = offset;
    source->m_Size = length != 0 ? length : fileSize - offset;
    return source;
}

ByteSource::~ByteSource()
{
    if (m_File != nullptr)
        std::fclose(m_File);
}

size_t ByteSource::Read(void* out, size_t bytes)
{
    const uint64_t left = m_Size - m_Position;
    if (bytes > left)
        bytes = static_cast<size_t>(left);
    if (bytes == 0)
        return 0;
    size_t got = bytes;
    if (m_File != nullptr)
    {
        if (fseeko(m_File, static_cast<off_t>(m_FileOffset + m_Position), SEEK_SET) != 0)
            return 0;
        got = std::fread(out, 1, bytes, m_File);
    }
    else
        std::memcpy(out, m_Data + m_Position, bytes);
    m_Position += got;
    return got;
}

bool ByteSource::Seek(uint64_t position)
{
    if (position > m_Size)
        return false;
    m_Position = position;
    return true;
}

bool ByteSource::ReadAll(std::vector<uint8_t>& out)
{
    out.resize(static_cast<size_t>(m_Size));
    m_Position = 0;
    return Read(out.data(), out.size()) == out.size();
}
}
