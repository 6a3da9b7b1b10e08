/*
 * Plays one battle over real loopback connections to test how the server relays events. Two
 * players share a stage and a third stays outside; a table of events is sent, and each must reach
 * the one expected receiver or be dropped with its reason in the transcript. The cases share the
 * same connections and server, so an unexpected frame in one would disturb the next. The end of
 * the test hands the host role over and compares the transcript file with the lines in memory.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/TempFolder.h"
#include "Tests/Native/TestServer/ServerThread.h"
#include "Tools/ServerKit/BattleEvents.h"
#include "socket_struct.pb.h"

using namespace testserver;
using namespace serverkit;
using namespace socket_struct;

namespace
{

// Overwrites size bytes from position at, lowest byte first; the string must already be long
// enough. For example, 1000 (0x03E8) in 4 bytes becomes E8 03 00 00.
void PutLittleEndian(std::string& bytes, size_t at, uint64_t value, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// A relay body: the kind, then the event's structure with the actor id at its start.
std::string EventBody(int32_t kind, int64_t actorId, int size = -1)
{
    // A negative size asks for the proper wire size of the kind; an explicit one makes short or
    // unknown events. The size leaves out the 4-byte kind, so a size of 20 gives a 24-byte body.
    // The non-zero filler lets the later body comparison notice altered payload bytes.
    std::string body(4 + (size < 0 ? BattleEventWireSize(kind) : size), '\x5A');
    PutLittleEndian(body, 0, static_cast<uint32_t>(kind), 4);
    // The actor id takes bytes 4 to 11, so it is written only when the body has at least 12.
    if (body.size() >= 12)
        PutLittleEndian(body, 4, static_cast<uint64_t>(actorId), 8);
    return body;
}

// Enters the game as the player and, when stage is not 0, that stage's battle.
void Enter(LoopbackClient& client, int64_t player, int32_t stage)
{
    // Replies are read in the order the server sends them: 10110 for entering, then for a battle
    // 10601 followed by 11111. A failed ASSERT leaves only this helper, not the calling test.
    SocketStruct083 enter;
    enter.set_field1(player);
    client.SendMessage(10109, enter);
    Frame frame;
    ASSERT_TRUE(client.Receive(frame));
    ASSERT_EQ(frame.id, 10110);
    if (stage == 0)
        return;
    SocketStruct091 battle;
    battle.set_field1(stage);
    client.SendMessage(10601, battle);
    ASSERT_TRUE(client.Receive(frame));
    EXPECT_EQ(frame.id, 10601);
    SocketStruct092 flow;
    ASSERT_TRUE(client.ReceiveMessage(11111, flow));
    EXPECT_EQ(flow.field1(), stage);
}

} // namespace

TEST(TestServerBattle, RelaysEventsToTheOtherMembersOnlyAndDropsForgedOnes)
{
    LogCapture log;
    // Declared before the server, so the folder is removed only after the server is gone.
    TempFolder folder;
    std::string transcriptPath = folder.Path() + "/transcript.txt";
    ServerThread server;
    // The transcript file is opened before Start so that it misses no line.
    ASSERT_TRUE(server.Server().OpenTranscript(transcriptPath));
    server.Start();
    // The connection order fixes the numbers in the expected texts: host is conn=1, guest conn=2
    // and outsider conn=3.
    LoopbackClient host(server.Port()), guest(server.Port()), outsider(server.Port());
    // The host has to enter the stage first: the first member becomes the battle's host, the only
    // one who may move actors that belong to no player, such as 5000001.
    Enter(host, 900001, 1001);
    Enter(guest, 900002, 1001);
    Enter(outsider, 900003, 0);

    struct Case
    {
        LoopbackClient* sender;
        std::string body;
        LoopbackClient* receiver;  // null: dropped
        const char* transcript;
    };
    // "relayed to 1" is the number of receivers. Kind 1020 passes with actor 0, while kind 1000
    // with actor 0 is dropped. The two-byte body is the start of a little-endian 1000, too short
    // for the 4-byte kind.
    const Case cases[] = {
        {&host, EventBody(1000, 900001), &guest, "event kind=1000 actor=900001 relayed to 1"},
        {&guest, EventBody(1003, 900002), &host, "event kind=1003 actor=900002 relayed to 1"},
        {&host, EventBody(1009, 5000001), &guest, "event kind=1009 actor=5000001 relayed to 1"},
        {&host, EventBody(1020, 0), &guest, "event kind=1020 relayed to 1"},
        {&host, EventBody(1000, 900002), nullptr, "event kind=1000 actor=900002 dropped: forged: actor 900002 is the player of conn=2"},
        {&guest, EventBody(1005, 900003), nullptr, "dropped: forged: actor 900003 is the player of conn=3"},
        {&guest, EventBody(1009, 5000001), nullptr, "actor 5000001 is no player's, and only the battle's host moves monsters and goods"},
        {&host, EventBody(1000, 0), nullptr, "event kind=1000 actor=0 dropped: it names no actor"},
        {&host, EventBody(1000, 900001, 20), nullptr, "dropped: event 1000 needs 48 bytes, got 20"},
        {&host, EventBody(1022, 900001, 8), nullptr, "dropped: unknown event kind 1022"},
        {&host, std::string("\xE8\x03", 2), nullptr, "dropped: event body of 2 bytes has no kind"},
        {&outsider, EventBody(1000, 900003), nullptr, "dropped: the sender is in no battle"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.transcript);
        c.sender->SendFrame(kBattleRelayId, c.body);
        EXPECT_NE(server.WaitForTranscript(c.transcript), "");
        Frame frame;
        if (c.receiver)
        {
            ASSERT_TRUE(c.receiver->Receive(frame));
            EXPECT_EQ(frame.id, kBattleRelayId);
            EXPECT_EQ(frame.body, c.body) << "relayed unchanged";
        }
        // The expected frame has been read by now, so every client must be silent, the sender and
        // the receiver included.
        for (LoopbackClient* client : {&host, &guest, &outsider})
            EXPECT_FALSE(client->Receive(frame, 20ms)) << "never echoed, never relayed twice";
    }
    // One warning for each of the eight cases without a receiver.
    EXPECT_EQ(log.CountContaining("dropped a battle event"), 8u);

    // The host ends its battle: its reported result is answered, logged as unverified, and the
    // guest becomes the host of what remains.
    SocketStruct009 result;
    result.set_field1(1001);
    host.SendMessage(10602, result);
    SocketStruct293 rewards;
    ASSERT_TRUE(host.ReceiveMessage(10602, rewards));
    EXPECT_EQ(rewards.field4(), 100);
    EXPECT_EQ(log.CountContaining("ends its battle; its result is not verified"), 1u);
    guest.SendFrame(kBattleRelayId, EventBody(1009, 5000002));
    // With the host gone nobody is left to receive the event, yet it is accepted with 0 receivers.
    // The same kind from the guest was dropped before, so this shows that the role has passed on.
    EXPECT_NE(server.WaitForTranscript("event kind=1009 actor=5000002 relayed to 0"), "");

    // The transcript file holds every frame received, in order, as the server kept them.
    std::vector<std::string> lines = server.Server().GetTranscript().Lines();
    std::ifstream file(transcriptPath);
    std::vector<std::string> written;
    for (std::string line; std::getline(file, line);)
        written.push_back(line);
    EXPECT_EQ(written, lines);
    // Collects the "id=..." word, up to the next space, from each line of a frame received on the
    // host's connection.
    std::vector<std::string> hostIds;
    for (const std::string& line : lines)
        if (line.find("conn=1 id=") != std::string::npos)
            hostIds.push_back(line.substr(line.find("id="), line.find(' ', line.find("id=")) - line.find("id=")));
    // Eight relay frames stand between entering and the result: the host sent eight of the twelve
    // cases, and dropped events are recorded too.
    std::vector<std::string> expected = {"id=10109", "id=10601", "id=11101", "id=11101", "id=11101", "id=11101",
                                         "id=11101", "id=11101", "id=11101", "id=11101", "id=10602"};
    EXPECT_EQ(hostIds, expected);
}
