/*
 * Remembers the first reported file and its fault under one mutex, and hands out copies.
 */
#include "Runtime/Serialize/UnreadableDataFile.h"

#include <mutex>

namespace
{
std::mutex gMutex;
std::string gFirstUnreadable;
std::string gFault;

void Report(const std::string& path, const char* fault)
{
    std::lock_guard<std::mutex> lock(gMutex);
    // An empty path is ignored because an empty name means that nothing was reported. Later
    // reports never replace the first, so name and fault stay a pair.
    if (!gFirstUnreadable.empty() || path.empty())
        return;
    gFirstUnreadable = path;
    gFault = fault;
}
}

void ReportUnreadableDataFile(const std::string& path)
{
    Report(path, "could not be read");
}

void ReportMissingDataFile(const std::string& path)
{
    Report(path, "is missing");
}

std::string GetUnreadableDataFile()
{
    std::lock_guard<std::mutex> lock(gMutex);
    return gFirstUnreadable;
}

std::string GetUnreadableDataFileFault()
{
    std::lock_guard<std::mutex> lock(gMutex);
    return gFault;
}
