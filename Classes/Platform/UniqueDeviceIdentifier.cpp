#include "Classes/Platform/UniqueDeviceIdentifier.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <net/if_arp.h>

#include <cstdio>
#include <cstring>

#include "Classes/Platform/MD5.h"

namespace
{
std::string g_Identifier;

// The name of the primary interface: the lowest-indexed interface that is not loopback.
bool PrimaryInterfaceName(std::string& name)
{
    struct if_nameindex* names = if_nameindex();
    if (names == nullptr)
        return false;
    unsigned lowest = 0;
    for (struct if_nameindex* entry = names; entry->if_index != 0; ++entry)
    {
        if (std::strcmp(entry->if_name, "lo") != 0 && (lowest == 0 || entry->if_index < lowest))
        {
            lowest = entry->if_index;
            name = entry->if_name;
        }
    }
    if_freenameindex(names);
    return lowest != 0;
}

// The six-byte link-level address of the named interface; false when it has none.
bool HardwareAddressOf(const ifaddrs* list, const std::string& name, uint8_t address[6])
{
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next)
    {
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_PACKET || name != entry->ifa_name)
            continue;
        const sockaddr_ll* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        if (link->sll_halen != 6)
            return false;
        std::memcpy(address, link->sll_addr, 6);
        return true;
    }
    return false;
}

std::string ComputeIdentifier()
{
    std::string name;
    if (!PrimaryInterfaceName(name))
    {
        std::printf("Error: if_nametoindex error\n");
        return std::string();
    }
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
    {
        std::printf("Error: sysctl, take 1\n");
        return std::string();
    }
    uint8_t address[6];
    bool found = HardwareAddressOf(list, name, address);
    freeifaddrs(list);
    if (!found)
    {
        std::printf("Error: sysctl, take 2\n");
        return std::string();
    }
    return UniqueIdentifierFromHardwareAddress(address);
}
}

std::string UniqueIdentifierFromHardwareAddress(const uint8_t address[6])
{
    char text[18];
    std::snprintf(text, sizeof(text), "%02X:%02X:%02X:%02X:%02X:%02X", address[0], address[1], address[2], address[3],
                  address[4], address[5]);
    uint8_t digest[16];
    ComputeMD5(text, 17, digest);
    char hex[33];
    for (int i = 0; i < 16; ++i)
        std::snprintf(hex + i * 2, 3, "%02x", digest[i]);
    return std::string(hex, 32);
}

const char* GetUniqueDeviceIdentifier()
{
    if (g_Identifier.empty())
        g_Identifier = ComputeIdentifier();
    return g_Identifier.c_str();
}
