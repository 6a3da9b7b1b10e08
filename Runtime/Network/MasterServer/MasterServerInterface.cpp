/*
 * Announces a running game as a row on the master server and fetches the rows of other games.
 * Registration travels over the network manager's peer, while queries use a peer owned by this
 * class. Connecting is asynchronous: a call that finds no connection stores its arguments, sets a
 * pending flag and returns, and the packet that reports the accepted connection repeats the call.
 * NetworkUpdate therefore has to run regularly, since it receives the packets of both peers and
 * sends the periodic row updates. Outcomes reach the game as messages with a code.
 */
#include "Runtime/Network/MasterServer/MasterServerInterface.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Misc/GameObjectQueries.h"
#include "Runtime/Misc/RealtimeClock.h"
#include "Runtime/Network/MasterServer/LocalAddresses.h"
#include "Runtime/Network/MasterServer/MasterServerNetworkHost.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// The master server reached while no address is set.
const char* const kDefaultMasterServerHostName = "127.0.0.1";

// These values index m_Cells, kRowColumns and the array in PrepareRow, so all of them must keep
// the same order.
enum RowCell { kCellNat, kCellGameName, kCellConnectedPlayers, kCellPlayerLimit, kCellPasswordProtected,
               kCellIPAddress, kCellPort, kCellComment };

const struct { const char* name; TableCellType type; } kRowColumns[MasterServerInterface::kRowCellCount] = {
    { "NAT", kTableCellNumeric }, { "Game name", kTableCellText }, { "Connected players", kTableCellNumeric },
    { "Player limit", kTableCellNumeric }, { "Password protected", kTableCellNumeric },
    { "IP address", kTableCellBinary }, { "Port", kTableCellNumeric }, { "Comment", kTableCellText },
};

// Columns of a host-list reply.
enum ReplyColumn { kReplyNat = 4, kReplyGameName, kReplyConnectedPlayers, kReplyPlayerLimit, kReplyPasswordProtected,
                   // Counting on from 4, the address is column 9 and the extra text column 12, so
                   // a row with fewer than 13 cells is refused by ReadHost.
                   kReplyIPAddress, kReplyPort, kReplyComment, kReplyExtraText };

void SendToAllGameObjects(const MessageDescriptor& message, int code)
{
    SendMessageToAllGameObjects(message, MessageData::FromInt(code));
}

// Every stored time comes from this clock, so times may be compared with each other but not with
// those of another clock.
double Now()
{
    return PlatformRealtimeSeconds();
}

// Reads without a bounds check, so callers test the packet size first. The casts keep a high byte
// of 128 or more from being shifted into the sign bit of an int.
uint32_t ReadU32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

uint16_t ReadU16(const uint8_t* p)
{
    return uint16_t(p[0] << 8 | p[1]);
}

// A column beyond the end of the row and an empty cell both give null, so callers need one test
// for either. The column must not be negative.
const TableCell* CellOfRow(const HostTableRow& row, int column)
{
    return column < int(row.cells.size()) && !row.cells[column].isEmpty ? &row.cells[column] : nullptr;
}

bool HasType(const TableCell* cell, TableCellType type)
{
    return cell != nullptr && cell->type == type;
}

// Gives 0 for a cell that is missing, not numeric, not finite or beyond the int range, because
// converting such a double to int is undefined. Fractions are cut off: 3.9 becomes 3.
int NumberOf(const HostTableRow& row, int column)
{
    const TableCell* cell = CellOfRow(row, column);
    if (!HasType(cell, kTableCellNumeric) || !std::isfinite(cell->number) ||
        std::fabs(cell->number) > double(std::numeric_limits<int>::max()))
        return 0;
    return int(cell->number);
}

std::string TextOf(const HostTableRow& row, int column)
{
    const TableCell* cell = CellOfRow(row, column);
    return HasType(cell, kTableCellText) ? cell->text : std::string();
}
}

// Starting m_LastUpdateTime at minus infinity lets the first RegisterHost pass its interval test
// at any clock value. The cells get their names and types here once and stay empty until
// PrepareRow fills in the values.
MasterServerInterface::MasterServerInterface(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode),
      m_LastUpdateTime(-std::numeric_limits<double>::infinity()),
      m_MasterServerHostName(kDefaultMasterServerHostName),
      m_LastQueryTime(Now()),
      m_MessageSink(SendToAllGameObjects)
{
    m_MasterServer.port = kDefaultPort;
    for (int i = 0; i < kRowCellCount; ++i)
    {
        m_Cells[i].columnName = kRowColumns[i].name;
        m_Cells[i].type = kRowColumns[i].type;
    }
}

MasterServerInterface::~MasterServerInterface() = default;

// A host set in m_NetworkHost takes precedence over the global network manager. The cast gives
// null when there is no manager or it is of another type, so callers must handle null.
MasterServerNetworkHost* MasterServerInterface::GetNetworkHost() const
{
    if (m_NetworkHost != nullptr)
        return m_NetworkHost;
    return dynamic_cast<MasterServerNetworkHost*>(FindGameManager(ManagerContext_NetworkManager));
}

// A binary address of 0 means not yet resolved. A failed lookup leaves it at 0, so the next call
// tries again, and an address received through a redirect is not looked up.
void MasterServerInterface::ResolveMasterServer()
{
    if (m_MasterServer.binaryAddress != 0)
        return;
    uint32_t address = 0;
    ERROR_RETURN_VOID_IF(!SystemAddress::Resolve(m_MasterServerHostName, address),
        "Cannot resolve master server address, you must be connected to the internet before using it or set the address to something accessible to you.");
    m_MasterServer.binaryAddress = address;
}

// Checks the arguments and the server, then sends a new row or starts connecting. A call made
// while a registration is pending, or within kRegistrationInterval of the last sent row, is
// dropped without any message to the game.
void MasterServerInterface::RegisterHost(const std::string& gameType, const std::string& gameName, const std::string& comment)
{
    if (m_PendingRegistration || Now() < m_LastUpdateTime + kRegistrationInterval)
        return;
    if (gameType.empty())
    {
        LogErrorString("Empty game type given during host registration, aborting");
        return Send(kOnMasterServerEvent, kRegistrationFailedGameType);
    }
    if (gameName.empty())
    {
        LogErrorString("Empty game name given during host registration, aborting");
        return Send(kOnMasterServerEvent, kRegistrationFailedGameName);
    }
    MasterServerNetworkHost* host = GetNetworkHost();
    // Without a bound port there is nothing to announce; ReadHost on the receiving side refuses
    // rows with port 0.
    if (host == nullptr || !host->GetPeer().IsActive() || host->GetPeer().GetBoundPort() == 0)
    {
        LogErrorString("It's not possible to register a host until it is running.");
        return Send(kOnMasterServerEvent, kRegistrationFailedNoServer);
    }
    // Stored before the connection test, because HandlePacket repeats this call from these members
    // once the connection is accepted.
    m_GameType = gameType;
    m_GameName = gameName;
    m_Comment = comment;
    NetworkPeer& peer = host->GetPeer();
    if (!EnsureConnected(peer))
        return;
    // The result is ignored on purpose of the call: an explicit registration sends its row even
    // when no value has changed.
    PrepareRow(*host);
    m_LastUpdateTime = Now();
    SendRow(peer, false);
    LogVerbose(FormatString("Sent host registration to master server, registering a %sNAT assisted game as\n \"%s\", %d, %d, %s, \"%s\"",
                            m_Cells[kCellNat].number != 0 ? "" : "non-", m_GameName.c_str(),
                            int(m_Cells[kCellConnectedPlayers].number), int(m_Cells[kCellPlayerLimit].number),
                            m_Cells[kCellPasswordProtected].number != 0 ? "password protected" : "not password protected",
                            m_Comment.c_str()));
    // From here on NetworkUpdate repeats the row at the update rate.
    m_Registered = true;
}

// False means that nothing may be sent yet and a connection attempt was made instead. The caller
// just returns; HandlePacket picks the registration up again when the server accepts.
bool MasterServerInterface::EnsureConnected(NetworkPeer& peer)
{
    if (peer.IsActive() && peer.IsConnected(m_MasterServer))
        return true;
    ConnectForRegistration(peer);
    return false;
}

void MasterServerInterface::ConnectForRegistration(NetworkPeer& peer)
{
    ResolveMasterServer();
    // This only starts the attempt. Success or failure arrives later as a packet.
    const bool accepted = peer.Connect(m_MasterServer, kConnectAttempts, kConnectIntervalMs);
    if (!accepted)
    {
        LogErrorString("Internal error while attempting to connect to master server\n");
        Send(kOnFailedToConnectToMasterServer, -5);
    }
    LogString(FormatString("Attempting to connect to master server at %s:%d", m_MasterServer.HostText().c_str(), m_MasterServer.port));
    // A refused call leaves nothing to wait for; a connection already under way still answers.
    m_PendingRegistration = accepted || peer.IsConnected(m_MasterServer, true);
}

// Brings m_Cells up to date with the host and returns whether anything changed since the last
// time. SendHostUpdate uses the result to avoid sending the same row twice.
bool MasterServerInterface::PrepareRow(MasterServerNetworkHost& host)
{
    std::vector<uint8_t> addresses = GatherLocalIPv4Addresses(kMaxLocalAddresses);
    if (addresses.empty())
        LogErrorString("Could not retrieve internal IP address. Host registration failed.");
    // A server that is not dedicated plays too and counts itself on both sides: 3 connections of
    // at most 7 are announced as 4 players of 8.
    const int ownPlayer = m_DedicatedServer ? 0 : 1;
    // The plain zeros stand at the game name, address and comment, whose cells are compared and
    // filled from other sources below.
    const double values[kRowCellCount] = {
        host.GetUseNat() ? 1.0 : 0.0, 0, double(host.GetConnectedPlayers() + ownPlayer), double(host.GetMaxConnections() + ownPlayer),
        host.GetPeer().GetIncomingPassword().empty() ? 0.0 : 1.0, 0, double(host.GetPeer().GetBoundPort()), 0,
    };
    bool unchanged = true;
    // Stops at the first difference. On the first call the cells are still empty, which counts as
    // a change.
    for (int i = 0; i < kRowCellCount && unchanged; ++i)
    {
        const TableCell& cell = m_Cells[i];
        if (cell.isEmpty)
            unchanged = false;
        else if (i == kCellGameName)
            unchanged = cell.text == m_GameName;
        else if (i == kCellComment)
            unchanged = cell.text == m_Comment;
        else if (i == kCellIPAddress)
            unchanged = cell.bytes == addresses;
        else
            unchanged = cell.number == values[i];
    }
    if (unchanged)
        return false;
    for (int i = 0; i < kRowCellCount; ++i)
    {
        TableCell& cell = m_Cells[i];
        if (i == kCellGameName)
            cell.SetText(m_GameName);
        else if (i == kCellComment)
            cell.SetText(m_Comment);
        else if (i == kCellIPAddress)
            cell.SetBytes(addresses.data(), addresses.size());
        else
            cell.SetNumber(values[i]);
    }
    return true;
}

// The game type serves as the table name, and the password is empty. The identifier is only
// written when withRowID is set, so its initial -1 does not reach the server as a row id.
void MasterServerInterface::SendRow(NetworkPeer& peer, bool withRowID)
{
    const std::vector<uint8_t> message = WriteRowUpdate(m_Header, m_GameType, std::string(), 1, withRowID,
                                                        uint32_t(m_HostIdentifier), m_Cells, kRowCellCount);
    peer.Send(message.data(), message.size(), m_MasterServer);
}

void MasterServerInterface::SendHostUpdate()
{
    MasterServerNetworkHost* host = GetNetworkHost();
    // The order matters: PrepareRow stores the new values, so running it without a connection
    // would make the change look already sent at the next attempt.
    if (host == nullptr || !EnsureConnected(host->GetPeer()) || !PrepareRow(*host))
        return;
    // Moves only when a row is really sent. While the row stays unchanged the time keeps running,
    // and a later change goes out at the next NetworkUpdate once the rate has passed.
    m_LastUpdateTime = Now();
    // -1 means that no identifier has arrived yet, so the row goes out as a new one; afterwards
    // the id lets the update name its existing row.
    if (m_HostIdentifier == -1)
    {
        SendRow(host->GetPeer(), false);
        LogInfo("Sent new host update to master server");
    }
    else
    {
        SendRow(host->GetPeer(), true);
        LogInfo(FormatString("Sent host update to master server with identifier %d", m_HostIdentifier));
    }
    m_Registered = true;
}

void MasterServerInterface::QueryHostList(const std::string& gameType)
{
    // Refreshed even if the query is then dropped as a duplicate, because NetworkUpdate closes the
    // query peer when this time is too old.
    m_LastQueryTime = Now();
    if (m_PendingQuery)
        return;
    ERROR_RETURN_VOID_IF(gameType.empty(), "Empty game type given in QueryHostList(), aborting query.");
    // Needed after this call returns: HandlePacket repeats a pending query with it, and ReadHost
    // labels the received hosts with it.
    m_GameType = gameType;
    ResolveMasterServer();
    if (m_QueryPeer.IsActive() && m_QueryPeer.IsConnected(m_MasterServer))
    {
        const std::vector<uint8_t> message = WriteTableQuery(m_Header, m_GameType, std::string());
        m_QueryPeer.Send(message.data(), message.size(), m_MasterServer);
        return;
    }
    ConnectForQuery();
}

// Gets the query peer connecting and sets m_PendingQuery, so that HandlePacket sends the query
// once the server accepts. On failure the flag stays clear, which leaves the next QueryHostList
// free to try again.
void MasterServerInterface::ConnectForQuery()
{
    if (!m_QueryPeer.IsActive() && !m_QueryPeer.Startup(1, 0))
        return Send(kOnFailedToConnectToMasterServer, -2);
    // With true, an attempt still under way counts as well, so no second one is started and the
    // query waits for the first.
    if (m_QueryPeer.IsConnected(m_MasterServer, true))
    {
        m_PendingQuery = true;
        return;
    }
    if (!m_QueryPeer.Connect(m_MasterServer, kConnectAttempts, kConnectIntervalMs))
    {
        if (m_QueryPeer.NumberOfConnections() >= m_QueryPeer.GetMaximumNumberOfPeers())
            return LogErrorString("Internal error while connecting to master server. Too many connected peers.");
        LogErrorString("Internal error while attempting to connect to master server.");
        return Send(kOnFailedToConnectToMasterServer, -3);
    }
    m_PendingQuery = true;
}

void MasterServerInterface::NetworkUpdate()
{
    const double now = Now();
    MasterServerNetworkHost* host = GetNetworkHost();
    // An update rate of 0 or less turns the periodic updates off. A pending registration holds
    // them back too, since its row will be sent on connection.
    if (m_UpdateRate > 0 && m_Registered && now - m_LastUpdateTime > m_UpdateRate && m_GameName.size() >= 2 &&
        !m_PendingRegistration)
        SendHostUpdate();
    // The network manager's peer carries the registration: its master-server messages are ours.
    if (host != nullptr && host->GetPeer().IsActive())
        ReceivePackets(host->GetPeer(), true);
    if (!m_QueryPeer.IsActive())
        return;
    // The query peer is closed once no query was asked for during kIdleQueryPeerTime, unless a
    // registration exists or is pending. The receive loop below tests IsActive itself, so it may
    // follow directly.
    if (!m_Registered && !m_PendingRegistration && now > m_LastQueryTime + kIdleQueryPeerTime)
        m_QueryPeer.Shutdown();
    ReceivePackets(m_QueryPeer, false);
}

void MasterServerInterface::ReceivePackets(NetworkPeer& peer, bool fromMasterServerOnly)
{
    NetworkPacket packet;
    // Tested anew for each packet, because handling one can shut the peer down or, after a
    // redirect, change the address that ReceiveFrom filters by.
    while (peer.IsActive() && (fromMasterServerOnly ? peer.ReceiveFrom(m_MasterServer, packet) : peer.Receive(packet)))
        HandlePacket(packet);
}

// Acts on one packet from either peer, chosen by its first byte. The pending flags decide which
// interrupted call a new connection resumes.
void MasterServerInterface::HandlePacket(const NetworkPacket& packet)
{
    if (packet.data.empty())
        return;
    const std::string sender = packet.sender.ToString();
    const uint8_t message = packet.data[0];
    // Identifiers, redirects and texts steer the registration: only the master server may send them.
    if (message >= kMasterServerIdentifier && message <= kMasterServerText && packet.sender != m_MasterServer)
        return LogNetworkError(FormatString("Ignored master server message %d from %s, which is not the master server",
                                            message, sender.c_str()));
    switch (message)
    {
        case kPeerConnectionAccepted:
            LogInfo(FormatString("Connected to master server at %s", sender.c_str()));
            if (m_PendingRegistration)
            {
                // Cleared first, as RegisterHost returns at once while the flag is set.
                m_PendingRegistration = false;
                // RegisterHost takes references and assigns to these same members, so it is given
                // copies.
                RegisterHost(std::string(m_GameType), std::string(m_GameName), std::string(m_Comment));
            }
            if (m_PendingQuery)
            {
                // A registration and a query can both be waiting; this one has the same need to
                // clear its flag before the call.
                m_PendingQuery = false;
                QueryHostList(std::string(m_GameType));
            }
            break;
        case kPeerConnectionAttemptFailed:
            LogErrorString(FormatString("Failed to connect to master server at %s", sender.c_str()));
            Send(kOnFailedToConnectToMasterServer, 15);
            // Nothing answers any more: a query still pending would block every later one.
            m_PendingRegistration = false;
            m_PendingQuery = false;
            // Stops the periodic updates until a row has been sent again.
            m_Registered = false;
            break;
        case kPeerAlreadyConnected:
            LogNetworkError("Already connected to the master server, the server probably hasn't cleaned up because of an abrupt disconnection.");
            Send(kOnFailedToConnectToMasterServer, 16);
            m_PendingQuery = false;
            break;
        case kPeerDisconnectionNotification:
            LogInfo("Disconnected from master server");
            Send(kOnDisconnectedFromMasterServer, 19);
            m_PendingQuery = false;
            break;
        case kPeerConnectionLost:
        {
            MasterServerNetworkHost* host = GetNetworkHost();
            if (host != nullptr && host->IsServer())
            {
                LogInfo("Lost connection to master server, reconnecting and resending host info");
                // SendHostUpdate finds the connection gone and starts a new attempt, which sets
                // m_PendingRegistration again. The accepted connection then leads back to
                // RegisterHost.
                m_PendingRegistration = false;
                m_Registered = false;
                SendHostUpdate();
            }
            else
            {
                LogErrorString("Connection with master server lost");
                Send(kOnDisconnectedFromMasterServer, 20);
                m_PendingQuery = false;
            }
            break;
        }
        case kPeerBanned:
            LogErrorString("Temporarily banned from the master server");
            Send(kOnFailedToConnectToMasterServer, 22);
            m_PendingRegistration = false;
            m_PendingQuery = false;
            break;
        case kHostTableQueryReply:
            ReceiveHostList(packet);
            break;
        case kHostTableUnknownTable:
            LogErrorString("Unkown game type");
            break;
        case kHostTableIncorrectPassword:
            LogErrorString("Incorrect master server password");
            break;
        case kMasterServerIdentifier:
            ReceiveIdentifier(packet);
            break;
        case kMasterServerRedirect:
            Redirect(packet);
            break;
        case kMasterServerText:
            ReportMessageText(packet);
            break;
        default:
            LogNetworkError(FormatString("Unknown message from master server (%s) %d", sender.c_str(), message));
            break;
    }
}

void MasterServerInterface::ReceiveIdentifier(const NetworkPacket& packet)
{
    // One byte of message number and four of identifier make 5.
    ERROR_RETURN_VOID_IF(packet.data.size() < 5, "Received a truncated identifier from the master server");
    const uint32_t identifier = ReadU32(&packet.data[1]);
    LogInfo(FormatString("Received identifier %u from master server", identifier));
    // Later updates use this as their row id. The value 0xFFFFFFFF would turn into -1 and count as
    // no identifier.
    m_HostIdentifier = int(identifier);
    Send(kOnMasterServerEvent, kRegistrationSucceeded);
}

void MasterServerInterface::ReportMessageText(const NetworkPacket& packet)
{
    ERROR_RETURN_VOID_IF(packet.data.size() < 5, "Received a truncated message from the master server");
    const size_t available = packet.data.size() - 5;
    // The claimed length is limited to what the packet holds: a claim of 500 in a packet of 25
    // bytes prints 20. The text has no terminator, so the format below needs this length.
    const size_t length = std::min<size_t>(ReadU32(&packet.data[1]), available);
    if (length > 0)
        LogString(FormatString("Message from master server: %.*s", int(length), reinterpret_cast<const char*>(&packet.data[5])));
}

void MasterServerInterface::ReceiveHostList(const NetworkPacket& packet)
{
    LogInfo("Incoming host list query response from master server.");
    HostTable table;
    // HandlePacket has dropped empty packets, so the size minus the message byte cannot wrap.
    const bool read = ReadQueryReply(packet.data.data() + 1, packet.data.size() - 1, table);
    // The old list goes even when the reply is malformed. The event is sent in that case too, and
    // the game then finds an empty list.
    m_HostList.clear();
    if (!read)
        LogErrorString("Received malformed data in the host list from the master server\n");
    for (size_t i = 0; read && i < table.rows.size(); ++i)
    {
        HostData host;
        // A bad row is left out and logged, while the others are kept.
        if (ReadHost(table.rows[i], host))
            m_HostList.push_back(std::move(host));
        else
            LogErrorString("Received malformed data in the host list from the master server\n");
    }
    Send(kOnMasterServerEvent, kHostListReceived);
}

// Fills host from one reply row. Game name, address, a port other than 0 and extra text are
// required; the remaining columns fall back to 0 or an empty text.
bool MasterServerInterface::ReadHost(const HostTableRow& row, HostData& host) const
{
    const TableCell* ip = CellOfRow(row, kReplyIPAddress);
    if (!HasType(CellOfRow(row, kReplyGameName), kTableCellText) || !HasType(ip, kTableCellBinary) || ip->bytes.empty() ||
        NumberOf(row, kReplyPort) == 0 || !HasType(CellOfRow(row, kReplyExtraText), kTableCellText))
        return false;
    host.useNat = NumberOf(row, kReplyNat);
    host.gameType = m_GameType;
    host.gameName = TextOf(row, kReplyGameName);
    host.connectedPlayers = NumberOf(row, kReplyConnectedPlayers);
    host.playerLimit = NumberOf(row, kReplyPlayerLimit);
    host.passwordProtected = NumberOf(row, kReplyPasswordProtected) != 0;
    // A size that is no multiple of the slot size leaves the address list unfilled, but the host
    // is still accepted with its other values.
    if (ip->bytes.size() % kAddressSlotSize != 0)
    {
        LogErrorString(FormatString("Malformed data inside IP information packet. Size was %zu", ip->bytes.size()));
    }
    else
    {
        // A slot that begins with a zero byte ends the list: 48 bytes with two filled slots give
        // two addresses. strnlen keeps a text without terminator inside its slot.
        for (size_t slot = 0; slot < ip->bytes.size() && ip->bytes[slot] != 0; slot += kAddressSlotSize)
        {
            const char* text = reinterpret_cast<const char*>(&ip->bytes[slot]);
            host.ip.emplace_back(text, strnlen(text, kAddressSlotSize));
        }
    }
    host.port = NumberOf(row, kReplyPort);
    host.comment = TextOf(row, kReplyComment);
    host.extraText = TextOf(row, kReplyExtraText);
    return true;
}

void MasterServerInterface::Redirect(const NetworkPacket& packet)
{
    // The message number is followed by two pairs of a 4-byte address and a 2-byte port: 1 + 6 + 6
    // = 13.
    ERROR_RETURN_VOID_IF(packet.data.size() < 13, "Received a truncated redirect from the master server");
    SystemAddress newMasterServer, newFacilitator;
    // Addresses arrive with all bits inverted, so the bytes 80 FF FF FE give 0x7F000001. The ports
    // are sent unchanged.
    newMasterServer.binaryAddress = ~ReadU32(&packet.data[1]);
    newMasterServer.port = ReadU16(&packet.data[5]);
    newFacilitator.binaryAddress = ~ReadU32(&packet.data[7]);
    newFacilitator.port = ReadU16(&packet.data[11]);

    // Kept because m_MasterServer is overwritten below, while the host and CloseConnection still
    // need the old address.
    const SystemAddress oldMasterServer = m_MasterServer;
    MasterServerNetworkHost* host = GetNetworkHost();
    if (host != nullptr)
    {
        NetworkPeer& peer = host->GetPeer();
        const SystemAddress previousFacilitator = host->GetFacilitator();
        peer.CloseConnection(previousFacilitator, true);
        host->SetPreviousFacilitator(previousFacilitator);
        host->SetFacilitator(newFacilitator);
        if (peer.IsConnected(previousFacilitator) && !peer.Connect(newFacilitator, kConnectAttempts, kConnectIntervalMs))
            LogErrorString("Internal problem connecting to new facilitator address");
        host->SetPreviousMasterServer(oldMasterServer);
    }
    // Must be replaced before SendHostUpdate or QueryHostList runs, since both connect to whatever
    // address is stored here.
    m_MasterServer = newMasterServer;
    m_PendingRegistration = false;
    m_Registered = false;
    if (host != nullptr && host->IsServer())
    {
        host->GetPeer().CloseConnection(oldMasterServer, true);
        LogInfo(FormatString("Redirecting master server host updates to %s", newMasterServer.ToString().c_str()));
        LogInfo(FormatString("Changing facilitator location to %s", newFacilitator.ToString().c_str()));
        SendHostUpdate();
    }
    else
    {
        LogInfo(FormatString("Redirecting master server host list queries to %s", newMasterServer.ToString().c_str()));
        LogInfo(FormatString("Changing facilitator location to %s", newFacilitator.ToString().c_str()));
        m_QueryPeer.Shutdown();
        // Cleared because a query still marked as pending would make QueryHostList return without
        // connecting to the new server.
        m_PendingQuery = false;
        QueryHostList(std::string(m_GameType));
    }
}

// Returns the session to its starting values, but keeps the host name, the message sink and
// m_LastUpdateTime. A RegisterHost soon after a Reset can therefore still fall within the
// registration interval.
void MasterServerInterface::Reset()
{
    m_QueryPeer.Shutdown();
    m_HostList.clear();
    m_MasterServer = SystemAddress();
    m_MasterServer.port = kDefaultPort;
    m_GameType.clear();
    m_GameName.clear();
    m_Comment.clear();
    m_PendingRegistration = false;
    m_PendingQuery = false;
    m_Registered = false;
    m_HostIdentifier = -1;
    m_UpdateRate = 10;
    m_DedicatedServer = false;
}

void MasterServerInterface::Send(const MessageDescriptor& message, int code) const
{
    m_MessageSink(message, code);
}

// Without a network host the level is 0: network errors are logged, while info and verbose texts
// are not. Info needs at least 1 and verbose at least 2, and a negative level silences network
// errors as well.
int MasterServerInterface::DebugLevel() const
{
    MasterServerNetworkHost* host = GetNetworkHost();
    return host != nullptr ? host->GetDebugLevel() : 0;
}

void MasterServerInterface::LogInfo(const std::string& message) const
{
    if (DebugLevel() > 0)
        LogString(message);
}

void MasterServerInterface::LogVerbose(const std::string& message) const
{
    if (DebugLevel() > 1)
        LogString(message);
}

void MasterServerInterface::LogNetworkError(const std::string& message) const
{
    if (DebugLevel() >= 0)
        LogErrorString(message);
}
