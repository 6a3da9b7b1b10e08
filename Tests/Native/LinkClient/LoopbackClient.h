#pragma once
// A small client of the game link's servers for their tests: a TCP connection to 127.0.0.1 speaking
// the frame format, every wait bounded.

#include <chrono>
#include <cstdint>
#include <string>

#include <google/protobuf/message.h>

#include "Tools/ServerKit/FrameCodec.h"

using namespace std::chrono_literals;

// A blocking TCP socket connected to 127.0.0.1:port with 2-second send and receive time-outs; -1 on failure.
int ConnectToLoopback(uint16_t port);

class LoopbackClient
{
public:
    explicit LoopbackClient(uint16_t port);
    ~LoopbackClient();
    LoopbackClient(const LoopbackClient&) = delete;
    LoopbackClient& operator=(const LoopbackClient&) = delete;

    bool Connected() const { return m_Fd >= 0; }
    void Send(const std::string& bytes);
    void SendFrame(int32_t id, const std::string& body = std::string());
    void SendMessage(int32_t id, const google::protobuf::Message& message);

    // The next frame, waiting at most the timeout; false on time-out, close or a bad length.
    bool Receive(serverkit::Frame& frame, std::chrono::milliseconds timeout = 2s);
    // Receive, then the body decoded as the message; false when either fails or the id differs.
    bool ReceiveMessage(int32_t id, google::protobuf::Message& message, std::chrono::milliseconds timeout = 2s);
    // Whether the server closed the connection within the timeout (frames still arriving are kept).
    bool WaitClosed(std::chrono::milliseconds timeout = 2s);
    // Bytes of one receive call, empty on time-out or close.
    std::string ReceiveSome(std::chrono::milliseconds timeout = 2s);

    serverkit::FrameAssembler::Status LastStatus() const { return m_Last; }
    serverkit::FrameAssembler& Frames() { return m_Frames; }

private:
    int m_Fd = -1;
    bool m_Closed = false;
    serverkit::FrameAssembler m_Frames;
    serverkit::FrameAssembler::Status m_Last = serverkit::FrameAssembler::Status::kNeedMore;
};
