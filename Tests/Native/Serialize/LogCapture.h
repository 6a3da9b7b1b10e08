#pragma once
// Collects the log entries made while it lives (and keeps them off the console).

#include <string>
#include <vector>

struct CapturedLogEntry
{
    std::string message;
    int mode;
};

class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<CapturedLogEntry>& Entries() const { return m_Entries; }
    size_t Count() const { return m_Entries.size(); }
    // Entries whose message contains the text.
    size_t CountContaining(const std::string& text) const;
    void Clear() { m_Entries.clear(); }

private:
    static bool Hook(const char* message, const char* file, int line, int mode);

    std::vector<CapturedLogEntry> m_Entries;
};
