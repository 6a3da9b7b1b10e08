#pragma once
// The address of one system on the network: IPv4 (host byte order, 0 = unresolved), UDP port and
// the index of the connection it is kept under.

#include <cstdint>
#include <string>

struct sockaddr_in;

struct SystemAddress
{
    uint32_t binaryAddress = 0;
    uint16_t port = 0;
    uint16_t systemIndex = 0;

    // Address and port only.
    bool operator==(const SystemAddress& other) const
    {
        return binaryAddress == other.binaryAddress && port == other.port;
    }
    bool operator!=(const SystemAddress& other) const { return !(*this == other); }

    // "a.b.c.d" and "a.b.c.d:port".
    std::string HostText() const;
    std::string ToString() const;

    static SystemAddress FromSocketAddress(const sockaddr_in& address);
    void ToSocketAddress(sockaddr_in& address) const;
    // A dotted IPv4 text or a host name; false when it does not resolve to an IPv4 address.
    static bool Resolve(const std::string& host, uint32_t& binaryAddress);
};
