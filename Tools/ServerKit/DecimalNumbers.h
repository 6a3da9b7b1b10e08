#pragma once
// Whole decimal numbers in the servers' texts: a command line's value within its bounds, and a
// field that may hold nothing but a few digits.

#include <cstddef>
#include <string>

namespace serverkit
{

// The whole text as a number from low to high (strtoll's reading: a sign and leading blanks pass).
bool ParseNumber(const char* text, long long low, long long high, long long& value);

// One to maxDigits (at most 18) digits and nothing else.
bool ParseDigits(const std::string& text, size_t maxDigits, long long& value);

} // namespace serverkit
