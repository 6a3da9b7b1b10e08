#pragma once
// One character of a font: its texture and vertex rectangles and advance, for one index, size
// and style. Size, style and the last-used frame are not serialized.

#include <cstdint>

#include "Runtime/Math/Rect.h"
#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Serialize/TransferOptions.h"

const uint32_t kEmptyCharacterIndex = 0xFFFFFFFFu;

struct CharacterInfo
{
    uint32_t index = kEmptyCharacterIndex; // character code after case conversion minus the start offset
    Rectf uv;
    Rectf vert;
    float width = 0.0f;
    int32_t size = 0;   // 0: the font's own size
    uint32_t style = 0; // 0: the default style
    int32_t lastUsedFrame = 0;
    bool flipped = false;

    static const char* GetTypeString() { return "CharacterInfo"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

// Key order (index unsigned, then size signed, then style unsigned).
inline bool CharacterKeyLess(const CharacterInfo& a, const CharacterInfo& b)
{
    if (a.index != b.index)
        return a.index < b.index;
    if (a.size != b.size)
        return a.size < b.size;
    return a.style < b.style;
}

template<class TransferFunction>
void CharacterInfo::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(2);
    transfer.Transfer(index, "index");
    transfer.Transfer(uv, "uv");
    transfer.Transfer(vert, "vert");
    transfer.Transfer(width, "width");
    transfer.Transfer(flipped, "flipped", kAlignBytesFlag);
}
