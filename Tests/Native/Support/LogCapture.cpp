/*
 * Gathers log entries through a single process-wide hook into lists shared by all LogCapture
 * objects. The objects hold no entries themselves: they count nesting in gDepth, and their queries
 * read the shared lists.
 */
#include "Tests/Native/Support/LogCapture.h"

#include <algorithm>

#include "Runtime/Utilities/Log.h"

namespace
{
std::vector<CapturedLogEntry> gEntries;
std::vector<std::string> gMessages;
int gDepth = 0;
bool gPassOn = false;

bool CaptureEntry(const char* message, const char* file, int line, int mode)
{
    // Null texts are stored as empty strings, since std::string cannot be built from null.
    gEntries.push_back(CapturedLogEntry{ message != nullptr ? message : "", file != nullptr ? file : "", line, mode });
    // Both lists grow together, so index i means the same entry in each; Clear must empty both.
    gMessages.push_back(gEntries.back().message);
    return gPassOn;
}
}

void SetLogCapturePassesEntriesOn(bool passOn) { gPassOn = passOn; }

LogCapture::LogCapture()
{
    // Only the step from 0 to 1 clears and hooks; a nested capture also sees the entries made
    // before it.
    if (gDepth++ == 0)
    {
        Clear();
        SetLogEntryHook(CaptureEntry);
    }
}

LogCapture::~LogCapture()
{
    // The entries stay after the hook is removed, until the next outermost capture clears them.
    if (--gDepth == 0)
        SetLogEntryHook(nullptr);
}

const std::vector<CapturedLogEntry>& LogCapture::Entries() const { return gEntries; }
const std::vector<std::string>& LogCapture::Messages() const { return gMessages; }

int LogCapture::Count(const std::string& message) const
{
    return static_cast<int>(std::count(gMessages.begin(), gMessages.end(), message));
}

size_t LogCapture::CountContaining(const std::string& text) const
{
    return static_cast<size_t>(std::count_if(gMessages.begin(), gMessages.end(),
                                           [&](const std::string& message) { return message.find(text) != std::string::npos; }));
}

int LogCapture::ModeOf(const std::string& message) const
{
    for (const CapturedLogEntry& entry : gEntries)
        if (entry.message == message)
            return entry.mode;
    return -1;
}

void LogCapture::Clear()
{
    gEntries.clear();
    gMessages.clear();
}
