/*
 * Turns a proposed name from UTF-8 into code points and judges those, so lengths count characters
 * and not bytes. The checks run in the order empty, encoding, character set, length, and the first
 * that fails picks the code returned.
 */
#include "Tools/GameServer/RoleNameRules.h"

#include <vector>

#include "Tools/GameServer/ResultCodes.h"

namespace gameserver
{

namespace
{

// The code points of well-formed UTF-8; false for anything else.
bool DecodeUtf8(const std::string& text, std::vector<uint32_t>& out)
{
    for (size_t i = 0; i < text.size();)
    {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
        // All continuation bytes must lie inside the text: with i = 2 and extra = 2, the size must
        // be at least 5.
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size())
            return false;
        // The mask keeps the lead's payload bits. E4 B8 80 gives 4, then 0x138, then 0x4E00.
        uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
        {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 2)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

bool IsIdeograph(uint32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

bool IsLatinOrDigit(uint32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

} // namespace

int32_t RoleNameRefusal(const std::string& utf8)
{
    if (utf8.empty())
        return kCodeNameEmpty;
    std::vector<uint32_t> codes;
    if (!DecodeUtf8(utf8, codes))
        return kCodeNameCharacters;
    bool ideographs = false;
    for (uint32_t c : codes)
    {
        if (!IsIdeograph(c) && !IsLatinOrDigit(c))
            return kCodeNameCharacters;
        ideographs = ideographs || IsIdeograph(c);
    }
    // One ideograph puts the whole name under the limit of 6, its letters included.
    if (ideographs)
        return codes.size() <= 6 ? 0 : kCodeNameIdeographLength;
    return codes.size() >= 2 && codes.size() <= 12 ? 0 : kCodeNameLatinLength;
}

} // namespace gameserver
