#pragma once
// GradientNEW: a colour gradient of up to 8 colour keys and 8 alpha keys, each key's time stored
// as 0..65535 for 0..1. Colour key i is the r, g, b of key i at ctime i; alpha key i is the alpha
// of key i at atime i. Keys are expected in ascending time order (the gradient never sorts them).

#include <cstdint>

#include "Runtime/Math/Color.h"
#include "Runtime/Serialize/TransferOptions.h"

// The table the particle colour modules bake from a gradient: 49 words, filled by
// GradientNEW::BakeEvaluationTable.
struct GradientEvaluationTable
{
    uint32_t colors[16];         // colour at each merged key time (ColorRGBA32 as a word)
    uint32_t times[16];          // merged key times, ascending
    uint32_t inverseDeltas[16];  // [k], k >= 1: 0x1000000 / (times[k] - times[k-1]) + 1; [0] unused
    uint32_t count;              // number of merged key times
};

static_assert(sizeof(GradientEvaluationTable) == 49 * 4, "the evaluation table is 49 words");

class GradientNEW
{
public:
    static constexpr int kMaxKeys = 8;

    ColorRGBA32 m_Keys[kMaxKeys];   // "key0" .. "key7"
    uint16_t m_ColorTimes[kMaxKeys];  // "ctime0" .. "ctime7"
    uint16_t m_AlphaTimes[kMaxKeys];  // "atime0" .. "atime7"
    uint8_t m_NumColorKeys;
    uint8_t m_NumAlphaKeys;

    // Two opaque white keys of each kind at 0 and 65535.
    GradientNEW();
    ~GradientNEW() {}

    // The colour at time (clamped to 0..1; not-a-number counts as 0): all four bytes from the colour
    // keys around it, then the alpha byte from the alpha keys around it.
    ColorRGBA32 ColorAtTime(float time) const;
    void BakeEvaluationTable(GradientEvaluationTable& table) const;

    static const char* GetTypeString() { return "GradientNEW"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

private:
    // After reading: key counts above 8 are cut to 8; fewer than 2 keys of a kind become two equal
    // keys spanning 0 to 65535.
    void RepairKeysAfterRead();
};

template<class TransferFunction>
void GradientNEW::Transfer(TransferFunction& transfer)
{
    static const char* const keyNames[kMaxKeys] = {"key0", "key1", "key2", "key3", "key4", "key5", "key6", "key7"};
    static const char* const colorTimeNames[kMaxKeys] = {"ctime0", "ctime1", "ctime2", "ctime3", "ctime4", "ctime5", "ctime6", "ctime7"};
    static const char* const alphaTimeNames[kMaxKeys] = {"atime0", "atime1", "atime2", "atime3", "atime4", "atime5", "atime6", "atime7"};
    for (int i = 0; i < kMaxKeys; ++i)
        transfer.Transfer(m_Keys[i], keyNames[i]);
    for (int i = 0; i < kMaxKeys; ++i)
        transfer.Transfer(m_ColorTimes[i], colorTimeNames[i]);
    for (int i = 0; i < kMaxKeys; ++i)
        transfer.Transfer(m_AlphaTimes[i], alphaTimeNames[i]);
    transfer.Transfer(m_NumColorKeys, "m_NumColorKeys");
    transfer.Transfer(m_NumAlphaKeys, "m_NumAlphaKeys", kAlignBytesFlag);
    if (TransferFunction::IsReading())
        RepairKeysAfterRead();
}
