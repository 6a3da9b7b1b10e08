#pragma once
// Conversions between platform texts (validated UTF-8 held in std::string) and engine strings.

#include <string>

// The text of a platform string; empty for none.
std::string StringFromNSString(const std::string* text);
// A platform string from UTF-8 text; empty for none or for text that is not valid UTF-8.
std::string NSStringFromCString(const char* text);
