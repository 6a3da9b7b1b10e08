#pragma once
// The loopback test game server: listens on 127.0.0.1 only, serves several clients on one
// poll-based thread, answers each request as its scenario says, checks the sign-in and the
// ownership of relayed battle events, and writes a transcript of every frame it receives.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tools/TestServer/Scenario.h"
#include "Tools/ServerKit/Transcript.h"

namespace testserver
{

class TestServer
{
public:
    explicit TestServer(Scenario scenario);
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;
    ~TestServer();

    // Port 0 takes any free port; the setting "port" becomes the plain listener's port.
    bool Listen(uint16_t port, std::string& error);
    bool ListenTls(uint16_t port, const std::string& certificatePath, const std::string& keyPath, std::string& error);
    uint16_t Port() const;
    uint16_t TlsPort() const;
    bool OpenTranscript(const std::string& path);

    // Builds every reply of the scenario with stand-in values: contracts, text and placeholders.
    bool CheckScenario(std::string& error) const;

    // Serves until Stop or until the limit has passed (true when stopped); then closes every connection.
    bool Run(std::chrono::milliseconds limit);
    // From any thread, or a signal handler.
    void Stop();

    // From any thread while it runs.
    void SetSilent(int32_t requestId, bool silent);
    void SetSetting(const std::string& name, const std::string& value);

    // Scenario checks that failed and replies that could not be built: the run's failures.
    std::vector<std::string> Failures() const;
    const serverkit::Transcript& GetTranscript() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace testserver
