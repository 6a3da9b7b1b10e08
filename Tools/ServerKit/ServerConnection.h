#pragma once
// One client of a game link server: its socket (plain or TLS), the frames it has sent so far, and
// the bytes waiting to go out, each piece with the time it may leave (for replies sent in slices).

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>

#include "Tools/ServerKit/FrameCodec.h"

typedef struct ssl_st SSL;

namespace serverkit
{

class TlsContext;

class ServerConnection
{
public:
    using Clock = std::chrono::steady_clock;

    ServerConnection(int id, int fd, const TlsContext* tls);
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;
    virtual ~ServerConnection();

    enum class ReadResult
    {
        kOpen,    // read what there was
        kClosed,  // the peer closed the stream
        kFailed   // a socket or TLS failure
    };
    // Reads everything available into the frame assembler (finishing the TLS handshake first).
    ReadResult Read(std::string& failure);

    // Queues bytes to leave; piece > 0 sends them in pieces of that size, one per millisecond.
    void Queue(std::string bytes, size_t piece = 0);
    // Writes what is due; false on a failure.
    bool Flush(Clock::time_point now, std::string& failure);
    // After the queued bytes: close the sending side.
    void CloseAfterQueued() { m_CloseAfterQueued = true; }

    // poll events wanted now, and when queued bytes next fall due (Clock::time_point::max() if never).
    short PollEvents(Clock::time_point now) const;
    Clock::time_point NextDue() const;
    bool Closing() const { return m_CloseAfterQueued; }
    // Bytes queued and not yet sent.
    size_t QueuedBytes() const { return m_QueuedBytes; }

    int Id() const { return m_Id; }
    int Fd() const { return m_Fd; }
    FrameAssembler& Frames() { return m_Frames; }

private:
    struct Chunk
    {
        std::string bytes;
        size_t offset = 0;
        size_t piece = 0;
        Clock::time_point due;
    };
    long RawRead(char* buffer, size_t size, ReadResult& result, std::string& failure);
    long RawWrite(const char* data, size_t size, std::string& failure);
    bool Handshake(std::string& failure);

    int m_Id;
    int m_Fd;
    SSL* m_Tls = nullptr;
    bool m_Handshaken = true;
    bool m_TlsWantsWrite = false;
    FrameAssembler m_Frames;
    std::deque<Chunk> m_Out;
    size_t m_QueuedBytes = 0;
    bool m_CloseAfterQueued = false;
    bool m_Finished = false;  // sending side closed
};

} // namespace serverkit
