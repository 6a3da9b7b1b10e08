#include "Tools/TlsFront/TlsRelay.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/ssl.h>

#include "Tools/ServerKit/TlsContext.h"

namespace tlsfront
{
namespace
{

// A handshake or a read that makes no progress for this long ends the client.
constexpr int kStallSeconds = 60;

struct Descriptor
{
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            close(fd);
    }
};

struct Session
{
    SSL* ssl;
    ~Session()
    {
        if (ssl)
            SSL_free(ssl);
    }
};

void SetBlockingWithTimeout(int fd)
{
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    timeval stall = {kStallSeconds, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &stall, sizeof(stall));
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &stall, sizeof(stall));
}

int ConnectBackend(uint16_t port)
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
    {
        close(fd);
        return -1;
    }
    int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    SetBlockingWithTimeout(fd);
    return fd;
}

bool SendAll(int fd, const char* bytes, size_t count)
{
    while (count > 0)
    {
        ssize_t sent = send(fd, bytes, count, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes += sent;
        count -= static_cast<size_t>(sent);
    }
    return true;
}

// The client's decrypted bytes to the backend: false when the client has ended.
bool ClientToBackend(SSL* ssl, int backend)
{
    char buffer[16384];
    do
    {
        int read = SSL_read(ssl, buffer, sizeof(buffer));
        if (read <= 0)
            return false;
        if (!SendAll(backend, buffer, static_cast<size_t>(read)))
            return false;
    } while (SSL_pending(ssl) > 0);
    return true;
}

// The backend's bytes to the client: false when the backend has ended (or the client is gone).
bool BackendToClient(int backend, SSL* ssl)
{
    char buffer[16384];
    ssize_t read = recv(backend, buffer, sizeof(buffer), 0);
    if (read <= 0)
        return false;
    return SSL_write(ssl, buffer, static_cast<int>(read)) == static_cast<int>(read);
}

} // namespace

void RelayClient(const serverkit::TlsContext& tls, int clientFd, uint16_t backendPort)
{
    Descriptor client{clientFd};
    SetBlockingWithTimeout(client.fd);
    Session session{tls.NewSession(client.fd)};
    if (!session.ssl)
    {
        fprintf(stderr, "tls front: no TLS session: %s\n", serverkit::TakeTlsError().c_str());
        return;
    }
    if (SSL_accept(session.ssl) != 1)
    {
        // A refused handshake is the client's to report; this side says why it ended.
        fprintf(stderr, "tls front: the TLS handshake failed: %s\n", serverkit::TakeTlsError().c_str());
        return;
    }
    Descriptor backend{ConnectBackend(backendPort)};
    if (backend.fd < 0)
    {
        fprintf(stderr, "tls front: cannot reach the backend on port %u: %s\n", backendPort, strerror(errno));
        return;
    }
    for (;;)
    {
        pollfd waits[2] = {{client.fd, POLLIN, 0}, {backend.fd, POLLIN, 0}};
        if (SSL_pending(session.ssl) == 0 && poll(waits, 2, kStallSeconds * 1000) <= 0)
            return;
        if ((SSL_pending(session.ssl) > 0 || waits[0].revents != 0) && !ClientToBackend(session.ssl, backend.fd))
            return;
        if (waits[1].revents != 0 && !BackendToClient(backend.fd, session.ssl))
        {
            SSL_shutdown(session.ssl);
            return;
        }
    }
}

} // namespace tlsfront
