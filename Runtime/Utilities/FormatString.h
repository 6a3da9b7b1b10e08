#pragma once
// printf-style formatting into the platform's plain string.

#include <cstdarg>
#include <string>

// Output longer than 10239 characters is cut to its first 10239.
std::string FormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatStringV(const char* format, va_list args);
