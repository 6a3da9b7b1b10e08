#pragma once
// One client of a game link server: its socket (plain or TLS), the frames it has sent so far, and
// the bytes waiting to go out, kept in byte buffers (one for everything sent at once, and a piece
// with the time it may leave for each reply sent in slices).

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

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
        kOpen,    // read what there was, or the budget
        kClosed,  // the peer closed the stream
        kFailed   // a socket or TLS failure
    };
    // Reads at most budget bytes into the frame assembler (finishing the TLS handshake first).
    ReadResult Read(size_t budget, std::string& failure);
    // Received bytes the socket layer holds that poll does not report (a TLS record read in part).
    bool HasUnreadInput() const;

    // Queues bytes to leave; piece > 0 sends them in pieces of that size, one per millisecond. Past
    // the queue limit nothing more is queued and the connection is marked as overflowing.
    void Queue(std::string_view bytes, size_t piece = 0);
    // One frame, built in the queue itself.
    void QueueFrame(int32_t id, std::string_view body, int32_t tag = 0);
    // Writes what is due; false on a failure.
    bool Flush(Clock::time_point now, std::string& failure);
    // After the queued bytes: close the sending side.
    void CloseAfterQueued() { m_CloseAfterQueued = true; }

    // poll events wanted now, and when queued bytes next fall due (Clock::time_point::max() if never).
    short PollEvents(Clock::time_point now) const;
    Clock::time_point NextDue() const;
    // When bytes last left.
    Clock::time_point LastWritten() const { return m_LastWritten; }
    bool Closing() const { return m_CloseAfterQueued; }
    // Bytes queued and not yet sent.
    size_t QueuedBytes() const { return m_QueuedBytes; }
    // Most bytes the queue holds (0: no limit), and whether something was refused past it.
    void LimitQueue(size_t bytes) { m_MaxQueuedBytes = bytes; }
    bool Overflowed() const { return m_Overflowed; }
    // The memory the connection's buffers hold, received and queued.
    size_t HeldBytes() const;

    // When the connection was opened, when its last whole frame came (its opening before one), and
    // since when a frame is unfinished (max() while none is).
    Clock::time_point OpenedAt() const { return m_OpenedAt; }
    Clock::time_point HeardAt() const { return m_HeardAt; }
    void SetHeardAt(Clock::time_point at) { m_HeardAt = at; }
    Clock::time_point UnfinishedSince() const { return m_UnfinishedSince; }
    void SetUnfinishedSince(Clock::time_point since) { m_UnfinishedSince = since; }
    // The peer has closed its side; what it sent before is still served.
    bool PeerClosed() const { return m_PeerClosed; }
    void SetPeerClosed() { m_PeerClosed = true; }

    int Id() const { return m_Id; }
    int Fd() const { return m_Fd; }
    FrameAssembler& Frames() { return m_Frames; }
    const FrameAssembler& Frames() const { return m_Frames; }

private:
    struct Chunk
    {
        std::string bytes;
        size_t offset = 0;
        size_t piece = 0;
        Clock::time_point due;
    };
    Chunk& BufferFor(size_t piece);
    bool Admit(size_t size);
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
    std::string m_Spare;  // a sent buffer kept for the next, so queueing does not allocate
    size_t m_QueuedBytes = 0;
    size_t m_MaxQueuedBytes = 0;
    bool m_Overflowed = false;
    bool m_CloseAfterQueued = false;
    bool m_Finished = false;  // sending side closed
    bool m_PeerClosed = false;
    Clock::time_point m_OpenedAt;
    Clock::time_point m_HeardAt;
    Clock::time_point m_LastWritten;
    Clock::time_point m_UnfinishedSince = Clock::time_point::max();
};

} // namespace serverkit
