/*
 * Plays a master server over a non-blocking UDP socket, so a test can run both ends in one thread.
 * Datagrams wait in the socket until Poll is called, so a test has to keep polling while the
 * client expects an answer. Replies and scripted messages leave through the same socket, so the
 * client sees them come from the address that Address reports.
 */
#include "FakeMasterServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

FakeMasterServer::FakeMasterServer()
{
    m_Socket = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    // The zeroed port lets the system pick a free one; getsockname reads it back.
    getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length);
    m_Port = ntohs(address.sin_port);
}

FakeMasterServer::~FakeMasterServer()
{
    close(m_Socket);
}

SystemAddress FakeMasterServer::Address() const
{
    SystemAddress address;
    // Both fields are in host byte order: INADDR_LOOPBACK is a host-order constant and m_Port went
    // through ntohs.
    address.binaryAddress = INADDR_LOOPBACK;
    address.port = m_Port;
    return address;
}

void FakeMasterServer::Poll()
{
    uint8_t buffer[65536];
    for (;;)
    {
        sockaddr_in from = {};
        socklen_t length = sizeof(from);
        ssize_t size = recvfrom(m_Socket, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (size <= 0)
            return;
        const SystemAddress sender = SystemAddress::FromSocketAddress(from);
        if (buffer[0] == kPeerConnectionRequest)
        {
            if (answersRequests)
            {
                SendTo(sender, { kPeerConnectionAccepted });
                // A repeated request is accepted again but listed once.
                if (std::find(clients.begin(), clients.end(), sender) == clients.end())
                    clients.push_back(sender);
            }
        }
        else if (buffer[0] == kPeerPing)
            SendTo(sender, { kPeerPong });
        else if (buffer[0] != kPeerPong)
            received.push_back(NetworkPacket { sender, std::vector<uint8_t>(buffer, buffer + size) });
    }
}

void FakeMasterServer::SendTo(const SystemAddress& to, const std::vector<uint8_t>& message)
{
    sockaddr_in address;
    to.ToSocketAddress(address);
    sendto(m_Socket, message.data(), message.size(), 0, reinterpret_cast<sockaddr*>(&address), sizeof(address));
}
