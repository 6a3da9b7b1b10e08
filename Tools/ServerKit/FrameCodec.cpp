/*
 * Builds frames for sending and cuts received bytes back into frames. FrameAssembler appends at
 * the end of one buffer and reads at m_Read, so taking a frame only moves that offset; the
 * consumed bytes go when the buffer empties or at a later Append. After each Append, Next can be
 * called until it stops returning kFrame.
 */
#include "Tools/ServerKit/FrameCodec.h"

namespace serverkit
{

// The buffer size kept between frames; a larger one is released once emptied.
constexpr size_t kKeptBufferBytes = 64 << 10;

static void AppendBigEndian32(std::string& out, int32_t value)
{
    uint32_t v = static_cast<uint32_t>(value);
    char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                     static_cast<char>(v)};
    out.append(bytes, 4);
}

int32_t ReadBigEndian32(const unsigned char* bytes)
{
    uint32_t v = (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | uint32_t(bytes[3]);
    return static_cast<int32_t>(v);
}

std::string EncodeFrameHeader(int32_t declaredLength, int32_t id, int32_t tag)
{
    std::string out;
    out.reserve(kFrameHeaderSize);
    AppendBigEndian32(out, declaredLength);
    AppendBigEndian32(out, id);
    AppendBigEndian32(out, tag);
    return out;
}

void AppendFrameHeader(std::string& out, size_t bodySize, int32_t id, int32_t tag)
{
    // The length word counts the id, the tag and the body but not itself: a 5-byte body gives 13,
    // and the frame takes 17 bytes.
    AppendBigEndian32(out, static_cast<int32_t>(8 + bodySize));
    AppendBigEndian32(out, id);
    AppendBigEndian32(out, tag);
}

std::string EncodeFrame(int32_t id, const std::string& body, int32_t tag)
{
    std::string out;
    out.reserve(kFrameHeaderSize + body.size());
    AppendFrameHeader(out, body.size(), id, tag);
    out += body;
    return out;
}

void FrameAssembler::Append(const char* data, size_t size)
{
    // Drop what earlier frames consumed before the buffer grows again.
    if (m_Read > 0 && m_Read * 2 >= m_Buffer.size())
    {
        // Erasing waits until at least half the buffer is consumed, so it never moves more bytes
        // than it drops: with 60 of 100 read, 40 move.
        m_Buffer.erase(0, m_Read);
        m_Read = 0;
    }
    m_Buffer.append(data, size);
}

bool FrameAssembler::HasFrame() const
{
    if (Pending() < 4)
        return false;
    int32_t length = ReadBigEndian32(reinterpret_cast<const unsigned char*>(m_Buffer.data() + m_Read));
    // A length out of range counts as true, because Next then has a failure to report.
    return length < kMinFrameLength || length > kMaxFrameLength || Pending() >= 4 + static_cast<size_t>(length);
}

FrameAssembler::Status FrameAssembler::Next(Frame& frame)
{
    // The length word is judged as soon as it is complete, not when the whole header is.
    if (Pending() < 4)
        return Status::kNeedMore;
    const unsigned char* header = reinterpret_cast<const unsigned char*>(m_Buffer.data() + m_Read);
    int32_t length = ReadBigEndian32(header);
    if (length < kMinFrameLength || length > kMaxFrameLength)
    {
        // m_Read stays where it is, so further calls fail on the same length word.
        m_BadLength = length;
        return Status::kBadLength;
    }
    size_t total = 4 + static_cast<size_t>(length);
    if (Pending() < total)
        return Status::kNeedMore;
    // The minimum length of 8 guarantees that the id and tag are within the bytes just checked.
    frame.id = ReadBigEndian32(header + 4);
    frame.tag = ReadBigEndian32(header + 8);
    frame.body.assign(m_Buffer, m_Read + kFrameHeaderSize, total - kFrameHeaderSize);
    m_Read += total;
    if (m_Read == m_Buffer.size())
    {
        // All consumed: start over, and let a large frame's memory go.
        m_Read = 0;
        // clear() would keep the capacity, so a large buffer is swapped with an empty temporary
        // that frees it.
        if (m_Buffer.capacity() > kKeptBufferBytes)
            std::string().swap(m_Buffer);
        else
            m_Buffer.clear();
    }
    return Status::kFrame;
}

} // namespace serverkit
