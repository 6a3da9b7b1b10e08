#pragma once
// The native form of a script's GUI content: text and tooltip (borrowed from the managed strings
// while an internal call runs) and the instance id of its image (0 for none).

#include "Runtime/IMGUI/UTF16String.h"

struct GUIContent
{
    UTF16String m_Text;
    UTF16String m_Tooltip;
    int m_Image = 0;
};
