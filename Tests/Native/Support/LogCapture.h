#pragma once
// Collects the log entries made while it lives. Captures nest: the outermost one empties the list
// and installs the hook, inner ones share its entries. Entries are kept off the console unless
// the process asked for them to pass on (SetLogCapturePassesEntriesOn).

#include <string>
#include <vector>

struct CapturedLogEntry
{
    std::string message;
    std::string file;
    int line;
    int mode;
};

class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<CapturedLogEntry>& Entries() const;
    const std::vector<std::string>& Messages() const;
    size_t Count() const { return Entries().size(); }
    // Entries whose message is exactly the text.
    int Count(const std::string& message) const;
    // Entries whose message contains the text.
    size_t CountContaining(const std::string& text) const;
    bool Contains(const std::string& message) const { return Count(message) != 0; }
    // The mode of the first entry with exactly this message, -1 when none.
    int ModeOf(const std::string& message) const;
    void Clear();
};

// Whether captured entries also reach the console and the log listeners (off by default).
void SetLogCapturePassesEntriesOn(bool passOn);
