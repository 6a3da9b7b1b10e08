#pragma once
// The frame format of the game link, both directions: a 12-byte header of three big-endian int32
// (length = 8 + body length, message id, tag) and the body. FrameAssembler cuts a received byte
// stream into frames, however the stream was split into segments.

#include <cstddef>
#include <cstdint>
#include <string>

namespace serverkit
{

constexpr int32_t kMinFrameLength = 8;
constexpr int32_t kMaxFrameLength = 2048000;
constexpr size_t kFrameHeaderSize = 12;

struct Frame
{
    int32_t id = 0;
    int32_t tag = 0;
    std::string body;
};

// One frame's bytes; declaredLength replaces the true length word (for malformed frames).
std::string EncodeFrame(int32_t id, const std::string& body, int32_t tag = 0);
std::string EncodeFrameHeader(int32_t declaredLength, int32_t id, int32_t tag = 0);
// Appends a header for a body of that size.
void AppendFrameHeader(std::string& out, size_t bodySize, int32_t id, int32_t tag = 0);
int32_t ReadBigEndian32(const unsigned char* bytes);

class FrameAssembler
{
public:
    enum class Status
    {
        kFrame,     // Next filled a frame
        kNeedMore,  // no complete frame buffered
        kBadLength  // the next header's length is out of range; the stream cannot be resynchronised
    };

    void Append(const char* data, size_t size);
    Status Next(Frame& frame);
    // Whether Next would give a frame or fail, rather than need more.
    bool HasFrame() const;

    // The length word that made Next fail.
    int32_t BadLength() const { return m_BadLength; }
    // Bytes received and not yet part of a returned frame.
    size_t Pending() const { return m_Buffer.size() - m_Read; }
    // The memory the buffer holds.
    size_t Capacity() const { return m_Buffer.capacity(); }

private:
    std::string m_Buffer;
    size_t m_Read = 0;
    int32_t m_BadLength = 0;
};

} // namespace serverkit
