#include "Runtime/Serialize/UnreadableDataFile.h"

#include <mutex>

namespace
{
std::mutex gMutex;
std::string gFirstUnreadable;
}

void ReportUnreadableDataFile(const std::string& path)
{
    std::lock_guard<std::mutex> lock(gMutex);
    if (gFirstUnreadable.empty())
        gFirstUnreadable = path;
}

std::string GetUnreadableDataFile()
{
    std::lock_guard<std::mutex> lock(gMutex);
    return gFirstUnreadable;
}
