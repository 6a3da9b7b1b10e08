/*
 * Formats into a fixed stack buffer: the variadic form hands its argument list to the va_list
 * form, which copies the text out.
 */
#include "Runtime/Utilities/FormatString.h"

#include <cstdio>

namespace
{
const int kFormatBufferSize = 10240;
}

std::string FormatString(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string result = FormatStringV(format, args);
    va_end(args);
    return result;
}

std::string FormatStringV(const char* format, va_list args)
{
    char buffer[kFormatBufferSize];
    int written = vsnprintf(buffer, sizeof(buffer), format, args);
    if (written < 0)
        return std::string();
    // vsnprintf returns the uncut length, so 20000 becomes 10239.
    return std::string(buffer, written < kFormatBufferSize ? written : kFormatBufferSize - 1);
}
