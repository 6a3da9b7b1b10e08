/*
 * Translates an address between host-order integers, the network-order fields of a sockaddr_in,
 * and text. Each conversion swaps the bytes itself, so the struct holds plain host-order values.
 */
#include "Runtime/Network/MasterServer/SystemAddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

std::string SystemAddress::HostText() const
{
    in_addr address;
    address.s_addr = htonl(binaryAddress);
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address, text, sizeof(text));
    return text;
}

std::string SystemAddress::ToString() const
{
    return HostText() + ":" + std::to_string(port);
}

SystemAddress SystemAddress::FromSocketAddress(const sockaddr_in& address)
{
    // systemIndex stays 0, as a socket address carries no connection index.
    SystemAddress result;
    result.binaryAddress = ntohl(address.sin_addr.s_addr);
    result.port = ntohs(address.sin_port);
    return result;
}

void SystemAddress::ToSocketAddress(sockaddr_in& address) const
{
    std::memset(&address, 0, sizeof(address));
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(binaryAddress);
    address.sin_port = htons(port);
}

bool SystemAddress::Resolve(const std::string& host, uint32_t& binaryAddress)
{
    in_addr parsed;
    if (inet_pton(AF_INET, host.c_str(), &parsed) == 1)
    {
        binaryAddress = ntohl(parsed.s_addr);
        return true;
    }
    addrinfo hints = {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    // On failure binaryAddress keeps its old value.
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr)
        return false;
    // The first result is used, copied out before the list is freed.
    binaryAddress = ntohl(reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
    freeaddrinfo(found);
    return true;
}
