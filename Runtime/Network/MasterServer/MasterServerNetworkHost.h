#pragma once
// What the master-server client needs of the game's network manager, whose peer carries the host
// registration so that the master server sees the host's public address. The network manager
// implements it; until one is installed, registration refuses with an error.

#include "Runtime/Network/MasterServer/NetworkPeer.h"
#include "Runtime/Network/MasterServer/SystemAddress.h"

class MasterServerNetworkHost
{
public:
    virtual ~MasterServerNetworkHost() {}

    // Whether this game runs the network server.
    virtual bool IsServer() const = 0;
    virtual NetworkPeer& GetPeer() = 0;
    virtual int GetConnectedPlayers() const = 0;
    virtual int GetMaxConnections() const = 0;
    virtual bool GetUseNat() const = 0;
    virtual SystemAddress GetFacilitator() const = 0;
    virtual void SetFacilitator(const SystemAddress& address) = 0;
    virtual SystemAddress GetPreviousFacilitator() const = 0;
    virtual void SetPreviousFacilitator(const SystemAddress& address) = 0;
    virtual void SetPreviousMasterServer(const SystemAddress& address) = 0;
    // Info messages need a level above 0, verbose ones above 1; network errors one not negative.
    virtual int GetDebugLevel() const = 0;
};
