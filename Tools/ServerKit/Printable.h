#pragma once
// Text from clients made safe for a log line: control characters are written as escapes (\n, \r,
// \t, \xNN), so that no client text can end a line or forge the next.

#include <string>
#include <string_view>

namespace serverkit
{
std::string Printable(std::string_view text);
} // namespace serverkit
