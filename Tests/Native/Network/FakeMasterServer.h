#pragma once
// A master server on 127.0.0.1 for the client's tests: it accepts connection requests, answers
// pings and keeps every other datagram it receives.

#include <cstdint>
#include <vector>

#include "Runtime/Network/MasterServer/NetworkPeer.h"

class FakeMasterServer
{
public:
    FakeMasterServer();
    ~FakeMasterServer();

    SystemAddress Address() const;
    // Reads what has arrived; answers requests (unless refusing) and pings.
    void Poll();
    void SendTo(const SystemAddress& to, const std::vector<uint8_t>& message);
    // The messages other than the peer's own, in arrival order.
    std::vector<NetworkPacket> received;
    std::vector<SystemAddress> clients;
    bool answersRequests = true;

private:
    int m_Socket;
    uint16_t m_Port;
};
