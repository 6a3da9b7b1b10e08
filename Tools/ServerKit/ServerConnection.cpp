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

ServerConnection::ServerConnection(int id, int fd, const TlsContext* tls) : m_Id(id), m_Fd(fd)
{
    if (tls)
    {
        m_Tls = tls->NewSession(fd);
        m_Handshaken = false;
    }
}

ServerConnection::~ServerConnection()
{
    if (m_Tls)
        SSL_free(m_Tls);
    close(m_Fd);
}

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

ServerConnection::ReadResult ServerConnection::Read(std::string& failure)
{
    if (!m_Handshaken)
    {
        if (!Handshake(failure))
            return ReadResult::kFailed;
        if (!m_Handshaken)
            return ReadResult::kOpen;
    }
    char buffer[16384];
    while (true)
    {
        ReadResult result = ReadResult::kOpen;
        long n = RawRead(buffer, sizeof(buffer), result, failure);
        if (n == 0)
            return result;
        m_Frames.Append(buffer, static_cast<size_t>(n));
    }
}

void ServerConnection::Queue(std::string bytes, size_t piece)
{
    if (bytes.empty())
        return;
    Chunk chunk;
    chunk.bytes = std::move(bytes);
    chunk.piece = piece;
    chunk.due = Clock::now();
    m_QueuedBytes += chunk.bytes.size();
    m_Out.push_back(std::move(chunk));
}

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
    while (!m_Out.empty() && m_Out.front().due <= now)
    {
        Chunk& chunk = m_Out.front();
        size_t left = chunk.bytes.size() - chunk.offset;
        size_t size = chunk.piece ? std::min(chunk.piece, left) : left;
        long n = RawWrite(chunk.bytes.data() + chunk.offset, size, failure);
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        chunk.offset += static_cast<size_t>(n);
        m_QueuedBytes -= static_cast<size_t>(n);
        if (chunk.offset == chunk.bytes.size())
            m_Out.pop_front();
        else if (chunk.piece)
            chunk.due = now + std::chrono::milliseconds(1);
    }
    if (m_Out.empty() && m_CloseAfterQueued && !m_Finished)
    {
        if (m_Tls)
            SSL_shutdown(m_Tls);
        shutdown(m_Fd, SHUT_WR);
        m_Finished = true;
    }
    return true;
}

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
