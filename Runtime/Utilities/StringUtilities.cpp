/*
 * Compares, parses, splits and rewrites plain byte strings, with no state shared between calls.
 * Apart from HexDigitValue's -1, the parsers report no errors: text that does not match yields
 * zeros or ends the scan, so callers check the form of the input themselves where it matters.
 * ParseHexBytes and ParseNumericVersion go through their input character by character with the
 * local digit helpers.
 */
#include "Runtime/Utilities/StringUtilities.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "Runtime/Utilities/FormatString.h"

bool HasPrefix(const char* text, const char* prefix)
{
    return strncmp(text, prefix, strlen(prefix)) == 0;
}

int CompareIgnoringCase(const char* a, const char* b)
{
    for (;; ++a, ++b)
    {
        // Bytes from 0x80 up become negative and sort before ASCII: 0xC3 is -61, below 'a' at 97.
        signed char ca = static_cast<signed char>(AsciiToLower(*a));
        signed char cb = static_cast<signed char>(AsciiToLower(*b));
        if (ca != cb)
            return ca - cb;
        // Both bytes are 0 here; a shorter string already differs at its terminator, so neither is
        // read past its end.
        if (ca == 0)
            return 0;
    }
}

std::string ToLowerCopy(const std::string& text)
{
    std::string result(text);
    // tolower accepts only unsigned char values or EOF, so a negative char has to be converted
    // first.
    for (char& c : result)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return result;
}

std::string IntToDecimalString(int value)
{
    return FormatString("%i", value);
}

float ParseSimpleFloat(const char* text, int* consumed)
{
    const char* p = text;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    double value = 0.0;
    while (*p >= '0' && *p <= '9')
        value = value * 10.0 + (*p++ - '0');
    if (*p == '.')
    {
        ++p;
        double factor = 0.1;
        while (*p >= '0' && *p <= '9')
        {
            value += (*p++ - '0') * factor;
            factor *= 0.1;
        }
    }
    // For "-1.5x" this is 4; a 0 tells the caller that nothing was taken.
    if (consumed != nullptr)
        *consumed = static_cast<int>(p - text);
    return static_cast<float>(negative ? -value : value);
}

long ParseLong(const char* text)
{
    return atol(text);
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

namespace
{
int LenientHexDigit(char c)
{
    int value = HexDigitValue(c);
    return value < 0 ? 0 : value;
}

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

uint32_t VersionTypeCode(char type)
{
    // The codes rise from 'd' through 'a' and 'b' to 'f', so packed versions with equal major,
    // minor and patch compare in that order.
    switch (type)
    {
        case 'd': case 'D': return 2;
        case 'a': case 'A': return 4;
        case 'b': case 'B': return 6;
        case 'f': case 'F': case 'r': case 'R': return 8;
        default: return 0;
    }
}
}

void ParseHexBytes(const char* text, int count, uint8_t* bytes)
{
    // text must hold 2 x count characters, as the loop looks for no terminator. "4g" gives 0x40.
    for (int i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>(LenientHexDigit(text[2 * i]) << 4 | LenientHexDigit(text[2 * i + 1]));
}

std::string ConcatStrings(const std::string& a, const std::string& b)
{
    std::string result;
    result.reserve(a.size() + b.size());
    result.append(a);
    result.append(b);
    return result;
}

uint32_t ParseNumericVersion(const char* text)
{
    if (text == nullptr || *text == '\0')
        return 0;
    const char* p = text;
    uint32_t majorTens = 0;
    uint32_t majorUnits = static_cast<uint32_t>(*p++ - '0') & 0xF;
    // A second digit moves the first to the tens: "10.2" gives 1 and 0, so the top byte is 0x10.
    if (IsDecimalDigit(*p))
    {
        majorTens = majorUnits;
        majorUnits = static_cast<uint32_t>(*p++ - '0');
    }
    // Minor and patch: a '.' and the one character after it; 0 when there is no point.
    uint32_t parts[2] = {0, 0};
    for (uint32_t& part : parts)
    {
        if (*p != '.')
            continue;
        ++p;
        if (*p != '\0')
            part = static_cast<uint32_t>(*p++ - '0') & 0xF;
    }
    // Without a type the version counts as 'f' with number 0: "2.6.4" gives 0x02648000.
    uint32_t type = 8;
    uint32_t number = 0;
    if (*p != '\0')
    {
        type = VersionTypeCode(*p++);
        for (int i = 0; i < 3 && IsDecimalDigit(*p); ++i)
            number = number * 10 + static_cast<uint32_t>(*p++ - '0');
    }
    return majorTens << 28 | majorUnits << 24 | parts[0] << 20 | parts[1] << 16 | type << 12 |
           (number / 100) << 8 | (number / 10 % 10) << 4 | number % 10;
}

std::vector<std::string> SplitString(const char* text, size_t length, char separator)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    // The pass at i == length closes the last piece, and the length test keeps text[length]
    // unread.
    for (size_t i = 0; i <= length; ++i)
    {
        if (i < length && text[i] != separator)
            continue;
        if (i > start)
            pieces.emplace_back(text + start, i - start);
        start = i + 1;
    }
    return pieces;
}

void ReplaceAllOccurrences(std::string& text, const std::string& oldText, const std::string& newText)
{
    // find would match an empty text at every position and the loop would not end.
    if (oldText.empty())
        return;
    size_t position = 0;
    while ((position = text.find(oldText, position)) != std::string::npos)
    {
        text.replace(position, oldText.size(), newText);
        position += newText.size();
    }
}
