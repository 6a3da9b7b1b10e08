#pragma once
// Helpers of the memory tests: capturing log entries and console output.

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "Runtime/Utilities/Log.h"

struct MemoryLogEntry
{
    std::string message;
    int line;
    int mode;
};

// Collects every log entry (without printing it) and every console line while alive. Named apart
// from the shared test support's LogCapture, which the same programs link.
class MemoryLogCapture
{
public:
    MemoryLogCapture()
    {
        Entries().clear();
        Console().clear();
        SetLogEntryHook([](const char* message, const char*, int line, int mode) {
            std::lock_guard<std::mutex> lock(Mutex());
            Entries().push_back({message, line, mode});
            return false;
        });
        SetConsoleHook([](int, const char* format, va_list args) {
            char text[32768];
            vsnprintf(text, sizeof(text), format, args);
            std::lock_guard<std::mutex> lock(Mutex());
            Console() += text;
        });
    }
    ~MemoryLogCapture()
    {
        SetLogEntryHook(nullptr);
        SetConsoleHook(nullptr);
    }

    std::vector<MemoryLogEntry> entries() const
    {
        std::lock_guard<std::mutex> lock(Mutex());
        return Entries();
    }
    std::string console() const
    {
        std::lock_guard<std::mutex> lock(Mutex());
        return Console();
    }

private:
    static std::vector<MemoryLogEntry>& Entries()
    {
        static std::vector<MemoryLogEntry> entries;
        return entries;
    }
    static std::string& Console()
    {
        static std::string console;
        return console;
    }
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
};
