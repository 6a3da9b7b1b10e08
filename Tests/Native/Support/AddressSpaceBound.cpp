/*
 * Turns the page count in the first field of /proc/self/statm into bytes and sets that plus the
 * room as the soft RLIMIT_AS; the hard limit stays infinite, so the soft one can be raised again
 * later.
 */
#include "Tests/Native/Support/AddressSpaceBound.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

bool BoundAddressSpaceToCurrentUse(size_t room)
{
    long pages = 0;
    FILE* statm = fopen("/proc/self/statm", "r");
    if (statm == nullptr)
        return false;
    bool read = fscanf(statm, "%ld", &pages) == 1;
    fclose(statm);
    if (!read)
        return false;
    // For example, 1000 pages of 4096 bytes and the default room give 4096000 + 65536 = 4161536
    // bytes.
    rlimit bound = {rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + room, RLIM_INFINITY};
    return setrlimit(RLIMIT_AS, &bound) == 0;
}

void LiftAddressSpaceBound()
{
    rlimit unbounded = {RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &unbounded);
}
