#pragma once
// The servers' command lines: a whole decimal number within its bounds, nothing else in the text.

namespace serverkit
{

bool ParseNumber(const char* text, long long low, long long high, long long& value);

} // namespace serverkit
