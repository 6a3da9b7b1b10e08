/*
 * Runs the server program as a child process and checks what only shows from outside: the port it
 * prints, its command-line options, its end by time limit or SIGTERM, and its exit code. The codes
 * expected are 0 for a clean run, 1 when a scenario check failed and 2 for a scenario that is
 * refused at the start. The last test uses the in-process server instead, to send the same frames
 * through TLS.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <utility>

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "Tests/Native/LinkClient/TlsClient.h"
#include "Tests/Native/Support/ChildProcess.h"
#include "Tests/Native/Support/TempFolder.h"
#include "Tests/Native/TestServer/ServerThread.h"
#include "Tools/ServerKit/TlsContext.h"

using namespace testserver;
using namespace serverkit;

namespace
{
// tarnu-testserver started as a child with its standard output piped.
class ServerProcess : public ChildProcess
{
public:
    explicit ServerProcess(std::vector<std::string> arguments)
        : ChildProcess(TARNU_TESTSERVER_PROGRAM, std::move(arguments), false)
    {
    }

    // The value of the first output line "<key> <n>", 0 when none comes within the timeout.
    int ReadValue(const std::string& key, std::chrono::milliseconds timeout = 5s)
    {
        // One deadline covers all lines, so other output cannot prolong the wait.
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        std::string line;
        while (ReadLine(line, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())))
            if (line.compare(0, key.size() + 1, key + " ") == 0)
                return std::atoi(line.c_str() + key.size() + 1);
        return 0;
    }

    // Asks the child to end; callers still need Wait for the exit code.
    void Terminate() { kill(pid, SIGTERM); }
};

// Opens a new connection for each call and returns false for a missing answer as well as a wrong
// one.
bool Heartbeat(uint16_t port)
{
    LoopbackClient client(port);
    client.SendFrame(10118);
    Frame frame;
    return client.Receive(frame) && frame.id == 10118;
}

} // namespace

TEST(TestServerProgram, EndsByItselfAtItsTimeLimit)
{
    ServerProcess server({"--time-limit", "0.3"});
    EXPECT_GT(server.ReadValue("port"), 0);
    EXPECT_EQ(server.Wait(10s), 0);
}

TEST(TestServerProgram, TwoServersOnPortZeroServeSideBySide)
{
    // Both children are started before either port is read, so they run at the same time. The time
    // limit ends them even if an assertion leaves the test early.
    ServerProcess first({"--time-limit", "30"}), second({"--time-limit", "30"});
    int a = first.ReadValue("port"), b = second.ReadValue("port");
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    EXPECT_NE(a, b);
    EXPECT_TRUE(Heartbeat(static_cast<uint16_t>(a)));
    EXPECT_TRUE(Heartbeat(static_cast<uint16_t>(b)));
    first.Terminate();
    second.Terminate();
    EXPECT_EQ(first.Wait(10s), 0);
    EXPECT_EQ(second.Wait(10s), 0);
}

TEST(TestServerProgram, WritesItsTranscriptAndFailsWhenAScenarioCheckFailed)
{
    TempFolder folder;
    std::string transcript = folder.Path() + "/transcript.txt";
    ServerProcess server({"--time-limit", "30", "--transcript", transcript, "--silent", "10118"});
    int port = server.ReadValue("port");
    ASSERT_GT(port, 0);
    // No answer comes, so this call lasts for the full 2-second receive time-out.
    EXPECT_FALSE(Heartbeat(static_cast<uint16_t>(port))) << "silenced from the command line";
    {
        LoopbackClient client(static_cast<uint16_t>(port));
        client.SendFrame(10104);  // nothing to echo: no account reply was sent
        Frame frame;
        // The failed check does not hold back the reply; it shows in the exit code and the
        // transcript.
        EXPECT_TRUE(client.Receive(frame));
    }
    server.Terminate();
    // Waiting for the exit first means the transcript is complete when it is read.
    EXPECT_EQ(server.Wait(10s), 1);
    std::ifstream in(transcript);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("id=10118 tag=0 bytes=0 silenced"), std::string::npos) << all;
    EXPECT_NE(all.find("failure: request 10104 field 1: no reply 10102 was sent on this connection"), std::string::npos) << all;
}

TEST(TestServerProgram, RefusesABrokenScenarioBeforeListening)
{
    TempFolder folder;
    std::string path = folder.Path() + "/broken.txt";
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before the child starts. The text parses, but a string in an integer field fails the schema
    // check.
    std::ofstream(path) << "on 10118\n  reply 10118 SocketStruct092 { field1: \"no\" }\nend\n";
    ServerProcess server({"--scenario", path});
    // No port line within the timeout means the program never announced a listener.
    EXPECT_EQ(server.ReadValue("port", 2s), 0);
    EXPECT_EQ(server.Wait(10s), 2);
}

TEST(TestServerTls, CarriesTheSameFramesThroughTheTlsListener)
{
    TempFolder folder;
    std::string certificate = folder.Path() + "/server.crt", key = folder.Path() + "/server.key", error;
    // The order matters: the files must exist before ListenTls loads them, and the listener must
    // be added before Start.
    ASSERT_TRUE(MakeSelfSignedCertificate(certificate, key, error)) << error;
    ServerThread server;
    ASSERT_TRUE(server.Server().ListenTls(0, certificate, key, error)) << error;
    server.Start();

    TlsClient client;
    ASSERT_TRUE(client.Connect(server.Server().TlsPort(), certificate)) << TakeTlsError();
    std::string request = EncodeFrame(10118, "");
    ASSERT_EQ(SSL_write(client.session, request.data(), static_cast<int>(request.size())), static_cast<int>(request.size()));
    FrameAssembler frames;
    Frame frame;
    char bytes[256];
    // Next is asked first and reports that it needs more, which leads to the first read. TLS keeps
    // no frame boundaries, so an answer may take several reads.
    while (frames.Next(frame) != FrameAssembler::Status::kFrame)
    {
        int n = SSL_read(client.session, bytes, sizeof(bytes));
        ASSERT_GT(n, 0) << "no answer through TLS";
        frames.Append(bytes, static_cast<size_t>(n));
    }
    EXPECT_EQ(frame.id, 10118);
    EXPECT_NE(server.WaitForTranscript("open tls"), "");

    TlsClient untrusting;
    EXPECT_FALSE(untrusting.Connect(server.Server().TlsPort(), ""));
    // A TLS connection that failed must not keep the server from answering on its plain port.
    EXPECT_TRUE(Heartbeat(server.Port())) << "the plain listener serves beside it";
}
