/*
 * Both sources of the size go through MegabytesOfPages, and a function-local static runs the query
 * once even when threads race to it.
 */
#include "Runtime/Utilities/PhysicalMemory.h"

#include <sys/sysinfo.h>
#include <unistd.h>

#include <climits>

namespace
{
int ReadPhysicalMemoryMB()
{
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        return MegabytesOfPages(static_cast<uint64_t>(pages), static_cast<uint64_t>(pageSize));
    struct sysinfo info = {};
    if (sysinfo(&info) != 0)
        return 0;
    return MegabytesOfPages(info.totalram, info.mem_unit);
}
}

int MegabytesOfPages(uint64_t pages, uint64_t pageSize)
{
    // The division drops a partial megabyte: 1000 pages of 4096 bytes are 4096000 bytes, giving 3.
    uint64_t megabytes = pages * pageSize / (1024ull * 1024ull);
    return megabytes > static_cast<uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(megabytes);
}

int GetPhysicalMemoryMB()
{
    static const int s_Megabytes = ReadPhysicalMemoryMB();
    return s_Megabytes;
}
