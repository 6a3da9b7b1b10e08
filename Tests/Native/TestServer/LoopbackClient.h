#pragma once
// A small client of the test server for its tests: a TCP connection to 127.0.0.1 speaking the
// frame format, every wait bounded; and the server run on its own thread for the test's length.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include <google/protobuf/message.h>

#include "Tools/ServerKit/FrameCodec.h"
#include "Tools/TestServer/TestServer.h"

using namespace std::chrono_literals;

// The path and the text of a scenario kept with the test server's sources ("default", "faults").
std::string ScenarioPath(const std::string& name);
std::string ScenarioText(const std::string& name);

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

// The server of a scenario text, listening on a free loopback port
// and serving on its own thread until the object goes (at most a minute).
class ServerThread
{
public:
    explicit ServerThread(const std::string& scenarioText = ScenarioText("default"));
    ~ServerThread();

    testserver::TestServer& Server() { return *m_Server; }
    uint16_t Port() const { return m_Server->Port(); }
    // Starts serving; call after any set-up that must come first (a TLS listener, a transcript file).
    void Start();
    // Waits (bounded) for a transcript line containing the text; returns it, or empty.
    std::string WaitForTranscript(const std::string& text, std::chrono::milliseconds timeout = 2s) const;

private:
    std::unique_ptr<testserver::TestServer> m_Server;
    std::thread m_Thread;
};

