#pragma once
// Records every console line (kind and formatted text) while in scope, through the console hook.

#include <cstdarg>
#include <mutex>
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

    std::vector<Line> Lines();
    // True when some captured line contains the text.
    bool Contains(const std::string& text);

private:
    static void Hook(int kind, const char* format, va_list args);
};
