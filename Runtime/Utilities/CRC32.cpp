#include "Runtime/Utilities/CRC32.h"

namespace
{
uint32_t Reflect(uint32_t value, int bits)
{
    uint32_t result = 0;
    for (int i = 0; i < bits; ++i)
        if (value & (1u << i))
            result |= 1u << (bits - 1 - i);
    return result;
}

struct CRC32Table
{
    uint32_t entries[256];
    CRC32Table()
    {
        for (uint32_t i = 0; i < 256; ++i)
        {
            uint32_t value = Reflect(i, 8) << 24;
            for (int bit = 0; bit < 8; ++bit)
                value = (value << 1) ^ ((value & 0x80000000u) ? 0x04C11DB7u : 0u);
            entries[i] = Reflect(value, 32);
        }
    }
};

const CRC32Table& Table()
{
    static const CRC32Table table;
    return table;
}
}

uint32_t CRC32Update(uint32_t crc, const uint8_t* bytes, size_t length)
{
    const uint32_t* table = Table().entries;
    for (size_t i = 0; i < length; ++i)
        crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}
