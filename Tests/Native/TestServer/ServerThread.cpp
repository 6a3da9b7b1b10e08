/*
 * Loads scenario text from the source tree and runs a TestServer for it on a background thread.
 * The constructor parses and listens, so the port is known before Start launches the thread; the
 * destructor stops and joins it.
 */
#include "Tests/Native/TestServer/ServerThread.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

std::string ScenarioPath(const std::string& name)
{
    // Without the variable, the path is relative to the working directory.
    const char* source = getenv("TARNU_SOURCE_DIR");
    return std::string(source ? source : ".") + "/Tools/TestServer/Scenarios/" + name + ".txt";
}

std::string ScenarioText(const std::string& name)
{
    std::ifstream in(ScenarioPath(name));
    EXPECT_TRUE(in.good()) << ScenarioPath(name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ServerThread::ServerThread(const std::string& scenarioText)
{
    testserver::Scenario scenario;
    std::string error;
    // ASSERT_TRUE returns from the function, which a constructor does not allow, so failures here
    // are recorded and construction goes on.
    EXPECT_TRUE(testserver::ParseScenario(scenarioText, "test scenario", scenario, error)) << error;
    m_Server = std::make_unique<testserver::TestServer>(std::move(scenario));
    EXPECT_TRUE(m_Server->Listen(0, error)) << error;
}

void ServerThread::Start()
{
    m_Thread = std::thread([this] { m_Server->Run(60s); });
}

ServerThread::~ServerThread()
{
    // Stop must come before join, which would otherwise wait for Run to reach its 60 seconds.
    m_Server->Stop();
    if (m_Thread.joinable())
        m_Thread.join();
}

std::string ServerThread::WaitForTranscript(const std::string& text, std::chrono::milliseconds timeout) const
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    // The transcript is searched at least once, even with a zero timeout.
    do
    {
        for (const std::string& line : m_Server->GetTranscript().Lines())
            if (line.find(text) != std::string::npos)
                return line;
        std::this_thread::sleep_for(5ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::string();
}
