/*
 * Connects a blocking socket to the loopback address and moves frames and protobuf messages over
 * it. Outgoing calls narrow down to Send, which writes the encoded bytes. Incoming bytes are read
 * by ReceiveSome, collected by the assembler in m_Frames and taken out as whole frames by Receive.
 * WaitClosed shares that path, so frames that arrive while it waits can still be received
 * afterwards.
 */
#include "Tests/Native/LinkClient/LoopbackClient.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

using serverkit::Frame;
using serverkit::FrameAssembler;

int ConnectToLoopback(uint16_t port)
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval limit = {2, 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    int on = 1;
    // Small frames leave at once instead of waiting to be merged with later ones.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
    {
        close(fd);
        return -1;
    }
    return fd;
}

LoopbackClient::LoopbackClient(uint16_t port) : m_Fd(ConnectToLoopback(port)) {}

LoopbackClient::~LoopbackClient()
{
    if (m_Fd >= 0)
        close(m_Fd);
}

void LoopbackClient::Send(const std::string& bytes)
{
    // One send call may take only part of the bytes, so the loop continues from what was accepted.
    // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would end
    // the test process.
    size_t sent = 0;
    while (m_Fd >= 0 && sent < bytes.size())
    {
        ssize_t n = send(m_Fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += static_cast<size_t>(n);
    }
    EXPECT_EQ(sent, bytes.size()) << "the server stopped taking bytes";
}

void LoopbackClient::SendFrame(int32_t id, const std::string& body) { Send(serverkit::EncodeFrame(id, body)); }

void LoopbackClient::SendMessage(int32_t id, const google::protobuf::Message& message)
{
    SendFrame(id, message.SerializeAsString());
}

std::string LoopbackClient::ReceiveSome(std::chrono::milliseconds timeout)
{
    if (m_Fd < 0 || m_Closed)
        return std::string();
    pollfd p = {m_Fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(timeout.count())) <= 0)
        return std::string();
    char buffer[65536];
    ssize_t n = recv(m_Fd, buffer, sizeof(buffer), 0);
    if (n <= 0)
    {
        // A time-out returned earlier without setting this, so an empty string alone does not mean
        // the connection has ended.
        m_Closed = true;
        return std::string();
    }
    return std::string(buffer, static_cast<size_t>(n));
}

bool LoopbackClient::Receive(Frame& frame, std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true)
    {
        // Buffered bytes are tried before the socket: two frames read in one chunk come out in two
        // calls, even if the server has closed since.
        m_Last = m_Frames.Next(frame);
        if (m_Last != FrameAssembler::Status::kNeedMore)
            return m_Last == FrameAssembler::Status::kFrame;
        // The time left is worked out anew each round, so bytes trickling in cannot stretch the
        // wait past the deadline.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || m_Closed)
            return false;
        std::string bytes = ReceiveSome(left);
        m_Frames.Append(bytes.data(), bytes.size());
    }
}

bool LoopbackClient::ReceiveMessage(int32_t id, google::protobuf::Message& message, std::chrono::milliseconds timeout)
{
    Frame frame;
    if (!Receive(frame, timeout))
        return false;
    EXPECT_EQ(frame.id, id);
    return frame.id == id && message.ParseFromString(frame.body);
}

bool LoopbackClient::WaitClosed(std::chrono::milliseconds timeout)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!m_Closed)
    {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        std::string bytes = ReceiveSome(left);
        m_Frames.Append(bytes.data(), bytes.size());
    }
    return true;
}
