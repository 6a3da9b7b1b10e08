#pragma once
// MasterServerInterface: announces a hosted game to the master server and fetches the hosts
// announced under a game type. Registration and its updates go over the peer of the game's
// network manager (so the master server sees the host's public address); host-list queries over
// a peer of its own. Results reach scripts as "OnFailedToConnectToMasterServer",
// "OnDisconnectedFromMasterServer" and "OnMasterServerEvent", sent to every active game object.
// Main thread only: everything runs from PostUpdateStep and the calls of scripts.

#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Network/MasterServer/HostTable.h"
#include "Runtime/Network/MasterServer/NetworkPeer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"

class MasterServerNetworkHost;
class MessageDescriptor;

struct HostData
{
    int useNat = 0;
    std::string gameType;
    std::string gameName;
    int connectedPlayers = 0;
    int playerLimit = 0;
    std::vector<std::string> ip;
    int port = 0;
    bool passwordProtected = false;
    std::string comment;
    std::string extraText;
};

// The codes of "OnMasterServerEvent".
enum MasterServerEvent
{
    kRegistrationFailedGameType = 0,
    kRegistrationFailedGameName = 1,
    kRegistrationFailedNoServer = 2,
    kRegistrationSucceeded = 3,
    kHostListReceived = 4,
};

// The master server's own messages beside the table ones.
enum MasterServerMessageID : uint8_t
{
    kMasterServerIdentifier = 200,
    kMasterServerRedirect = 201,
    kMasterServerText = 202,
};

class MasterServerInterface : public GlobalGameManager
{
public:
    static constexpr int kClassID = ClassID_MasterServerInterface;
    static constexpr uint16_t kDefaultPort = 23466;
    static constexpr int kRowCellCount = 8;
    static constexpr int kMaxLocalAddresses = 10;
    static constexpr int kAddressSlotSize = 16;
    static constexpr int kConnectAttempts = 12;
    static constexpr int kConnectIntervalMs = 500;
    static constexpr double kRegistrationInterval = 2.0;
    static constexpr double kIdleQueryPeerTime = 20.0;

    MasterServerInterface(MemoryLabel label, ObjectCreationMode mode);
    ~MasterServerInterface() override;

    int QueryClassID() const override { return kClassID; }
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override { transfer.TransferRoot(*this, ClassName()); }
    void OnPlayerQuit() override { Reset(); }
    void PostUpdateStep() override { NetworkUpdate(); }

    void RegisterHost(const std::string& gameType, const std::string& gameName, const std::string& comment);
    void QueryHostList(const std::string& gameType);
    // Re-sends the registration row when it changed.
    void SendHostUpdate();
    void NetworkUpdate();
    // One message from the master server (either peer); public for the network manager's tests.
    void HandlePacket(const NetworkPacket& packet);
    void Reset();

    const std::vector<HostData>& GetHostList() const { return m_HostList; }
    int GetHostIdentifier() const { return m_HostIdentifier; }
    bool IsRegistered() const { return m_Registered; }
    const SystemAddress& GetMasterServerAddress() const { return m_MasterServer; }
    void SetMasterServerAddress(const SystemAddress& address) { m_MasterServer = address; }
    // The host name resolved while the address is 0.
    void SetMasterServerHostName(const std::string& name) { m_MasterServerHostName = name; }
    int GetUpdateRate() const { return m_UpdateRate; }
    void SetUpdateRate(int seconds) { m_UpdateRate = seconds; }
    bool GetDedicatedServer() const { return m_DedicatedServer; }
    void SetDedicatedServer(bool dedicated) { m_DedicatedServer = dedicated; }
    NetworkPeer& GetQueryPeer() { return m_QueryPeer; }

    // The network manager whose peer registers; null: the one of ManagerTable slot 14, if it is one.
    void SetNetworkHost(MasterServerNetworkHost* host) { m_NetworkHost = host; }
    MasterServerNetworkHost* GetNetworkHost() const;
    // Where the script messages go (default: every active game object).
    typedef void (*MessageSink)(const MessageDescriptor& message, int code);
    void SetMessageSink(MessageSink sink) { m_MessageSink = sink; }

private:
    void ResolveMasterServer();
    bool EnsureConnected(NetworkPeer& peer);
    void ConnectForRegistration(NetworkPeer& peer);
    void ConnectForQuery();
    bool PrepareRow(MasterServerNetworkHost& host);
    void SendRow(NetworkPeer& peer, bool withRowID);
    void ReceiveHostList(const NetworkPacket& packet);
    bool ReadHost(const HostTableRow& row, HostData& host) const;
    void Redirect(const NetworkPacket& packet);
    void ReportMessageText(const NetworkPacket& packet);
    void ReceiveIdentifier(const NetworkPacket& packet);
    void ReceivePackets(NetworkPeer& peer, bool fromMasterServerOnly);
    void Send(const MessageDescriptor& message, int code) const;
    int DebugLevel() const;
    void LogInfo(const std::string& message) const;
    void LogVerbose(const std::string& message) const;
    void LogNetworkError(const std::string& message) const;

    NetworkPeer m_QueryPeer;
    bool m_PendingRegistration = false;
    bool m_PendingQuery = false;
    std::string m_GameType;
    std::string m_GameName;
    std::string m_Comment;
    std::vector<HostData> m_HostList;
    int m_HostIdentifier = -1;
    bool m_Registered = false;
    double m_LastUpdateTime;
    SystemAddress m_MasterServer;
    std::string m_MasterServerHostName;
    HostTableHeader m_Header;
    int m_UpdateRate = 10;
    TableCell m_Cells[kRowCellCount];
    bool m_DedicatedServer = false;
    double m_LastQueryTime;
    MasterServerNetworkHost* m_NetworkHost = nullptr;
    MessageSink m_MessageSink;
};
