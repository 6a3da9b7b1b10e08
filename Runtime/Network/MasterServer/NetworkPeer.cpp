/*
 * Exchanges messages over one non-blocking UDP socket with remote systems that this side has asked
 * to connect to. Connect adds a remote and RunTimers repeats its request until an accept, a
 * refusal or the last attempt settles it. There is no thread: Receive and ReceiveFrom pump the
 * socket and the timers, so connections progress and stay alive only while the owner keeps
 * polling. Remote messages and locally made events, such as a lost connection, pass through the
 * same m_Incoming queue. Startup must succeed before Connect can, and Shutdown drops the remotes
 * together with any unread packets.
 */
#include "Runtime/Network/MasterServer/NetworkPeer.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "Runtime/Misc/RealtimeClock.h"

namespace
{
// The largest datagram read; longer ones are truncated by the socket and dropped here.
constexpr size_t kMaxDatagram = 65507;
}

NetworkPeer::~NetworkPeer()
{
    Shutdown();
}

bool NetworkPeer::Startup(int maxConnections, uint16_t port)
{
    if (IsActive() || maxConnections <= 0)
        return false;
    // Non-blocking is essential, because ReadSocket loops until recvfrom fails and would otherwise
    // hang the caller once the queue is empty.
    int socketHandle = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socketHandle < 0)
        return false;
    sockaddr_in bound = {};
    bound.sin_family = AF_INET;
    bound.sin_addr.s_addr = htonl(INADDR_ANY);
    bound.sin_port = htons(port);
    socklen_t length = sizeof(bound);
    // With port 0 the system picks a free port, so getsockname reads back the real one for
    // m_BoundPort.
    if (bind(socketHandle, reinterpret_cast<sockaddr*>(&bound), sizeof(bound)) != 0 ||
        getsockname(socketHandle, reinterpret_cast<sockaddr*>(&bound), &length) != 0)
    {
        close(socketHandle);
        return false;
    }
    // Members change only after both calls succeed, so a failed start leaves the peer inactive and
    // it can be tried again.
    m_Socket = socketHandle;
    m_BoundPort = ntohs(bound.sin_port);
    m_MaxConnections = maxConnections;
    // The extra byte tells an oversized datagram from one of exactly kMaxDatagram bytes: the
    // former fills 65508 bytes and ReadSocket drops it.
    m_ReceiveBuffer.resize(kMaxDatagram + 1);
    return true;
}

void NetworkPeer::Shutdown()
{
    if (!IsActive())
        return;
    // The notices need the open socket, so they go out before close. Remotes still connecting get
    // none.
    for (const RemoteSystem& remote : m_Remotes)
        if (remote.state == kConnected)
            SendByte(kPeerDisconnectionNotification, remote.address);
    close(m_Socket);
    m_Socket = -1;
    m_BoundPort = 0;
    m_Remotes.clear();
    m_Incoming.clear();
}

// True means only that the attempt has begun; the outcome arrives later as a packet. An address
// already connected or in progress is refused, and attempts in progress count towards
// m_MaxConnections too.
bool NetworkPeer::Connect(const SystemAddress& address, int attempts, int intervalMs)
{
    if (!IsActive() || address.binaryAddress == 0 || address.port == 0 || attempts <= 0)
        return false;
    if (FindRemote(address) != nullptr || static_cast<int>(m_Remotes.size()) >= m_MaxConnections)
        return false;
    const double now = PlatformRealtimeSeconds();
    RemoteSystem remote = { address, kConnecting, attempts, intervalMs / 1000.0, now, now, now };
    remote.address.systemIndex = static_cast<uint16_t>(m_Remotes.size());
    m_Remotes.push_back(remote);
    // The next attempt is due now, so this sends the first request at once instead of waiting for
    // the next poll.
    RunTimers(now);
    return true;
}

bool NetworkPeer::IsConnected(const SystemAddress& address, bool includeInProgress) const
{
    const RemoteSystem* remote = FindRemote(address);
    return remote != nullptr && (remote->state == kConnected || includeInProgress);
}

// Also abandons an attempt in progress. The owner gets no packet for a close it asked for itself.
void NetworkPeer::CloseConnection(const SystemAddress& address, bool notify)
{
    const RemoteSystem* remote = FindRemote(address);
    if (remote == nullptr)
        return;
    if (notify && remote->state == kConnected)
        SendByte(kPeerDisconnectionNotification, address);
    RemoveRemote(address);
}

int NetworkPeer::NumberOfConnections() const
{
    return static_cast<int>(std::count_if(m_Remotes.begin(), m_Remotes.end(),
                                          [](const RemoteSystem& r) { return r.state == kConnected; }));
}

bool NetworkPeer::Send(const uint8_t* data, size_t size, const SystemAddress& address)
{
    RemoteSystem* remote = FindRemote(address);
    if (remote == nullptr || remote->state != kConnected || size == 0)
        return false;
    // A send counts as activity and postpones the next ping by kPingInterval.
    remote->lastSendTime = PlatformRealtimeSeconds();
    return SendRaw(data, size, address);
}

bool NetworkPeer::Receive(NetworkPacket& packet)
{
    Pump();
    if (m_Incoming.empty())
        return false;
    packet = std::move(m_Incoming.front());
    m_Incoming.erase(m_Incoming.begin());
    return true;
}

// Takes the oldest packet of one sender and leaves the others queued in their order, so several
// readers can share a peer. Without a match, packet is untouched.
bool NetworkPeer::ReceiveFrom(const SystemAddress& sender, NetworkPacket& packet)
{
    Pump();
    auto found = std::find_if(m_Incoming.begin(), m_Incoming.end(),
                              [&](const NetworkPacket& p) { return p.sender == sender; });
    if (found == m_Incoming.end())
        return false;
    packet = std::move(*found);
    m_Incoming.erase(found);
    return true;
}

void NetworkPeer::Pump()
{
    if (!IsActive())
        return;
    const double now = PlatformRealtimeSeconds();
    // Reading comes before the timers: after a long pause, datagrams already waiting refresh
    // lastReceiveTime first, so a live remote is not dropped as timed out.
    ReadSocket(now);
    RunTimers(now);
}

void NetworkPeer::ReadSocket(double now)
{
    std::vector<uint8_t>& buffer = m_ReceiveBuffer;
    for (;;)
    {
        sockaddr_in from = {};
        socklen_t length = sizeof(from);
        ssize_t received = recvfrom(m_Socket, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (received < 0)
            return;   // EAGAIN: nothing more; other errors (ICMP refusals) carry no message
        // An empty datagram must not go further, since HandleDatagram reads data[0]
        // unconditionally.
        if (received == 0 || static_cast<size_t>(received) > kMaxDatagram)
            continue;
        HandleDatagram(SystemAddress::FromSocketAddress(from), buffer.data(), static_cast<size_t>(received), now);
    }
}

void NetworkPeer::HandleDatagram(const SystemAddress& sender, const uint8_t* data, size_t size, double now)
{
    RemoteSystem* remote = FindRemote(sender);
    // Datagrams from addresses without an entry are ignored, so a stranger cannot open a
    // connection.
    if (remote == nullptr)
        return;
    // Any datagram counts as a sign of life, including the pongs that are swallowed below.
    remote->lastReceiveTime = now;
    const uint8_t message = data[0];
    if (remote->state == kConnecting)
    {
        if (message == kPeerConnectionAccepted)
            remote->state = kConnected;
        else if (message == kPeerAlreadyConnected || message == kPeerBanned)
            RemoveRemote(sender);
        else
            return;
        Deliver(sender, data, size);
        return;
    }
    switch (message)
    {
        case kPeerPing:
            SendByte(kPeerPong, sender);
            return;
        case kPeerPong:
        // Repeated requests can bring repeated accepts; dropping the later ones lets the owner see
        // one accept per connection.
        case kPeerConnectionAccepted:
        case kPeerConnectionRequest:
            return;
        case kPeerDisconnectionNotification:
            RemoveRemote(sender);
            break;
        default:
            break;
    }
    Deliver(sender, data, size);
}

void NetworkPeer::RunTimers(double now)
{
    for (size_t i = 0; i < m_Remotes.size();)
    {
        RemoteSystem& remote = m_Remotes[i];
        // A copy is needed, because RemoveRemote erases the element that remote refers to while
        // the address is still used for the packet.
        const SystemAddress address = remote.address;
        if (remote.state == kConnecting && now >= remote.nextAttemptTime)
        {
            // The final request gets a full interval to be answered before failure is reported.
            // With 12 attempts at 500 ms, requests go out at about 0 to 5.5 s and the failure is
            // queued at about 6 s, given frequent polling.
            if (remote.attemptsLeft == 0)
            {
                RemoveRemote(address);
                const uint8_t failed = kPeerConnectionAttemptFailed;
                Deliver(address, &failed, 1);
                // The index stays put after a removal, since the next remote has moved into this
                // slot.
                continue;
            }
            --remote.attemptsLeft;
            remote.nextAttemptTime = now + remote.attemptInterval;
            SendByte(kPeerConnectionRequest, address);
        }
        else if (remote.state == kConnected && now - remote.lastReceiveTime > kConnectionTimeout)
        {
            RemoveRemote(address);
            const uint8_t lost = kPeerConnectionLost;
            Deliver(address, &lost, 1);
            continue;
        }
        else if (remote.state == kConnected && now - remote.lastSendTime >= kPingInterval)
        {
            remote.lastSendTime = now;
            SendByte(kPeerPing, address);
        }
        ++i;
    }
}

bool NetworkPeer::SendRaw(const uint8_t* data, size_t size, const SystemAddress& address)
{
    sockaddr_in to;
    address.ToSocketAddress(to);
    // True means the socket took the whole datagram, not that it arrived; nothing here resends it.
    return sendto(m_Socket, data, size, MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&to), sizeof(to)) == static_cast<ssize_t>(size);
}

void NetworkPeer::SendByte(uint8_t message, const SystemAddress& address)
{
    SendRaw(&message, 1, address);
}

void NetworkPeer::Deliver(const SystemAddress& sender, const uint8_t* data, size_t size)
{
    // The bytes are copied because the receive buffer is overwritten by the next datagram.
    m_Incoming.push_back(NetworkPacket { sender, std::vector<uint8_t>(data, data + size) });
}

// The pointer leads into m_Remotes, so it must not be kept across a Connect or RemoveRemote.
NetworkPeer::RemoteSystem* NetworkPeer::FindRemote(const SystemAddress& address)
{
    auto found = std::find_if(m_Remotes.begin(), m_Remotes.end(), [&](const RemoteSystem& r) { return r.address == address; });
    return found == m_Remotes.end() ? nullptr : &*found;
}

const NetworkPeer::RemoteSystem* NetworkPeer::FindRemote(const SystemAddress& address) const
{
    // Casting const away is harmless here, as the other overload only searches.
    return const_cast<NetworkPeer*>(this)->FindRemote(address);
}

void NetworkPeer::RemoveRemote(const SystemAddress& address)
{
    m_Remotes.erase(std::remove_if(m_Remotes.begin(), m_Remotes.end(), [&](const RemoteSystem& r) { return r.address == address; }),
                    m_Remotes.end());
}
