#pragma once
// The working state of one text layout's generation: the pen, the line and word being built, the
// rich-text format stack and the vertex and index buffers that end up in the layout's mesh.
// Every character owns the quad at 4 x its index, so line alignment, word moves and caret lookups
// address it directly.

#include <cstdint>
#include <vector>

#include "Runtime/Filters/Misc/RichText.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"

class CachedTextLayout;
class Font;

class TextMeshGenerator
{
public:
    TextMeshGenerator(CachedTextLayout& layout, Font* font);
    void Generate();

private:
    void Prepare();
    void Run();
    void FinishMesh();

    void ApplyFormatChanges(int& c);
    void PutQuadImage(int c, const FormatChange& change);
    void PutChar(int c, uint16_t character);
    void PutSpace(int c);
    void PutTab(int c);
    void PutLineBreak(int c);

    // Four vertices at the pen for a character that draws nothing.
    void PutEmpty(int c);
    void SetQuad(int c, const Rectf& positions, const Vector2f uvs[4], ColorRGBA32 color);
    void AddQuadIndices(int c, int material);
    // Moves characters [from, to) horizontally by the alignment's share of width.
    void AlignLine(int from, int to, float width);
    void MoveCharacters(int from, int to, float dx, float dy);
    float Round(float v) const;

    CachedTextLayout& m_Layout;
    Font* m_Font;
    const uint16_t* m_Text;
    int m_Count;
    bool m_PixelCorrect;
    std::vector<FormatChange> m_Changes;
    size_t m_NextChange = 0;
    FormatStack m_Format;

    std::vector<Vector3f>& m_Positions;
    std::vector<ColorRGBA32>& m_Colors;
    std::vector<Vector2f>& m_Uvs;
    std::vector<uint16_t>* m_Indices; // kMaxTextMaterials lists

    int m_PreviousCharacter = -1;
    int m_WordStart = 0;
    int m_LineStart = 0;
    int m_SubMeshCount = 1;
    float m_LineHeight = 0.0f;
    float m_LineWidth = 0.0f;
    float m_WordWidth = 0.0f;
    float m_WordStartX = 0.0f;
    float m_BreakX = 0.0f;
    float m_PendingSpace = 0.0f;
    float m_MaxLineWidth = 0.0f;
    bool m_Wrap = false;
    float m_PenX = 0.0f;
    float m_PenY = 0.0f;
    float m_BaselineOffset = 0.0f;
};
