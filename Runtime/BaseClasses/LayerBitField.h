#pragma once
// A layer mask as stored: "BitField" holding "m_Bits".

#include <cstdint>

struct LayerBitField
{
    uint32_t m_Bits = 0xffffffffu;
    static const char* GetTypeString() { return "BitField"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer) { transfer.Transfer(m_Bits, "m_Bits"); }
};
