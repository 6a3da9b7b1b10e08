#pragma once
// Small text operations on the platform's plain string and on C strings.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The text begins with the prefix (bytes compared over the prefix's length).
bool HasPrefix(const char* text, const char* prefix);
inline bool HasPrefix(const std::string& text, const char* prefix) { return HasPrefix(text.c_str(), prefix); }

// Only 'A'-'Z' and 'a'-'z' change.
inline char AsciiToLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; }
inline char AsciiToUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - ('a' - 'A')) : c; }

// Byte-wise comparison with 'A'-'Z' folded to lower case: the difference of the first unequal
// folded bytes (as signed characters), 0 when equal.
int CompareIgnoringCase(const char* a, const char* b);
// A copy with every character passed through the C library's tolower.
std::string ToLowerCopy(const std::string& text);

std::string IntToDecimalString(int value);
// Optional sign, digits, optional '.' and fraction digits; no exponent. The number of characters
// taken is stored in consumed when it is not null.
float ParseSimpleFloat(const char* text, int* consumed);
long ParseLong(const char* text);
// The value of a hexadecimal digit of either case; -1 for any other character.
int HexDigitValue(char c);
// count bytes from 2 x count hex digits, high digit first; the digits are not validated (a
// character that is no digit counts as 0).
void ParseHexBytes(const char* text, int count, uint8_t* bytes);
std::string ConcatStrings(const std::string& a, const std::string& b);

// Packs "major[.minor[.patch]][type[number]]" (e.g. "2.6.4f1" -> 0x02648001) as binary-coded
// decimal: major in bits 24-31, minor 20-23, patch 16-19, type 12-15, number 0-11.
uint32_t ParseNumericVersion(const char* text);
inline uint32_t ParseNumericVersion(const std::string& text) { return ParseNumericVersion(text.c_str()); }

// The pieces between separators; empty pieces are skipped.
std::vector<std::string> SplitString(const char* text, size_t length, char separator);
inline std::vector<std::string> SplitString(const std::string& text, char separator)
{
    return SplitString(text.data(), text.size(), separator);
}
// Replaces every occurrence, scanning on after each inserted text; an empty old text does nothing.
void ReplaceAllOccurrences(std::string& text, const std::string& oldText, const std::string& newText);
