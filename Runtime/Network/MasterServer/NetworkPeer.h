#pragma once
// The networking kit's peer (RakPeerInterface), our own here: one non-blocking UDP socket that
// connects out to other systems and exchanges datagrams with the ones it is connected to. It is
// pumped by Receive on the caller's thread.
//
// On the wire every datagram is one message whose first byte is its number. The peer's own:
// 9 connection request (sent once per attempt), 14 connection accepted, 16 already connected and
// 22 banned (the remote's answers to a request), 19 disconnection notification, 0 ping and 1 pong
// (keep-alive). Receive delivers 14, 16, 19 and 22 as they arrive and makes 15 (connection attempt
// failed: every attempt went unanswered) and 20 (connection lost: the remote fell silent) itself;
// every other message from a connected system is delivered as it stands. Datagrams from systems
// that are not connected (or connecting, for the answers) are dropped.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Network/MasterServer/SystemAddress.h"

enum PeerMessageID : uint8_t
{
    kPeerPing = 0,
    kPeerPong = 1,
    kPeerConnectionRequest = 9,
    kPeerConnectionAccepted = 14,
    kPeerConnectionAttemptFailed = 15,
    kPeerAlreadyConnected = 16,
    kPeerDisconnectionNotification = 19,
    kPeerConnectionLost = 20,
    kPeerBanned = 22,
};

struct NetworkPacket
{
    SystemAddress sender;
    std::vector<uint8_t> data;
};

class NetworkPeer
{
public:
    // A connected system that sends nothing for this long is lost; the peer pings it after
    // kPingInterval without traffic of its own.
    static constexpr double kConnectionTimeout = 10.0;
    static constexpr double kPingInterval = 2.0;

    NetworkPeer() = default;
    ~NetworkPeer();
    NetworkPeer(const NetworkPeer&) = delete;
    NetworkPeer& operator=(const NetworkPeer&) = delete;

    // Binds 0.0.0.0:port (0: any) for at most maxConnections systems; false when already active
    // or the socket cannot be made.
    bool Startup(int maxConnections, uint16_t port);
    // Notifies every connected system and closes the socket.
    void Shutdown();
    bool IsActive() const { return m_Socket >= 0; }
    uint16_t GetBoundPort() const { return m_BoundPort; }

    // Starts connecting: attempts requests intervalMs apart. Refused (false) while inactive, when
    // the address is 0, already connected or connecting, or every connection slot is taken.
    bool Connect(const SystemAddress& address, int attempts, int intervalMs);
    bool IsConnected(const SystemAddress& address, bool includeInProgress = false) const;
    void CloseConnection(const SystemAddress& address, bool notify);
    int NumberOfConnections() const;
    int GetMaximumNumberOfPeers() const { return m_MaxConnections; }

    void SetIncomingPassword(const std::string& password) { m_IncomingPassword = password; }
    const std::string& GetIncomingPassword() const { return m_IncomingPassword; }

    // Sends one message to a connected system; false when it is not connected or sending fails.
    bool Send(const uint8_t* data, size_t size, const SystemAddress& address);
    // Reads the socket, runs the connection timers and hands out the next message; false when
    // none is waiting. ReceiveFrom hands out only the sender's messages and keeps the others.
    bool Receive(NetworkPacket& packet);
    bool ReceiveFrom(const SystemAddress& sender, NetworkPacket& packet);

private:
    enum ConnectionState { kConnecting, kConnected };
    struct RemoteSystem
    {
        SystemAddress address;
        ConnectionState state;
        int attemptsLeft;
        double attemptInterval;
        double nextAttemptTime;
        double lastReceiveTime;
        double lastSendTime;
    };

    void Pump();
    void ReadSocket(double now);
    void HandleDatagram(const SystemAddress& sender, const uint8_t* data, size_t size, double now);
    void RunTimers(double now);
    bool SendRaw(const uint8_t* data, size_t size, const SystemAddress& address);
    void SendByte(uint8_t message, const SystemAddress& address);
    void Deliver(const SystemAddress& sender, const uint8_t* data, size_t size);
    RemoteSystem* FindRemote(const SystemAddress& address);
    const RemoteSystem* FindRemote(const SystemAddress& address) const;
    void RemoveRemote(const SystemAddress& address);

    int m_Socket = -1;
    uint16_t m_BoundPort = 0;
    int m_MaxConnections = 0;
    std::string m_IncomingPassword;
    std::vector<RemoteSystem> m_Remotes;
    std::vector<NetworkPacket> m_Incoming;
    std::vector<uint8_t> m_ReceiveBuffer;
};
