/*
 * Gives decoders one way to read, seek and measure a sound's bytes wherever they are stored. The
 * factory functions fill in one kind of storage, and Read picks its branch by which member is set:
 * callbacks, then file, otherwise memory. Position and size are relative to the start of the
 * source, and the position never passes the size. The destructor closes what the factory opened.
 */
#include "Runtime/Audio/Kit/ByteSource.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Audio/Kit/KitResult.h"

namespace AudioKit
{
std::unique_ptr<ByteSource> ByteSource::FromMemory(const void* data, size_t size, bool inPlace)
{
    std::unique_ptr<ByteSource> source(new ByteSource());
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    // In place, just the pointer is kept, so the block must outlive the source.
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
    // Stored before the checks below, so that returning null also closes the file through the
    // destructor.
    source->m_File = file;
    if (fseeko(file, 0, SEEK_END) != 0)
        return nullptr;
    const uint64_t fileSize = static_cast<uint64_t>(ftello(file));
    // Subtracting avoids overflow in offset + length: in a 100-byte file, offset 10 with length 95
    // is refused because 95 > 90.
    if (offset > fileSize || (length != 0 && length > fileSize - offset))
        return nullptr;
    source->m_FileOffset = offset;
    source->m_Size = length != 0 ? length : fileSize - offset;
    return source;
}

std::unique_ptr<ByteSource> ByteSource::FromCallbacks(const char* name, const CreateSoundExInfo& info, int& result)
{
    result = kErrInvalidParam;
    if (info.useropen == nullptr || info.userread == nullptr)
        return nullptr;
    std::unique_ptr<ByteSource> source(new ByteSource());
    unsigned size = 0;
    result = info.useropen(name, 0, &size, &source->m_Handle, &source->m_UserData);
    if (result != kOK)
        return nullptr;
    // Set only after a successful open, so a refused one is not followed by userclose. The record
    // is kept by address and must outlive the source.
    source->m_Callbacks = &info;
    source->m_Size = size;
    return source;
}

ByteSource::~ByteSource()
{
    if (m_File != nullptr)
        std::fclose(m_File);
    if (m_Callbacks != nullptr && m_Callbacks->userclose != nullptr)
        m_Callbacks->userclose(m_Handle, m_UserData);
}

size_t ByteSource::Read(void* out, size_t bytes)
{
    // Cannot wrap, because Seek refuses positions past the size and Read advances by no more than
    // what is left.
    const uint64_t left = m_Size - m_Position;
    if (bytes > left)
        bytes = static_cast<size_t>(left);
    if (bytes == 0)
        return 0;
    size_t got = bytes;
    if (m_Callbacks != nullptr)
    {
        // Read on in order into the copy; a position already read comes from the copy, so the
        // decoders may go back without the callbacks seeking.
        while (m_Copy.size() < m_Position + bytes)
        {
            // Whole chunks are fetched, so a request for 100 bytes may put 16384 into the copy.
            uint8_t chunk[16384];
            unsigned read = 0;
            const int result = m_Callbacks->userread(m_Handle, chunk, sizeof(chunk), &read, m_UserData);
            // End of data is no failure: the bytes that came with it are kept and the short count
            // ends the loop. A later Read asks again and can pick up bytes that have arrived
            // since.
            if (result != kOK && result != kErrFileEndOfData)
                break;
            m_Copy.insert(m_Copy.end(), chunk, chunk + std::min<unsigned>(read, sizeof(chunk)));
            if (read < sizeof(chunk))
                break;
        }
        // Gives 0 when the position lies beyond what has arrived.
        got = m_Position < m_Copy.size() ? std::min<size_t>(bytes, m_Copy.size() - m_Position) : 0;
        if (got > 0)
            std::memcpy(out, m_Copy.data() + m_Position, got);
    }
    else if (m_File != nullptr)
    {
        // Seeks on every read, from the start of the range: offset 100 and position 20 read from
        // byte 120.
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
    // The size itself is allowed; a Read from there returns 0.
    if (position > m_Size)
        return false;
    m_Position = position;
    return true;
}

bool ByteSource::ReadAll(std::vector<uint8_t>& out)
{
    if (m_Callbacks != nullptr)
    {
        // The told size may be an estimate: read what there is.
        m_Position = 0;
        // The chunk's contents are ignored; these reads serve to fill m_Copy.
        uint8_t chunk[16384];
        while (Read(chunk, sizeof(chunk)) == sizeof(chunk))
            ;
        out = m_Copy;
        // Rewound here, while the branch below leaves the position at the end.
        m_Position = 0;
        return !out.empty();
    }
    out.resize(static_cast<size_t>(m_Size));
    m_Position = 0;
    // An empty range counts as success, whereas callbacks that delivered nothing return false
    // above.
    return Read(out.data(), out.size()) == out.size();
}
}
