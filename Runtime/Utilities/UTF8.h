#pragma once
// Validating UTF-8 to UTF-16 conversion (UTF-8 as RFC 3629 restricts it, surrogate pairs for
// characters above U+FFFF).

#include <cstddef>
#include <cstdint>
#include <string>

#include "Runtime/Utilities/dynamic_array.h"

enum UTF8ConversionResult
{
    kUTF8ConversionOK = 0,
    kUTF8SourceExhausted = 1, // input ends inside a multi-byte sequence
    kUTF8TargetExhausted = 2,
    kUTF8SourceIllegal = 3
};

// Converts as far as it can; both cursors end after the last character converted, or at the
// character that stopped the conversion. Lenient writes U+FFFD for encoded surrogates and values
// above U+10FFFF instead of stopping.
int ConvertUTF8ToUTF16(const uint8_t*& source, const uint8_t* sourceEnd, uint16_t*& target, uint16_t* targetEnd, bool lenient);

// Lenient conversion into `output`, which holds at least `length` units. Illegal input gives false
// and a count of 0; a character cut off at the end is dropped.
bool UTF8ToUTF16(const char* input, size_t length, uint16_t* output, size_t& written);
// The same into a growable array, sized to the units written.
bool UTF8ToUTF16Array(const std::string& input, dynamic_array<uint16_t>& output);
