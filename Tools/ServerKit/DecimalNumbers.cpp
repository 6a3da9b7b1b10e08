/*
 * Reads whole decimal numbers, through strtoll with bounds or digit by digit.
 */
#include "Tools/ServerKit/DecimalNumbers.h"

#include <cstdlib>

namespace serverkit
{

bool ParseNumber(const char* text, long long low, long long high, long long& value)
{
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    // Empty text also ends at the terminator, hence the test of its first character.
    return *text && *end == '\0' && value >= low && value <= high;
}

bool ParseDigits(const std::string& text, size_t maxDigits, long long& value)
{
    // Eighteen digits fit a long long, so the loop cannot overflow.
    if (text.empty() || text.size() > maxDigits || maxDigits > 18)
        return false;
    value = 0;
    for (char c : text)
    {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

} // namespace serverkit
