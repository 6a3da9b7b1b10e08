/*
 * Converts option text to a number; value is overwritten even when the result is false.
 */
#include "Tools/ServerKit/OptionNumbers.h"

#include <cstdlib>

namespace serverkit
{

bool ParseNumber(const char* text, long long low, long long high, long long& value)
{
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return *text && *end == '\0' && value >= low && value <= high;
}

} // namespace serverkit
