/*
 * Runs a real MasterServerInterface against a FakeMasterServer over loopback UDP. The fixture owns
 * the server, a fake network host and the interface, and it moves data by polling both ends in
 * turn. Protocol timers follow gClock, which moves only when a test advances it, while the
 * datagrams need short real sleeps to arrive. Tests judge the outcome by the packets the server
 * kept, the script messages gathered in gMessages and the captured log.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "FakeMasterServer.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Network/MasterServer/MasterServerInterface.h"
#include "Runtime/Network/MasterServer/MasterServerNetworkHost.h"
#include "Tests/Native/Support/EngineClassStartup.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/SteppedClock.h"

namespace
{
SteppedClock gClock;
::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new EngineClassesEnvironment(&gClock));

struct ScriptMessage
{
    // Descriptors are compared by address, so an expected message must name the same global
    // object, such as kOnMasterServerEvent.
    const MessageDescriptor* message;
    int code;
    bool operator==(const ScriptMessage& other) const { return message == other.message && code == other.code; }
};
// Global because RecordMessage is a plain function with no test object to write to; the fixture's
// constructor empties it before each test.
std::vector<ScriptMessage> gMessages;
void RecordMessage(const MessageDescriptor& message, int code) { gMessages.push_back({ &message, code }); }

class FakeNetworkHost : public MasterServerNetworkHost
{
public:
    FakeNetworkHost() { peer.Startup(8, 0); }
    bool IsServer() const override { return server; }
    NetworkPeer& GetPeer() override { return peer; }
    // Does not count the host itself: with 2 here, the row sent to the master server is expected
    // to say 3.
    int GetConnectedPlayers() const override { return players; }
    int GetMaxConnections() const override { return 8; }
    bool GetUseNat() const override { return false; }
    SystemAddress GetFacilitator() const override { return facilitator; }
    void SetFacilitator(const SystemAddress& address) override { facilitator = address; }
    SystemAddress GetPreviousFacilitator() const override { return previousFacilitator; }
    void SetPreviousFacilitator(const SystemAddress& address) override { previousFacilitator = address; }
    void SetPreviousMasterServer(const SystemAddress& address) override { previousMasterServer = address; }
    int GetDebugLevel() const override { return 2; }

    NetworkPeer peer;
    bool server = true;
    int players = 2;
    SystemAddress facilitator, previousFacilitator, previousMasterServer;
};

class MasterServerInterfaceTest : public ::testing::Test
{
protected:
    MasterServerInterfaceTest() : master(kMemBaseObject, CreationModeDefault)
    {
        // Cleared before the sink is installed, so messages of an earlier test cannot satisfy this
        // one.
        gMessages.clear();
        master.SetMessageSink(RecordMessage);
        master.SetMasterServerAddress(server.Address());
        master.SetNetworkHost(&host);
    }

    // Lets datagrams cross loopback: both ends are read until the condition holds (2 s at most).
    bool PumpUntil(const std::function<bool()>& condition)
    {
        // 400 rounds of 5 ms make up the two seconds. This is real time: gClock stands still here,
        // so no interval measured on it runs out while pumping.
        for (int i = 0; i < 400; ++i)
        {
            server.Poll();
            master.NetworkUpdate();
            if (condition())
                return true;
            usleep(5000);
        }
        return false;
    }
    // The condition never holds, so this waits the full two seconds. Use it before checking that
    // something was not sent.
    void PumpBriefly() { PumpUntil([] { return false; }); }
    // Moves the clock a second at a time so that keep-alives keep the connections.
    void Advance(double seconds, double step = 1.0)
    {
        // Advance(5.5, 0.5) makes 11 steps. Each step moves the clock first, then alternates both
        // ends with real sleeps so that a ping and its answer can cross before the next step.
        for (double done = 0; done < seconds; done += step)
        {
            gClock.Advance(step);
            for (int i = 0; i < 3; ++i)
            {
                master.NetworkUpdate();
                usleep(2000);
                server.Poll();
                usleep(2000);
            }
            // Reads what the server's last Poll sent, before the clock moves again.
            master.NetworkUpdate();
        }
    }

    // Selects by the first byte, the message identifier. The server's list is not emptied, so
    // counts include everything since the test began: a second row shows up as size 2, not 1.
    std::vector<NetworkPacket> Received(uint8_t message) const
    {
        std::vector<NetworkPacket> found;
        for (const NetworkPacket& packet : server.received)
            if (packet.data[0] == message)
                found.push_back(packet);
        return found;
    }
    void RegisterAndWait()
    {
        master.RegisterHost("tarnu", "Arena", "hello");
        // Expects exactly one row, so this helper fits only at the start of a test, before another
        // row has been sent.
        ASSERT_TRUE(PumpUntil([&] { return Received(kHostTableRowUpdate).size() == 1; }));
    }
    void ReadRow(const NetworkPacket& packet, bool& hasRowID, uint32_t& rowID, std::vector<TableCell>& cells)
    {
        std::string table;
        // The message identifier in byte 0 is not part of what ReadRowUpdate parses, hence the
        // offset and the shorter size.
        ASSERT_TRUE(ReadRowUpdate(packet.data.data() + 1, packet.data.size() - 1, table, hasRowID, rowID, cells));
        EXPECT_EQ("tarnu", table);
    }
    // Reaches the client that connected last. The list must not be empty, so a test first waits
    // for a message that proves the connection.
    void SendToClient(const std::vector<uint8_t>& message) { server.SendTo(server.clients.back(), message); }

    // Members are destroyed in reverse order, so the interface goes before the host it was given a
    // pointer to. Keep master last.
    FakeMasterServer server;
    FakeNetworkHost host;
    MasterServerInterface master;
};

TEST_F(MasterServerInterfaceTest, RegistrationSendsOneRowPerTwoSecondsWithTheHostsValues)
{
    RegisterAndWait();
    // The clock has not moved since the first registration, so this one falls inside the two
    // seconds and must add no row.
    master.RegisterHost("tarnu", "Arena", "hello");
    PumpBriefly();
    ASSERT_EQ(1u, Received(kHostTableRowUpdate).size());
    EXPECT_TRUE(master.IsRegistered());

    bool hasRowID;
    uint32_t rowID;
    std::vector<TableCell> cells;
    ReadRow(Received(kHostTableRowUpdate)[0], hasRowID, rowID, cells);
    // The server has not sent an identifier yet, so the row cannot carry one.
    EXPECT_FALSE(hasRowID);
    ASSERT_EQ(8u, cells.size());
    EXPECT_EQ("Game name", cells[1].columnName);
    EXPECT_EQ("Arena", cells[1].text);
    EXPECT_EQ(3, cells[2].number);   // two players and the host
    // One more than the 8 of GetMaxConnections, just as the player count includes the host.
    EXPECT_EQ(9, cells[3].number);
    EXPECT_EQ(0, cells[4].number);
    // Addresses take slots of 16 bytes. Only whole slots are checked, not how many there are.
    EXPECT_EQ(0u, cells[5].bytes.size() % 16);
    EXPECT_EQ(host.peer.GetBoundPort(), cells[6].number);
    EXPECT_EQ("hello", cells[7].text);
}

TEST_F(MasterServerInterfaceTest, RefusedRegistrationsSendNothing)
{
    LogCapture log;
    // Each call breaks one precondition, and the codes 0, 1 and 2 expected below follow the order
    // of the calls: no game type, no game name, no host.
    master.RegisterHost("", "Arena", "");
    master.RegisterHost("tarnu", "", "");
    master.SetNetworkHost(nullptr);   // slot 14 is empty: no network manager to register through
    master.RegisterHost("tarnu", "Arena", "");
    PumpBriefly();
    EXPECT_TRUE(server.received.empty());
    // The fake server lists whoever asks to connect, so an empty list shows that not even a
    // connection was attempted.
    EXPECT_TRUE(server.clients.empty());
    EXPECT_EQ((std::vector<ScriptMessage> { { &kOnMasterServerEvent, 0 }, { &kOnMasterServerEvent, 1 }, { &kOnMasterServerEvent, 2 } }),
              gMessages);
    EXPECT_TRUE(log.Contains("Empty game type given during host registration, aborting"));
    EXPECT_TRUE(log.Contains("It's not possible to register a host until it is running."));
}

TEST_F(MasterServerInterfaceTest, PeriodicUpdatesSendOnlyChangedRowsWithTheIdentifierOnceGiven)
{
    RegisterAndWait();
    Advance(11);
    EXPECT_EQ(1u, Received(kHostTableRowUpdate).size()) << "an unchanged row is not re-sent";

    // The identifier is four bytes, high byte first: 0, 0, 1, 2 gives 0x102. Until it arrives
    // GetHostIdentifier is -1, as a later test checks.
    SendToClient({ kMasterServerIdentifier, 0, 0, 1, 2 });
    ASSERT_TRUE(PumpUntil([&] { return master.GetHostIdentifier() == 0x102; }));
    EXPECT_EQ((ScriptMessage { &kOnMasterServerEvent, 3 }), gMessages.back());

    // The row now differs from the last one sent, so the next periodic update has something to
    // send: 5 players and the host make the 6 read back below.
    host.players = 5;
    Advance(11);
    ASSERT_EQ(2u, Received(kHostTableRowUpdate).size());
    bool hasRowID;
    uint32_t rowID;
    std::vector<TableCell> cells;
    ReadRow(Received(kHostTableRowUpdate)[1], hasRowID, rowID, cells);
    EXPECT_TRUE(hasRowID);
    EXPECT_EQ(0x102u, rowID);
    EXPECT_EQ(6, cells[2].number);
}

TEST_F(MasterServerInterfaceTest, UpdateRateZeroSendsNoPeriodicUpdates)
{
    RegisterAndWait();
    master.SetUpdateRate(0);
    // The changed player count would cause a second row if periodic updates ran, as the previous
    // test shows after 11 s; here 25 s pass without one.
    host.players = 7;
    Advance(25);
    EXPECT_EQ(1u, Received(kHostTableRowUpdate).size());
}

TEST_F(MasterServerInterfaceTest, HostListReplyKeepsWellFormedRowsAndUnknownTypeKeepsTheList)
{
    master.QueryHostList("tarnu");
    ASSERT_TRUE(PumpUntil([&] { return Received(kHostTableQuery).size() == 1; }));

    HostTable table;
    // Cells are found by position, so the order of these types must match the indices that the row
    // lambda fills.
    const TableCellType types[13] = { kTableCellNumeric, kTableCellNumeric, kTableCellNumeric, kTableCellNumeric,
        kTableCellNumeric, kTableCellText, kTableCellNumeric, kTableCellNumeric, kTableCellNumeric, kTableCellBinary,
        kTableCellNumeric, kTableCellText, kTableCellText };
    for (TableCellType type : types)
    {
        table.columns.emplace_back();
        table.columns.back().type = type;
    }
    // Builds one host row. The cells start as copies of the columns and so take over their types,
    // which is why the columns have to be complete before the first call. Cells not set here, such
    // as the comment in cell 11, keep the column's empty value.
    auto row = [&](const std::string& name, size_t ipSize, int port) {
        HostTableRow r;
        r.cells = table.columns;
        r.cells[4].SetNumber(1);
        r.cells[5].SetText(name);
        r.cells[6].SetNumber(3);
        r.cells[7].SetNumber(10);
        r.cells[8].SetNumber(1);
        std::vector<uint8_t> ip(ipSize, 0);
        const char* addresses[] = { "10.0.0.5", "192.168.1.20" };
        // Writes an address only where a whole 16-byte slot fits: 48 bytes take both addresses and
        // leave a third slot of zeros, 24 bytes take only the first.
        for (size_t slot = 0; slot < 2 && slot * 16 + 16 <= ipSize; ++slot)
            std::copy(addresses[slot], addresses[slot] + strlen(addresses[slot]), ip.begin() + slot * 16);
        r.cells[9].SetBytes(ip.data(), ip.size());
        // Port 0 stands for a row whose port cell is left unset.
        if (port != 0)
            r.cells[10].SetNumber(port);
        r.cells[12].SetText("extra");
        return r;
    };
    // The first row is well formed. The second has 24 address bytes, not a multiple of 16, and is
    // kept without addresses. The third has no port and is dropped, so two hosts remain.
    table.rows = { row("Good", 48, 25000), row("Odd", 24, 25001), row("NoPort", 16, 0) };

    LogCapture log;
    SendToClient(WriteQueryReply(table));
    ASSERT_TRUE(PumpUntil([&] { return !gMessages.empty(); }));
    EXPECT_EQ((ScriptMessage { &kOnMasterServerEvent, 4 }), gMessages.back());
    const std::vector<HostData>& hosts = master.GetHostList();
    ASSERT_EQ(2u, hosts.size());
    EXPECT_EQ("Good", hosts[0].gameName);
    // Nothing in the reply was set to this name, so it has to come from the query.
    EXPECT_EQ("tarnu", hosts[0].gameType);
    // The zero-filled third slot adds no empty string to the list.
    EXPECT_EQ((std::vector<std::string> { "10.0.0.5", "192.168.1.20" }), hosts[0].ip);
    EXPECT_EQ(25000, hosts[0].port);
    EXPECT_EQ(3, hosts[0].connectedPlayers);
    EXPECT_EQ(10, hosts[0].playerLimit);
    EXPECT_TRUE(hosts[0].passwordProtected);
    EXPECT_EQ(1, hosts[0].useNat);
    EXPECT_EQ("", hosts[0].comment);
    EXPECT_EQ("extra", hosts[0].extraText);
    EXPECT_TRUE(hosts[1].ip.empty());
    EXPECT_TRUE(log.Contains("Malformed data inside IP information packet. Size was 24"));
    EXPECT_EQ(1, log.Count("Received malformed data in the host list from the master server\n"));

    // The refusal is only logged; the two hosts from the earlier reply stay available.
    SendToClient({ kHostTableUnknownTable });
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("Unkown game type"); }));
    EXPECT_EQ(2u, master.GetHostList().size());
}

TEST_F(MasterServerInterfaceTest, IdleQueryPeerShutsDownAfterTwentySeconds)
{
    master.QueryHostList("tarnu");
    ASSERT_TRUE(PumpUntil([&] { return Received(kHostTableQuery).size() == 1; }));
    // 19 s leaves the peer active and 2 s more, 21 in all, takes it past the limit. The server
    // answers pings meanwhile, so the shutdown is due to idleness and not to a lost connection.
    Advance(19);
    EXPECT_TRUE(master.GetQueryPeer().IsActive());
    Advance(2);
    EXPECT_FALSE(master.GetQueryPeer().IsActive());
}

TEST_F(MasterServerInterfaceTest, UnansweredConnectionFailsAfterTwelveAttempts)
{
    // The server still reads the requests but drops them, so the client gets no reply at all.
    server.answersRequests = false;
    master.QueryHostList("tarnu");
    // After 11 half-second steps nothing may be reported yet; the two steps that follow must bring
    // exactly one failure message.
    Advance(5.5, 0.5);
    EXPECT_TRUE(gMessages.empty());
    Advance(1, 0.5);
    EXPECT_EQ((std::vector<ScriptMessage> { { &kOnFailedToConnectToMasterServer, 15 } }), gMessages);

    server.answersRequests = true;
    master.QueryHostList("tarnu");
    EXPECT_TRUE(PumpUntil([&] { return Received(kHostTableQuery).size() == 1; })) << "a failed connection blocks no later query";
}

TEST_F(MasterServerInterfaceTest, MasterServerMessagesFromAnotherAddressAreIgnored)
{
    LogCapture log;
    SystemAddress intruder = server.Address();
    // Only the port differs from the real server's, so the test fails if the sender is matched by
    // IP address alone.
    intruder.port = uint16_t(intruder.port + 1);
    // Handing packets straight to HandlePacket goes round the peer and tests the interface's own
    // check of the sender.
    master.HandlePacket({ intruder, { kMasterServerIdentifier, 0, 0, 0, 9 } });
    // The address bytes are sent inverted: 0x80 0xff 0xff 0xfe is the complement of 0x7f000001,
    // that is 127.0.0.1. The ports are 80 and 81.
    master.HandlePacket({ intruder, { kMasterServerRedirect, 0x80, 0xff, 0xff, 0xfe, 0, 80, 0x80, 0xff, 0xff, 0xfe, 0, 81 } });
    EXPECT_EQ(-1, master.GetHostIdentifier());
    EXPECT_EQ(server.Address(), master.GetMasterServerAddress());
    EXPECT_TRUE(gMessages.empty());
    EXPECT_EQ(2u, log.CountContaining("which is not the master server"));

    // Over the wire the peer drops datagrams of systems it is not connected to.
    master.QueryHostList("tarnu");
    ASSERT_TRUE(PumpUntil([&] { return Received(kHostTableQuery).size() == 1; }));
    FakeMasterServer other;
    SystemAddress queryPeer = server.clients.back();
    other.SendTo(queryPeer, { kMasterServerIdentifier, 0, 0, 0, 9 });
    PumpBriefly();
    EXPECT_EQ(-1, master.GetHostIdentifier());
    EXPECT_TRUE(gMessages.empty());
}

TEST_F(MasterServerInterfaceTest, RedirectMovesHostUpdatesToTheNewMasterServer)
{
    RegisterAndWait();
    FakeMasterServer next;
    SystemAddress nextAddress = next.Address();
    std::vector<uint8_t> redirect = { kMasterServerRedirect };
    // A redirect carries two addresses of six bytes each, first the master server and then the
    // facilitator. Both are the same here, so either expectation below compares with nextAddress.
    for (const SystemAddress& address : { nextAddress, nextAddress })
    {
        // The inverted address goes out high byte first, then the port in the same order.
        const uint32_t complement = ~address.binaryAddress;
        redirect.insert(redirect.end(), { uint8_t(complement >> 24), uint8_t(complement >> 16), uint8_t(complement >> 8),
                                          uint8_t(complement), uint8_t(address.port >> 8), uint8_t(address.port) });
    }
    Advance(3);   // a registration is repeated at most every 2 s
    SendToClient(redirect);
    // PumpUntil polls only the fixture's server, so the condition itself must poll the new one, or
    // the client's connection request would stay unanswered.
    ASSERT_TRUE(PumpUntil([&] { next.Poll(); return !next.received.empty(); }));
    EXPECT_EQ(nextAddress, master.GetMasterServerAddress());
    EXPECT_EQ(server.Address(), host.previousMasterServer);
    EXPECT_EQ(nextAddress, host.facilitator);
    // RegisterHost was not called again: the interface sent the row to the new server by itself.
    EXPECT_EQ(kHostTableRowUpdate, next.received[0].data[0]);
}

TEST_F(MasterServerInterfaceTest, TextMessageIsBoundByThePacket)
{
    LogCapture log;
    // The four bytes after the identifier claim a length far beyond the three characters that
    // follow, so the text has to end with the packet.
    master.HandlePacket({ server.Address(), { kMasterServerText, 0, 0, 0x10, 0, 'a', 'b', 'c' } });
    // Too short to hold the length field. It still logs one line, which makes two together with
    // the text above.
    master.HandlePacket({ server.Address(), { kMasterServerText, 0, 0 } });
    EXPECT_TRUE(log.Contains("Message from master server: abc"));
    EXPECT_EQ(2u, log.Count());
}

TEST(HostTable, TruncatedReplyIsRefusedAtEveryLength)
{
    HostTable table;
    table.columns.resize(2);
    table.columns[1].type = kTableCellText;
    table.rows.resize(2);
    for (HostTableRow& row : table.rows)
    {
        row.cells = table.columns;
        row.cells[0].SetNumber(4);
        row.cells[1].SetText("text");
    }
    const std::vector<uint8_t> reply = WriteQueryReply(table);
    HostTable read;
    // Starts at 1 so that size - 1 cannot wrap; each round passes a payload cut short, from zero
    // bytes up to one byte less than the whole.
    for (size_t size = 1; size < reply.size(); ++size)
        EXPECT_FALSE(ReadQueryReply(reply.data() + 1, size - 1, read)) << size;
    ASSERT_TRUE(ReadQueryReply(reply.data() + 1, reply.size() - 1, read));
    // The same table took part in the failed reads, so exactly two rows also shows that nothing
    // from them was left behind.
    ASSERT_EQ(2u, read.rows.size());
    EXPECT_EQ("text", read.rows[1].cells[1].text);
    EXPECT_EQ(4, read.rows[1].cells[0].number);
}
}
