/*
 * Asks sysconf and turns its failure value, -1, into 1.
 */
#include "Runtime/Utilities/ProcessorCount.h"

#include <unistd.h>

int ProcessorCount()
{
    long count = sysconf(_SC_NPROCESSORS_ONLN);
    return count > 0 ? static_cast<int>(count) : 1;
}
