/*
 * Walks the system's interface list, writes the IPv4 address of each interface that is up into the
 * next free slot, and cuts the buffer to the slots used.
 */
#include "Runtime/Network/MasterServer/LocalAddresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstdio>
#include <cstring>

#include "Runtime/Utilities/Log.h"

std::vector<uint8_t> GatherLocalIPv4Addresses(int maxCount)
{
    constexpr size_t kSlot = 16;
    std::vector<uint8_t> slots(kSlot * size_t(maxCount), 0);
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
    {
        std::perror("Error getting interface addresses");
        return {};
    }
    int count = 0;
    for (ifaddrs* entry = interfaces; entry != nullptr && count < maxCount; entry = entry->ifa_next)
    {
        if (entry->ifa_addr == nullptr || (entry->ifa_flags & IFF_UP) == 0 || entry->ifa_addr->sa_family != AF_INET)
            continue;
        char* slot = reinterpret_cast<char*>(&slots[kSlot * count]);
        std::memset(slot, 0, kSlot);
        const in_addr& address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr;
        if (inet_ntop(AF_INET, &address, slot, kSlot) == nullptr)
        {
            PrintToConsole("%s: inet_ntop failed!\n", entry->ifa_name);
            continue;
        }
        // Loopback keeps its slot free for the next address.
        if (std::strcmp(slot, "127.0.0.1") != 0)
            ++count;
    }
    freeifaddrs(interfaces);
    slots.resize(kSlot * size_t(count));
    return slots;
}
