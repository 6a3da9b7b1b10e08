/*
 * Hook formats each console line and appends it to a list shared by the whole process and guarded
 * by a mutex; the constructor empties that list, and the readers work on copies of it.
 */
#include "Tests/Native/Support/ConsoleCapture.h"

#include <cstdio>
#include <mutex>

namespace
{
std::mutex s_Mutex;
std::vector<ConsoleCapture::Line> s_Lines;
}

ConsoleCapture::ConsoleCapture()
{
    std::lock_guard<std::mutex> lock(s_Mutex);
    s_Lines.clear();
    SetConsoleHook(Hook);
}

ConsoleCapture::~ConsoleCapture()
{
    SetConsoleHook(nullptr);
}

void ConsoleCapture::Hook(int kind, const char* format, va_list args)
{
    // Text beyond 16383 characters is cut off. Formatting happens before the lock is taken, so
    // threads wait only for the append.
    char buffer[16384];
    vsnprintf(buffer, sizeof(buffer), format, args);
    std::lock_guard<std::mutex> lock(s_Mutex);
    s_Lines.push_back(Line{kind, buffer});
}

std::vector<ConsoleCapture::Line> ConsoleCapture::Lines() const
{
    std::lock_guard<std::mutex> lock(s_Mutex);
    return s_Lines;
}

std::string ConsoleCapture::Text() const
{
    std::string text;
    for (const Line& line : Lines())
        text += line.text;
    return text;
}

bool ConsoleCapture::Contains(const std::string& text) const
{
    for (const Line& line : Lines())
        if (line.text.find(text) != std::string::npos)
            return true;
    return false;
}
