/*
 * Moves bytes between one client's socket and its buffers, with or without TLS. Read feeds the
 * frame assembler; Queue and QueueFrame pass Admit, which counts bytes against the limit, and land
 * in chunks that Flush sends from the front as they fall due. RawRead and RawWrite hide the
 * difference between plain and TLS sockets. Until the handshake is done, Read and Flush both just
 * advance it, and queued bytes wait.
 */
#include "Tools/ServerKit/ServerConnection.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include "Tools/ServerKit/TlsContext.h"

namespace serverkit
{

namespace
{
// A sent buffer up to this size is kept for the next bytes; a larger one is released.
constexpr size_t kKeptBufferBytes = 64 << 10;
} // namespace

ServerConnection::ServerConnection(int id, int fd, const TlsContext* tls) : m_Id(id), m_Fd(fd), m_OpenedAt(Clock::now()), m_HeardAt(m_OpenedAt)
{
    if (tls)
    {
        m_Tls = tls->NewSession(fd);
        m_Handshaken = false;
    }
}

// The connection owns its descriptor and TLS session; the session goes first, while its descriptor
// is still open.
ServerConnection::~ServerConnection()
{
    if (m_Tls)
        SSL_free(m_Tls);
    close(m_Fd);
}

// True means no failure, not that the handshake is finished: m_Handshaken tells that. An
// unfinished one is resumed by a later Read or Flush.
bool ServerConnection::Handshake(std::string& failure)
{
    if (!m_Tls)
    {
        failure = "no TLS session";
        return false;
    }
    int r = SSL_accept(m_Tls);
    if (r == 1)
    {
        m_Handshaken = true;
        m_TlsWantsWrite = false;
        return true;
    }
    int code = SSL_get_error(m_Tls, r);
    if (code == SSL_ERROR_WANT_READ || code == SSL_ERROR_WANT_WRITE)
    {
        m_TlsWantsWrite = code == SSL_ERROR_WANT_WRITE;
        return true;
    }
    failure = "TLS handshake failed: " + TakeTlsError();
    return false;
}

// Returns the bytes read, or 0 with the reason in result; a result left at kOpen means nothing has
// come yet.
long ServerConnection::RawRead(char* buffer, size_t size, ReadResult& result, std::string& failure)
{
    if (!m_Tls)
    {
        ssize_t n = recv(m_Fd, buffer, size, 0);
        if (n > 0)
            return n;
        if (n == 0)
            result = ReadResult::kClosed;
        else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
        {
            failure = std::string("receive failed: ") + strerror(errno);
            result = ReadResult::kFailed;
        }
        return 0;
    }
    int n = SSL_read(m_Tls, buffer, static_cast<int>(size));
    if (n > 0)
        return n;
    int code = SSL_get_error(m_Tls, n);
    if (code == SSL_ERROR_ZERO_RETURN)
        result = ReadResult::kClosed;
    else if (code == SSL_ERROR_SYSCALL && ERR_peek_error() == 0)
        result = ReadResult::kClosed;  // the peer went away without a close notice
    else if (code != SSL_ERROR_WANT_READ && code != SSL_ERROR_WANT_WRITE)
    {
        failure = "TLS receive failed: " + TakeTlsError();
        result = ReadResult::kFailed;
    }
    m_TlsWantsWrite = code == SSL_ERROR_WANT_WRITE;
    return 0;
}

ServerConnection::ReadResult ServerConnection::Read(size_t budget, std::string& failure)
{
    if (!m_Handshaken)
    {
        if (!Handshake(failure))
            return ReadResult::kFailed;
        if (!m_Handshaken)
            return ReadResult::kOpen;
    }
    char buffer[16384];
    size_t taken = 0;
    while (taken < budget)
    {
        ReadResult result = ReadResult::kOpen;
        long n = RawRead(buffer, std::min(sizeof(buffer), budget - taken), result, failure);
        if (n == 0)
            return result;
        // Appended as they come, so bytes read before a close or a failure still reach the
        // assembler.
        m_Frames.Append(buffer, static_cast<size_t>(n));
        taken += static_cast<size_t>(n);
    }
    return ReadResult::kOpen;
}

bool ServerConnection::HasUnreadInput() const { return m_Tls && m_Handshaken && SSL_pending(m_Tls) > 0; }

// Takes a message whole or not at all, and once one is refused, refuses all later ones, so the
// stream never has a gap. With a limit of 100 and 90 queued, 20 more are refused, and so are 5
// after that.
bool ServerConnection::Admit(size_t size)
{
    if (m_Overflowed || (m_MaxQueuedBytes > 0 && m_QueuedBytes + size > m_MaxQueuedBytes))
    {
        m_Overflowed = true;
        return false;
    }
    m_QueuedBytes += size;
    return true;
}

// Unsliced bytes join the last chunk if it is unsliced too; looking no further back keeps the
// order of sending. A joined chunk keeps its earlier due time.
ServerConnection::Chunk& ServerConnection::BufferFor(size_t piece)
{
    if (piece == 0 && !m_Out.empty() && m_Out.back().piece == 0)
        return m_Out.back();
    m_Out.emplace_back();
    Chunk& chunk = m_Out.back();
    // Hands the spare's memory to the new chunk. The spare must hold no bytes, or old output would
    // be sent again.
    chunk.bytes.swap(m_Spare);
    chunk.piece = piece;
    chunk.due = Clock::now();
    return chunk;
}

void ServerConnection::Queue(std::string_view bytes, size_t piece)
{
    if (!bytes.empty() && Admit(bytes.size()))
        BufferFor(piece).bytes.append(bytes.data(), bytes.size());
}

void ServerConnection::QueueFrame(int32_t id, std::string_view body, int32_t tag)
{
    // Asked for header and body together, so a refused frame leaves no header behind.
    if (!Admit(kFrameHeaderSize + body.size()))
        return;
    std::string& out = BufferFor(0).bytes;
    AppendFrameHeader(out, body.size(), id, tag);
    out.append(body.data(), body.size());
}

size_t ServerConnection::HeldBytes() const
{
    // Capacities rather than sizes, because a buffer keeps its memory after its bytes have gone.
    size_t held = m_Frames.Capacity() + m_Spare.capacity();
    for (const Chunk& chunk : m_Out)
        held += chunk.bytes.capacity();
    return held;
}

// Returns the bytes taken, 0 when the socket takes none for now, or -1 on a failure.
long ServerConnection::RawWrite(const char* data, size_t size, std::string& failure)
{
    if (!m_Tls)
    {
        ssize_t n = send(m_Fd, data, size, MSG_NOSIGNAL);
        if (n >= 0)
            return n;
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
            return 0;
        failure = std::string("send failed: ") + strerror(errno);
        return -1;
    }
    int n = SSL_write(m_Tls, data, static_cast<int>(size));
    if (n > 0)
        return n;
    int code = SSL_get_error(m_Tls, n);
    if (code == SSL_ERROR_WANT_READ || code == SSL_ERROR_WANT_WRITE)
    {
        m_TlsWantsWrite = code == SSL_ERROR_WANT_WRITE;
        return 0;
    }
    failure = "TLS send failed: " + TakeTlsError();
    return -1;
}

bool ServerConnection::Flush(Clock::time_point now, std::string& failure)
{
    if (!m_Handshaken)
        return Handshake(failure);
    // Just the front chunk's time counts: chunks behind a slice that is not yet due wait with it,
    // which keeps the bytes in order.
    while (!m_Out.empty() && m_Out.front().due <= now)
    {
        Chunk& chunk = m_Out.front();
        size_t left = chunk.bytes.size() - chunk.offset;
        // A chunk of 2500 bytes with a piece of 1000 leaves as 1000, 1000 and 500, with at least a
        // millisecond between them.
        size_t size = chunk.piece ? std::min(chunk.piece, left) : left;
        long n = RawWrite(chunk.bytes.data() + chunk.offset, size, failure);
        if (n < 0)
            return false;
        // The offset stays where it is, and a later Flush goes on from there.
        if (n == 0)
            return true;
        chunk.offset += static_cast<size_t>(n);
        m_QueuedBytes -= static_cast<size_t>(n);
        m_LastWritten = now;
        if (chunk.offset == chunk.bytes.size())
        {
            // The larger small buffer wins. It is cleared before the swap, as BufferFor needs an
            // empty spare.
            if (chunk.bytes.capacity() <= kKeptBufferBytes && chunk.bytes.capacity() > m_Spare.capacity())
            {
                chunk.bytes.clear();
                m_Spare.swap(chunk.bytes);
            }
            m_Out.pop_front();
        }
        else if (chunk.piece)
            chunk.due = now + std::chrono::milliseconds(1);
        else if (chunk.offset * 2 >= chunk.bytes.size() && m_Out.size() == 1)
        {
            // A slow reader: drop what has left before more is appended behind it.
            chunk.bytes.erase(0, chunk.offset);
            // Erasing waits until half has left, so it moves no more than it frees: with 600 of
            // 1000 sent, 400 move.
            chunk.offset = 0;
        }
    }
    // The TLS close notice has to go before the sending side shuts. m_Finished makes this happen
    // once, though Flush may be called again.
    if (m_Out.empty() && m_CloseAfterQueued && !m_Finished)
    {
        if (m_Tls)
            SSL_shutdown(m_Tls);
        shutdown(m_Fd, SHUT_WR);
        m_Finished = true;
    }
    return true;
}

// POLLOUT is asked for sparingly, since an idle socket is nearly always writable and poll would
// return at once. Due bytes do not count before the handshake is done, as they could not be sent.
short ServerConnection::PollEvents(Clock::time_point now) const
{
    short events = POLLIN;
    bool due = !m_Out.empty() && m_Out.front().due <= now;
    if (m_TlsWantsWrite || (m_Handshaken && due))
        events |= POLLOUT;
    return events;
}

ServerConnection::Clock::time_point ServerConnection::NextDue() const
{
    return m_Out.empty() ? Clock::time_point::max() : m_Out.front().due;
}

} // namespace serverkit
