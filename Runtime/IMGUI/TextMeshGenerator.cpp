/*
 * Lays a text out in one forward walk and fills the layout's mesh, carets and bounds. Prepare
 * parses the tags, requests the glyphs and sizes the buffers, then Run moves the pen through the
 * characters, and FinishMesh copies the result into the mesh. Characters are first placed as if
 * left-aligned. Their final position is known only when a wrap, a tab or a line break closes the
 * line, and AlignLine then shifts them. The vertex and index buffers are shared by all generators,
 * so one generation must finish before the next begins.
 */
#include "Runtime/IMGUI/TextMeshGenerator.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/IMGUI/TextLayoutCache.h"
#include "Runtime/Math/AABB.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// Generation buffers, reused from layout to layout (main thread only) so that a generation
// allocates only when a text is longer than every one before it.
struct GenerationBuffers
{
    std::vector<Vector3f> positions;
    std::vector<ColorRGBA32> colors;
    std::vector<Vector2f> uvs;
    std::vector<uint16_t> indices[kMaxTextMaterials];
};

// Created on first use and never deleted, so the references a generator holds stay valid for the
// life of the process.
GenerationBuffers& Buffers()
{
    static GenerationBuffers* buffers = new GenerationBuffers();
    return *buffers;
}

int FontSizeOf(const Font* font) { return font != nullptr ? font->m_FontSize : 0; }
} // namespace

TextMeshGenerator::TextMeshGenerator(CachedTextLayout& layout, Font* font)
    : m_Layout(layout), m_Font(font), m_Text(layout.m_Text.Text()),
      m_Count(std::min(layout.m_Text.Length(), kMaxTextLayoutCharacters)),
      m_PixelCorrect(layout.m_Settings.pixelCorrect),
      m_Format(layout.m_Settings.fontStyle, layout.m_Settings.fontSize),
      m_Positions(Buffers().positions), m_Colors(Buffers().colors), m_Uvs(Buffers().uvs),
      m_Indices(Buffers().indices)
{
}

float TextMeshGenerator::Round(float v) const
{
    // Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
    return m_PixelCorrect ? std::floor(v + 0.5f) : v;
}

void TextMeshGenerator::Generate()
{
    Prepare();
    Run();
    FinishMesh();
}

void TextMeshGenerator::Prepare()
{
    const TextLayoutSettings& settings = m_Layout.m_Settings;
    if (settings.richText)
        ParseFormatChanges(m_Text, m_Count, m_Changes);
    const int fontSize = FontSizeOf(m_Font);
    // The largest size in use, tags included, sets one line height for the whole text. A size tag
    // of 0 counts as the font's own size.
    int largestSize = settings.fontSize != 0 ? settings.fontSize : fontSize;
    for (FormatChange& change : m_Changes)
    {
        if (change.flags & kFormatSize)
            largestSize = std::max(largestSize, change.size != 0 ? change.size : fontSize);
        if ((change.flags & (kFormatMaterial | kFormatQuad)) == 0)
            continue;
        // The material selects one of the kMaxTextMaterials index lists without a further check,
        // so an out-of-range one must become 0 here, before Run.
        if (change.material < 0 || change.material >= kMaxTextMaterials)
        {
            LogWarningString(FormatString("Only %d materials are allowed per TextMesh.", kMaxTextMaterials));
            change.material = 0;
        }
        m_SubMeshCount = std::max(m_SubMeshCount, change.material + 1);
    }
    if (m_Font != nullptr)
    {
        m_Font->RequestCharactersInTexture(m_Text, m_Count, settings.fontSize, unsigned(settings.fontStyle), m_Changes);
        // Lowers the first baseline to make room for the largest glyphs: an ascent of 12 at font
        // size 16 with a largest size of 32 gives 12 x (2 - 1) = 12.
        if (m_Font->IsDynamic() && fontSize != 0)
            m_BaselineOffset = Round(m_Font->m_Ascent * (float(largestSize) / float(fontSize) - 1.0f));
        m_LineHeight = Round(m_Font->GetLineSpacing(largestSize) * settings.lineSpacing);
    }
    m_PenY = m_BaselineOffset;
    m_Wrap = settings.wrapWidth != 0.0f;

    // The extra quad belongs to the line break that Run adds at m_Count. Resizing keeps vertices
    // of the previous layout, so the walk has to write every quad, including those of tags and
    // white space.
    const size_t vertexCount = 4 * size_t(m_Count + 1);
    m_Positions.resize(vertexCount);
    m_Colors.resize(vertexCount);
    m_Uvs.resize(vertexCount);
    for (int i = 0; i < kMaxTextMaterials; ++i)
        m_Indices[i].clear();
    m_Indices[0].reserve(6 * size_t(m_Count));
    m_Layout.m_Carets.assign(size_t(m_Count + 1), Vector2f(0.0f, 0.0f));
}

void TextMeshGenerator::Run()
{
    // Runs one step past the text: the '\n' supplied at m_Count closes the last line, so that line
    // is aligned and measured too, and an empty text still gets the height of one line.
    for (int c = 0; c <= m_Count; ++c)
    {
        // Moves c past any tags that begin here, possibly up to m_Count, so the character has to
        // be read afterwards.
        ApplyFormatChanges(c);
        m_Layout.m_Carets[size_t(c)] = Vector2f(m_PenX, m_PenY - m_BaselineOffset);
        const uint16_t unit = c == m_Count ? uint16_t('\n') : m_Text[c];
        switch (unit)
        {
            case '\t': PutTab(c); break;
            case ' ': PutSpace(c); break;
            case '\n': PutLineBreak(c); break;
            default: PutChar(c, unit); break;
        }
    }
}

void TextMeshGenerator::FinishMesh()
{
    const float maxWidth = Round(m_MaxLineWidth);
    Rectf& bounds = m_Layout.m_Bounds;
    bounds.y = m_BaselineOffset;
    bounds.height = m_PenY - m_BaselineOffset;
    switch (m_Layout.m_Settings.alignment)
    {
        case 0: bounds.x = 0.0f; bounds.width = maxWidth; break;
        // The left edge is rounded to a whole unit even without pixelCorrect: a width of 101 gives
        // x = -51.
        case 1: bounds.x = -std::floor(maxWidth * 0.5f + 0.5f); bounds.width = maxWidth; break;
        case 2: bounds.x = -maxWidth; bounds.width = std::fabs(maxWidth); break;
        default: bounds.x = 0.0f; bounds.width = 0.0f; break;
    }

    Mesh& mesh = *m_Layout.m_Mesh;
    const uint32_t vertexCount = uint32_t(m_Positions.size());
    mesh.SetVertices(m_Positions.data(), vertexCount);
    mesh.SetColors32(m_Colors.data(), vertexCount);
    mesh.SetUv(0, m_Uvs.data(), vertexCount);
    mesh.SetSubMeshCount(unsigned(m_SubMeshCount));
    for (int i = 0; i < m_SubMeshCount; ++i)
        if (!m_Indices[i].empty())
            mesh.SetIndices(unsigned(i), m_Indices[i].data(), uint32_t(m_Indices[i].size()), kPrimitiveTriangles, kIndices16Bit);
    const Vector3f extent(bounds.width * 0.5f, bounds.height * 0.5f, 0.0f);
    mesh.SetBounds(AABB(Vector3f(bounds.x, bounds.y, 0.0f) + extent, extent));
}

// Skips the tags at c and applies their formats. For "<b>hi</b>" at c = 0, quads 0 to 2 become
// empty and c ends at 3, the 'h'. The loop handles tags that follow each other directly.
void TextMeshGenerator::ApplyFormatChanges(int& c)
{
    while (m_NextChange < m_Changes.size() && m_Changes[m_NextChange].start <= c)
    {
        const FormatChange& change = m_Changes[m_NextChange];
        if (c + change.length > m_Count)
        {
            // A tag running past the laid-out characters (a text cut at the limit) ends the walk.
            for (; c < m_Count; ++c)
                PutEmpty(c);
            m_NextChange = m_Changes.size();
            return;
        }
        for (int end = c + change.length; c < end; ++c)
            PutEmpty(c);
        // Applied after the tag's own quads are written, so those still carry the colour from
        // before the tag.
        m_Format.Apply(change);
        ++m_NextChange;
        // The image takes over the quad of the tag's last character, already written as empty, so
        // it needs no vertices of its own.
        if ((change.flags & kFormatQuad) && !(change.flags & kFormatClosing) && c > 0)
            PutQuadImage(c - 1, change);
    }
}

void TextMeshGenerator::PutQuadImage(int c, const FormatChange& change)
{
    const TextFormat& top = m_Format.Top();
    float h = 0.0f, ascent = 0.0f;
    if (m_Font != nullptr)
    {
        ascent = m_Font->m_Ascent;
        h = ascent;
        if (m_Font->IsDynamic() && m_Font->m_FontSize != 0)
            h = ascent * float(top.size != 0 ? top.size : m_Font->m_FontSize) / float(m_Font->m_FontSize);
    }
    // A square as high as the scaled ascent, standing on the line's lower edge at ascent below the
    // pen. With ascent 12, font size 16 and size 32, h is 24 and the square reaches from 12 above
    // the pen to 12 below it.
    const Rectf positions(m_PenX, m_PenY + ascent - h, h, h);
    const Vector2f uvs[4] = {Vector2f(change.x, change.y + change.height),
                             Vector2f(change.x + change.width, change.y + change.height),
                             Vector2f(change.x + change.width, change.y), Vector2f(change.x, change.y)};
    SetQuad(c, positions, uvs, top.color);
    AddQuadIndices(c, top.material);
    m_PenX += Round(h);
}

void TextMeshGenerator::PutChar(int c, uint16_t character)
{
    const TextFormat& top = m_Format.Top();
    Rectf vert, uv;
    bool flipped = false;
    float advance = 0.0f;
    if (m_Font != nullptr)
    {
        m_Font->GetCharacterRects(character, top.size, unsigned(top.style), vert, uv, flipped);
        advance = m_Font->GetCharacterAdvance(character, top.size, unsigned(top.style));
    }
    if (m_PixelCorrect)
    {
        advance = Round(advance);
        vert = Rectf(Round(vert.x), Round(vert.y), Round(vert.width), Round(vert.height));
    }
    if (m_Font != nullptr && !m_Font->m_KerningValues.empty() && m_PreviousCharacter != -1)
    {
        auto found = m_Font->m_KerningValues.find(std::make_pair(uint16_t(m_PreviousCharacter), character));
        if (found != m_Font->m_KerningValues.end())
        {
            float kerning = found->second;
            const int layoutSize = m_Layout.m_Settings.fontSize;
            // Kerning values are in units of the font's own size: -2 at size 16 becomes -4 in a
            // layout of size 32. The size set by a tag is not considered.
            if (layoutSize != 0 && m_Font->m_FontSize != 0)
                kerning = Round(kerning * float(layoutSize) / float(m_Font->m_FontSize));
            m_PenX += kerning;
        }
    }

    // Rows run downwards: the glyph's top is vy above the pen, its bottom vy + vh.
    const Rectf positions(m_PenX + vert.x, m_PenY - vert.y, vert.width, -vert.height);
    Vector2f uvs[4] = {Vector2f(uv.x, uv.y + uv.height), Vector2f(uv.x + uv.width, uv.y + uv.height),
                       Vector2f(uv.x + uv.width, uv.y), Vector2f(uv.x, uv.y)};
    // Exchanging two opposite corners swaps the texture's axes, for a glyph stored turned in the
    // texture.
    if (flipped)
        std::swap(uvs[0], uvs[2]);
    SetQuad(c, positions, uvs, top.color);
    AddQuadIndices(c, top.material);

    // The character's quad is already placed, so it moves down with the rest of its word. With
    // advances of 10 and a wrap width of 50, "abc def" overflows at 'e': the first line closes
    // with width 30, 'd' and 'e' move left by m_BreakX = 40 and down one line, and the pen
    // continues from 10.
    if (m_Wrap && m_PenX + advance > m_Layout.m_Settings.wrapWidth)
    {
        if (m_WordStart == m_LineStart)
        {
            // One word fills the line: it breaks before this character.
            m_WordStart = c;
            m_WordWidth = 0.0f;
            m_WordStartX = m_BreakX = m_PenX;
        }
        else
        {
            // The closed line ends where the white space before the word began, so that space does
            // not count in its alignment.
            m_LineWidth = m_WordStartX;
        }
        AlignLine(m_LineStart, m_WordStart, m_LineWidth);
        MoveCharacters(m_WordStart, c + 1, -m_BreakX, m_LineHeight);
        m_MaxLineWidth = std::max(m_MaxLineWidth, m_LineWidth);
        m_PenX -= m_BreakX;
        m_LineWidth = m_WordWidth;
        m_PenY += m_LineHeight;
        // The word now starts its line, so if it overflows again it is broken between characters.
        m_LineStart = m_WordStart;
        m_BreakX = 0.0f;
        m_PendingSpace = 0.0f;
    }
    m_WordWidth += advance;
    m_PenX += advance;
    // Spaces enter the line width only once a visible character follows, so trailing spaces shift
    // neither centred nor right-aligned text.
    m_LineWidth += m_PendingSpace + advance;
    m_PendingSpace = 0.0f;
    m_PreviousCharacter = character;
}

void TextMeshGenerator::PutSpace(int c)
{
    PutEmpty(c);
    const TextFormat& top = m_Format.Top();
    const float advance = m_Font != nullptr ? m_Font->GetCharacterAdvance(' ', top.size, unsigned(top.style)) : 0.0f;
    // Only the first space of a run records where the preceding word ended. Spaces may pass the
    // wrap width; the next visible character does the wrapping.
    if (m_PendingSpace == 0.0f)
        m_WordStartX = m_PenX;
    m_PendingSpace += advance;
    m_WordStart = c + 1;
    m_WordWidth = 0.0f;
    m_PenX += advance;
    m_BreakX = m_PenX;
}

void TextMeshGenerator::PutTab(int c)
{
    if (m_PendingSpace == 0.0f)
        m_WordStartX = m_PenX;
    m_PendingSpace = 0.0f;
    const float tabSize = m_Layout.m_Settings.tabSize;
    // A pen already on a stop goes to the next one: with a tab size of 16, 20 gives 32 and 32
    // gives 48. A tab size of zero or less leaves the pen where it is.
    const float nextStop = tabSize > 0.0f ? tabSize * (std::floor(m_PenX / tabSize) + 1.0f) : m_PenX;
    if (m_Wrap && nextStop > m_Layout.m_Settings.wrapWidth)
    {
        AlignLine(m_LineStart, c, m_LineWidth);
        // The line closed here counts into the widest line like any other.
        m_MaxLineWidth = std::max(m_MaxLineWidth, std::max(m_LineWidth, tabSize));
        m_PenY += m_LineHeight;
        m_PenX = m_LineWidth = tabSize;
        m_WordStart = m_LineStart = c + 1;
    }
    else
    {
        m_PenX = m_LineWidth = nextStop;
    }
    PutEmpty(c);
    m_WordStart = c + 1;
    m_WordWidth = 0.0f;
    m_BreakX = m_PenX;
}

void TextMeshGenerator::PutLineBreak(int c)
{
    PutEmpty(c);
    // The range includes the break itself, so its caret, which for the last line is the one after
    // the text, moves with the line.
    AlignLine(m_LineStart, c + 1, m_LineWidth);
    m_PenX = 0.0f;
    m_PenY += m_LineHeight;
    m_MaxLineWidth = std::max(m_MaxLineWidth, m_LineWidth);
    m_LineWidth = 0.0f;
    m_PendingSpace = 0.0f;
    // m_WordWidth and m_BreakX can keep old values: while the word start equals the line start, an
    // overflow in PutChar sets both anew, and a space or tab does so too.
    m_WordStart = m_LineStart = c + 1;
}

// The four vertices coincide and get no indices, so nothing is drawn, yet the quad can still be
// addressed by character index.
void TextMeshGenerator::PutEmpty(int c)
{
    const Vector3f pen(m_PenX, m_PenY, 0.0f);
    const ColorRGBA32 color = m_Format.Top().color;
    for (size_t v = 4 * size_t(c), end = v + 4; v < end; ++v)
    {
        m_Positions[v] = pen;
        m_Colors[v] = color;
        m_Uvs[v] = Vector2f(0.0f, 0.0f);
    }
}

void TextMeshGenerator::SetQuad(int c, const Rectf& r, const Vector2f uvs[4], ColorRGBA32 color)
{
    const size_t v = 4 * size_t(c);
    m_Positions[v + 0] = Vector3f(r.x, r.y, 0.0f);
    m_Positions[v + 1] = Vector3f(r.x + r.width, r.y, 0.0f);
    m_Positions[v + 2] = Vector3f(r.x + r.width, r.y + r.height, 0.0f);
    m_Positions[v + 3] = Vector3f(r.x, r.y + r.height, 0.0f);
    for (size_t i = 0; i < 4; ++i)
    {
        m_Colors[v + i] = color;
        m_Uvs[v + i] = uvs[i];
    }
}

void TextMeshGenerator::AddQuadIndices(int c, int material)
{
    // At the character limit the last drawn character is 16381, whose highest index is 4 x 16381 +
    // 3 = 65527, within 16 bits.
    const uint16_t b = uint16_t(4 * c);
    const uint16_t quad[6] = {uint16_t(b + 1), uint16_t(b + 2), b, uint16_t(b + 2), uint16_t(b + 3), b};
    std::vector<uint16_t>& list = m_Indices[material];
    list.insert(list.end(), quad, quad + 6);
}

void TextMeshGenerator::AlignLine(int from, int to, float width)
{
    // Puts the line's centre or right edge at x = 0: a width of 100 moves by -50 when centred and
    // by -100 when right-aligned.
    switch (m_Layout.m_Settings.alignment)
    {
        case 1: MoveCharacters(from, to, -Round(width * 0.5f), 0.0f); break;
        case 2: MoveCharacters(from, to, -width, 0.0f); break;
        default: break;
    }
}

void TextMeshGenerator::MoveCharacters(int from, int to, float dx, float dy)
{
    if (dx == 0.0f && dy == 0.0f)
        return;
    // Vertices and carets must move by the same amount, or the cursor would no longer match the
    // glyphs.
    for (size_t v = 4 * size_t(from), end = 4 * size_t(to); v < end; ++v)
    {
        m_Positions[v].x += dx;
        m_Positions[v].y += dy;
    }
    for (int i = from; i < to; ++i)
    {
        m_Layout.m_Carets[size_t(i)].x += dx;
        m_Layout.m_Carets[size_t(i)].y += dy;
    }
}
