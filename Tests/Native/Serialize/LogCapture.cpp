/*
 * Routes log entries through a static hook into the capture object that gActiveCapture points at,
 * from its construction to its destruction.
 */
#include "Tests/Native/Serialize/LogCapture.h"

#include "Runtime/Utilities/Log.h"

namespace
{
LogCapture* gActiveCapture = nullptr;
}

LogCapture::LogCapture()
{
    // Set before the hook goes in, so that the first entry already finds its capture.
    gActiveCapture = this;
    SetLogEntryHook(&LogCapture::Hook);
}

LogCapture::~LogCapture()
{
    SetLogEntryHook(nullptr);
    gActiveCapture = nullptr;
}

bool LogCapture::Hook(const char* message, const char*, int, int mode)
{
    if (gActiveCapture)
        gActiveCapture->m_Entries.push_back({ message ? message : "", mode });
    return false;
}

size_t LogCapture::CountContaining(const std::string& text) const
{
    size_t count = 0;
    for (const CapturedLogEntry& entry : m_Entries)
        count += entry.message.find(text) != std::string::npos ? 1 : 0;
    return count;
}
