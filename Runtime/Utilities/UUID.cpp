/*
 * Fills identifiers from getrandom, asking again for what is missing after a short or interrupted
 * read, and formats words as hex.
 */
#include "Runtime/Utilities/UUID.h"

#include <sys/random.h>

#include <cerrno>

void GenerateUUIDBytes(uint8_t bytes[16])
{
    size_t filled = 0;
    while (filled < 16)
    {
        ssize_t got = getrandom(bytes + filled, 16 - filled, 0);
        if (got > 0)
            filled += static_cast<size_t>(got);
        else if (errno != EINTR)
            break;
    }
}

std::string UUIDToHexString(const uint32_t words[4])
{
    static const char kDigits[] = "0123456789abcdef";
    std::string text(32, '0');
    // The word 0x12345678 becomes "87654321".
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 8; ++k)
            text[8 * i + k] = kDigits[(words[i] >> (4 * k)) & 0xF];
    return text;
}
