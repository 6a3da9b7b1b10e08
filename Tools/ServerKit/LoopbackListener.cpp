/*
 * Owns one listening socket and hands out its clients. Listen creates, binds and queries the
 * socket in one go, AcceptOne then takes one client per call, and m_Fd is -1 whenever nothing is
 * listening.
 */
#include "Tools/ServerKit/LoopbackListener.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace serverkit
{

LoopbackListener::~LoopbackListener() { Close(); }

void LoopbackListener::Close()
{
    if (m_Fd >= 0)
        close(m_Fd);
    m_Fd = -1;
}

bool LoopbackListener::Listen(uint16_t port, int backlog, std::string& error)
{
    // Listening again gives up the earlier socket first.
    if (m_Fd >= 0)
        close(m_Fd);
    m_Fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_Fd < 0)
    {
        error = std::string("no socket: ") + strerror(errno);
        return false;
    }
    int on = 1;
    // Lets a restarted server bind its port while old connections linger in TIME_WAIT.
    setsockopt(m_Fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    // getsockname writes the bound address back, which is how the port chosen for 0 becomes known.
    if (bind(m_Fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(m_Fd, backlog) != 0 ||
        getsockname(m_Fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    {
        // The text is built before close, which could change errno.
        error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + strerror(errno);
        close(m_Fd);
        m_Fd = -1;
        return false;
    }
    m_Port = ntohs(address.sin_port);
    return true;
}

int LoopbackListener::AcceptOne(bool* exhausted) const
{
    if (exhausted)
        *exhausted = false;
    if (m_Fd < 0)
        return -1;
    // Linux does not pass the listener's non-blocking flag on to accepted sockets, so it is
    // requested here.
    int client = accept4(m_Fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (client < 0)
    {
        // With no client waiting errno is EAGAIN, which leaves this false.
        if (exhausted)
            *exhausted = errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM;
        return -1;
    }
    int on = 1;
    setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    return client;
}

} // namespace serverkit
