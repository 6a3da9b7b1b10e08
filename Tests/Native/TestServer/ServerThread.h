#pragma once
// The scenario server for its tests: a scenario kept with its sources, and the server run on its own
// thread for the test's length.

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "Tests/Native/LinkClient/LoopbackClient.h"
#include "Tools/TestServer/TestServer.h"

// The path and the text of a scenario kept with the test server's sources ("default", "faults").
std::string ScenarioPath(const std::string& name);
std::string ScenarioText(const std::string& name);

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

