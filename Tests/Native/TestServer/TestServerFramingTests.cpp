/*
 * Tests how the server treats the byte stream itself: requests cut up or run together, malformed
 * frames, ids without a script, and replies the "faults" scenario damages on purpose. Each test
 * runs its own server and looks at both sides, the frames a client gets and the lines in the
 * transcript. Short receive time-outs prove that nothing more was sent.
 */
#include <gtest/gtest.h>

#include "Tests/Native/TestServer/ServerThread.h"

using namespace testserver;
using namespace serverkit;

TEST(TestServerFraming, AnswersRequestsSplitByteByByteAndCoalesced)
{
    ServerThread server;
    server.Start();
    LoopbackClient client(server.Port());
    ASSERT_TRUE(client.Connected());
    std::string heartbeat = EncodeFrame(10118, "");
    // The pause between single bytes makes it likely that the server reads the 12-byte frame in
    // many parts.
    for (char byte : heartbeat)
    {
        client.Send(std::string(1, byte));
        std::this_thread::sleep_for(1ms);
    }
    Frame frame;
    ASSERT_TRUE(client.Receive(frame));
    EXPECT_EQ(frame.id, 10118);
    // Three requests in one send must give three answers, and the wait below shows there is no
    // fourth.
    client.Send(heartbeat + heartbeat + heartbeat);
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(client.Receive(frame)) << i;
        EXPECT_EQ(frame.id, 10118);
    }
    EXPECT_FALSE(client.Receive(frame, 100ms));
}

TEST(TestServerFraming, BadPeersAreLoggedAndClosedWhileOthersAreServed)
{
    ServerThread server;
    server.Start();
    LoopbackClient steady(server.Port());
    struct Case
    {
        const char* name;
        std::string bytes;
        bool clientCloses;
        bool serverCloses;
        const char* transcript;
    };
    // 18 bytes in all: a 12-byte header and 6 of body. Cutting at 15 leaves the frame 3 bytes
    // short.
    std::string account = EncodeFrame(10102, "abcdef");
    // A bad length ends the connection, since the next frame can no longer be found; a bad id or
    // body is only logged. The garbage body announces 5 bytes for field 1 and brings 2. Its
    // literal is split because "\x05ab" would read as one long hex escape.
    const Case cases[] = {
        {"length 7", EncodeFrameHeader(7, 10118), false, true, "error frame length 7 is out of range; closed"},
        {"length 2048001", EncodeFrameHeader(2048001, 10118), false, true, "error frame length 2048001 is out of range; closed"},
        {"close mid-frame", account.substr(0, 15), true, false, "closed in mid-frame, 15 bytes unread"},
        {"id 0", EncodeFrame(0, "x"), false, false, "id=0 tag=0 bytes=1 dropped: id not positive"},
        {"id -1", EncodeFrame(-1, ""), false, false, "id=-1 tag=0 bytes=0 dropped: id not positive"},
        {"garbage body", EncodeFrame(10102, "\x0a\x05" "ab"), false, false, "SocketStruct011 undecodable body; not answered"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        {
            // The inner scope closes this connection at its end, which is the very event the
            // mid-frame case needs; its transcript line is therefore awaited after the scope.
            LoopbackClient bad(server.Port());
            bad.Send(c.bytes);
            if (c.serverCloses)
            {
                EXPECT_TRUE(bad.WaitClosed());
            }
            if (!c.clientCloses)
            {
                EXPECT_NE(server.WaitForTranscript(c.transcript), "");
                Frame frame;
                EXPECT_FALSE(bad.Receive(frame, 50ms)) << "nothing is answered";
            }
        }
        if (c.clientCloses)
        {
            EXPECT_NE(server.WaitForTranscript(c.transcript), "");
        }
        // The connection opened before the bad peers must still be answered after each of them.
        steady.SendFrame(10118);
        Frame frame;
        ASSERT_TRUE(steady.Receive(frame));
        EXPECT_EQ(frame.id, 10118);
    }
    // Malformed input from a peer is logged but does not count as a failed scenario check.
    EXPECT_TRUE(server.Server().Failures().empty());
}

TEST(TestServerFraming, RequestsWithoutAScriptAreLoggedAndNotAnswered)
{
    ServerThread server;
    server.Start();
    LoopbackClient client(server.Port());
    client.SendFrame(30000, "model");
    EXPECT_NE(server.WaitForTranscript("id=30000 tag=0 bytes=5 no script"), "");
    Frame frame;
    EXPECT_FALSE(client.Receive(frame, 100ms));
}

TEST(TestServerFraming, FaultScenarioSendsMalformedAndSlicedReplies)
{
    ServerThread server(ScenarioText("faults"));
    server.Start();

    LoopbackClient sliced(server.Port());
    sliced.SendFrame(10118);
    // The whole reply is 14 bytes, a 12-byte header and 2 of body, so a first read of fewer shows
    // that it was sliced.
    std::string first = sliced.ReceiveSome();
    EXPECT_GE(first.size(), 1u);
    EXPECT_LT(first.size(), 14u) << "the reply leaves in pieces";
    // ReceiveSome hands back raw bytes, so they go into the assembler by hand; without them
    // Receive would start in the middle of a frame.
    sliced.Frames().Append(first.data(), first.size());
    Frame frame;
    ASSERT_TRUE(sliced.Receive(frame));
    EXPECT_EQ(frame.id, 10118);
    EXPECT_EQ(frame.body, std::string("\x08\x07", 2));

    sliced.SendFrame(10109);
    std::vector<int32_t> ids;
    // The loop ends after half a second of silence. Ids 0 and -1 arrive as ordinary frames,
    // because the assembler judges only the length.
    while (sliced.Receive(frame, 500ms))
        ids.push_back(frame.id);
    EXPECT_EQ(ids, (std::vector<int32_t>{10118, 10110, 0, -1, 10118}));

    struct Case
    {
        int32_t request;
        FrameAssembler::Status status;
        size_t pending;
    };
    // After a bad length the 12 received bytes stay in the assembler. The cut reply stops after 9
    // bytes, less than a header, so the assembler is still waiting for more.
    const Case cases[] = {{10201, FrameAssembler::Status::kBadLength, 12},
                          {10601, FrameAssembler::Status::kBadLength, 12},
                          {10602, FrameAssembler::Status::kNeedMore, 9}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.request);
        LoopbackClient client(server.Port());
        client.SendFrame(c.request);
        EXPECT_FALSE(client.Receive(frame, 500ms));
        EXPECT_EQ(client.LastStatus(), c.status);
        if (c.request == 10602)
        {
            // Only the cut reply is followed by a close; waiting for it makes sure that no further
            // bytes can change the pending count.
            EXPECT_TRUE(client.WaitClosed());
        }
        EXPECT_EQ(client.Frames().Pending(), c.pending);
    }
}
