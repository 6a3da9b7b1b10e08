/*
 * Decodes one sequence at a time: the lead byte gives the length, the bytes are checked, and the
 * value is written as one or two UTF-16 units. The source cursor moves only after the units are
 * written, so any stop leaves it on the character that caused it. The two wrappers run this loop
 * leniently and turn its cursors into a count.
 */
#include "Runtime/Utilities/UTF8.h"

namespace
{
// The sum of the marker bits that the decoding loop shifts in, by number of following bytes. For
// C3 A9 the loop gives 0x3169, and less 0x3080 that is 0xE9.
const uint32_t kSequenceOffsets[4] = {0x00000000u, 0x00003080u, 0x000E2080u, 0x03C82080u};

int FollowingByteCount(uint8_t lead)
{
    if (lead < 0xC0) return 0;
    if (lead < 0xE0) return 1;
    if (lead < 0xF0) return 2;
    if (lead < 0xF8) return 3;
    if (lead < 0xFC) return 4;
    return 5;
}

// Lenient conversion lets the forms of surrogates (after 0xED) and of values above U+10FFFF (after
// 0xF4) through, so that they decode and are replaced.
bool IsLegalSequence(const uint8_t* bytes, int following, bool lenient)
{
    // Also keeps the index into kSequenceOffsets within its four entries.
    if (following > 3)
        return false;
    for (int i = 2; i <= following; ++i)
        if (bytes[i] < 0x80 || bytes[i] > 0xBF)
            return false;
    uint8_t lead = bytes[0];
    if (following >= 1)
    {
        uint8_t second = bytes[1];
        if (second < 0x80 || second > 0xBF)
            return false;
        // Overlong forms: these values would fit a shorter sequence.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90))
            return false;
        if (!lenient && ((lead == 0xED && second > 0x9F) || (lead == 0xF4 && second > 0x8F)))
            return false;
    }
    // Refuses stray continuation bytes, the overlong leads C0 and C1, and leads above F4, in
    // lenient mode too.
    return lead < 0x80 || (lead >= 0xC2 && lead <= 0xF4);
}
}

int ConvertUTF8ToUTF16(const uint8_t*& source, const uint8_t* sourceEnd, uint16_t*& target, uint16_t* targetEnd, bool lenient)
{
    while (source < sourceEnd)
    {
        const uint8_t* lead = source;
        int following = FollowingByteCount(*lead);
        // Tested before any following byte is read, so the checks stay inside the input.
        if (following >= sourceEnd - lead)
            return kUTF8SourceExhausted;
        if (!IsLegalSequence(lead, following, lenient))
            return kUTF8SourceIllegal;
        uint32_t value = 0;
        for (int i = 0; i <= following; ++i)
            value = (value << 6) + lead[i];
        value -= kSequenceOffsets[following];

        if (value < 0x10000 && (value < 0xD800 || value > 0xDFFF))
        {
            if (target >= targetEnd)
                return kUTF8TargetExhausted;
            *target++ = static_cast<uint16_t>(value);
        }
        else if ((value >= 0xD800 && value <= 0xDFFF) || value >= 0x110000)
        {
            if (!lenient)
                return kUTF8SourceIllegal;
            if (target >= targetEnd)
                return kUTF8TargetExhausted;
            *target++ = 0xFFFD;
        }
        else
        {
            // Both halves of a pair are written or neither.
            if (targetEnd - target < 2)
                return kUTF8TargetExhausted;
            // U+1F600 leaves 0xF600 here, which gives D83D and DE00.
            value -= 0x10000;
            *target++ = static_cast<uint16_t>(0xD800 + (value >> 10));
            *target++ = static_cast<uint16_t>(0xDC00 + (value & 0x3FF));
        }
        source = lead + following + 1;
    }
    return kUTF8ConversionOK;
}

bool UTF8ToUTF16(const char* input, size_t length, uint16_t* output, size_t& written)
{
    const uint8_t* source = reinterpret_cast<const uint8_t*>(input);
    uint16_t* target = output;
    // The target cannot run out, since no sequence makes more units than it has bytes.
    int result = ConvertUTF8ToUTF16(source, source + length, target, output + length, true);
    if (result == kUTF8SourceIllegal)
    {
        written = 0;
        return false;
    }
    written = static_cast<size_t>(target - output);
    return true;
}

bool UTF8ToUTF16Array(const std::string& input, dynamic_array<uint16_t>& output)
{
    output.resize_uninitialized(input.size());
    size_t written = 0;
    bool converted = UTF8ToUTF16(input.data(), input.size(), output.data(), written);
    // Cuts the array down to the units written; illegal input leaves it empty.
    output.resize_uninitialized(written);
    return converted;
}
