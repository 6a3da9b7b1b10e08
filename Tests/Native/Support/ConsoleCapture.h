#pragma once
// Records every console line (kind and formatted text) while in scope, through the console hook.

#include <cstdarg>
#include <string>
#include <vector>

#include "Runtime/Utilities/Log.h"

class ConsoleCapture
{
public:
    struct Line
    {
        int kind;
        std::string text;
    };

    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::vector<Line> Lines() const;
    // Every captured line's text, joined.
    std::string Text() const;
    // True when some captured line contains the text.
    bool Contains(const std::string& text) const;

private:
    static void Hook(int kind, const char* format, va_list args);
};
