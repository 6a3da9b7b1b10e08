#include "Runtime/Utilities/PhysicalMemory.h"

#include <sys/sysinfo.h>

int PhysicalMemoryMB()
{
    struct sysinfo info = {};
    if (sysinfo(&info) != 0)
        return 0;
    unsigned long long bytes = static_cast<unsigned long long>(info.totalram) * info.mem_unit;
    return static_cast<int>(bytes / (1024ull * 1024ull));
}
