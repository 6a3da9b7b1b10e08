/*
 * Lays out GUI text into a mesh and a list of caret positions, and keeps the results so that the
 * same text with the same settings is generated once. GetLayout looks through the entries with
 * Matches and, on a miss, adds one whose Generate hands the work to TextMeshGenerator. The entry
 * then answers cursor queries and draws itself, placed in a rectangle by GetTextOffset. Frame
 * stamps from GetLayout hits and Draw let CollectGarbage drop entries that have gone unused.
 */
#include "Runtime/IMGUI/TextLayoutCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Mesh/SubMeshDrawing.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/IMGUI/GUIFonts.h"
#include "Runtime/IMGUI/TextMeshGenerator.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Utilities/Log.h"

namespace
{
const char* const kStaticFontOverrideWarning = "Font size and style overrides are only supported for dynamic fonts.";

// Anchors 0 to 8 are three rows of three, so the remainder is the column: 5, the right end of the
// middle row, gives 2 for right.
int AlignmentFromAnchor(int anchor) { return anchor % 3; }

// Halves go up for negative values too: 2.5 becomes 3 and -2.5 becomes -2.
float RoundIf(bool round, float v) { return round ? std::floor(v + 0.5f) : v; }

int TimeManagerFrameCount()
{
    const TimeManager* time = TimeManagerInstance();
    return time != nullptr ? time->GetFrameCount() : 0;
}

bool SameText(const UTF16String& a, const UTF16String& b)
{
    // Lengths are compared first, so memcmp never reads past the shorter text and is not called
    // for empty ones.
    return a.Length() == b.Length() &&
           (a.Length() == 0 || std::memcmp(a.Text(), b.Text(), size_t(a.Length()) * sizeof(uint16_t)) == 0);
}

Mesh* CreateLayoutMesh()
{
    Mesh* mesh = static_cast<Mesh*>(ProduceObjectHelper<Mesh>(kMemGeometry, CreationModeDefault));
    RegisterObjectWithNewInstanceID(mesh);
    mesh->ResetToDefaults();
    mesh->PostLoadAwake(kInstantiateOrCreateFromCodeAwakeFromLoad);
    // The mesh belongs to the cache, not to a scene: the flags keep it hidden and out of saved
    // data.
    mesh->SetHideFlags(kHideAndDontSaveFlags);
    mesh->MarkDynamic();
    return mesh;
}
} // namespace

CachedTextLayout::CachedTextLayout(const TextLayoutSettings& settings, const UTF16String& text)
    : m_Settings(settings), m_Text(text) // an owned copy even of a borrowed managed string
{
}

CachedTextLayout::~CachedTextLayout()
{
    if (m_Mesh != nullptr && FindObjectWithInstanceID(m_Mesh->GetInstanceID()) == m_Mesh)
        DeleteObject(m_Mesh);
}

// A repeated call refills the same mesh object instead of creating another.
void CachedTextLayout::Generate()
{
    if (m_Mesh == nullptr)
        m_Mesh = CreateLayoutMesh();
    else
        m_Mesh->Clear(false);
    TextMeshGenerator(*this, GetFont()).Generate();
}

// The settings hold the font's instance id, not a pointer, so the font is resolved on each call
// and one that no longer resolves falls back to the built-in font.
Font* CachedTextLayout::GetFont() const
{
    if (Font* font = ResolveGUIFont(m_Settings.font))
        return font;
    return GetBuiltinGUIFont();
}

// A requested anchor of 9 accepts an entry with any anchor and alignment, for callers to whom
// placement does not matter. Floats are compared exactly, so a slightly different wrap width gets
// an entry of its own. The text comparison, the costliest one, comes last.
bool CachedTextLayout::Matches(const TextLayoutSettings& s, const UTF16String& text) const
{
    const TextLayoutSettings& m = m_Settings;
    return !m_Stale && m.font == s.font && m.wrapWidth == s.wrapWidth && m.tabSize == s.tabSize &&
           m.lineSpacing == s.lineSpacing && m.fontSize == s.fontSize && m.fontStyle == s.fontStyle &&
           m.richText == s.richText && m.pixelCorrect == s.pixelCorrect &&
           (s.anchor == 9 || (m.anchor == s.anchor && m.alignment == s.alignment)) && SameText(m_Text, text);
}

// Gives the point the layout is placed from: the left edge, centre or right edge of r across, and
// the top of the text down. For r = (0, 10, 100, 40), a text height of 20 and anchor 4 it is (50,
// 20). Text taller than r overflows equally above and below when centred: a height of 60 gives y =
// 0.
Vector2f CachedTextLayout::GetTextOffset(const Rectf& r) const
{
    const float height = m_Bounds.height;
    float x, y;
    switch (m_Settings.anchor)
    {
        case 0: case 3: case 6: x = r.x; break;
        case 1: case 4: case 7: x = r.x + r.width * 0.5f; break;
        case 2: case 5: case 8: x = r.x + r.width; break;
        default: return Vector2f(0.0f, 0.0f);
    }
    switch (m_Settings.anchor)
    {
        case 0: case 1: case 2: y = r.y; break;
        case 3: case 4: case 5: y = (2.0f * r.y + r.height - height) * 0.5f; break;
        default: y = r.y + r.height - height; break;
    }
    const bool round = m_Settings.pixelCorrect;
    return Vector2f(RoundIf(round, x), RoundIf(round, y));
}

Vector2f CachedTextLayout::GetCursorPosition(const Rectf& rect, int index) const
{
    const int last = int(m_Carets.size()) - 1;
    // An index that is negative, past the text or past the last caret is clamped to the nearest
    // valid one. With no carets it ends up as 0, and the check below returns before the list is
    // read.
    index = std::max(0, std::min(std::min(index, m_Text.Length()), std::min(last, kMaxTextLayoutCharacters)));
    const Vector2f offset = GetTextOffset(rect);
    if (last < 0)
        return offset;
    return Vector2f(offset.x + m_Carets[size_t(index)].x, offset.y + m_Carets[size_t(index)].y);
}

// Binary search that relies on the carets being ordered by line, then from left to right. A caret
// owns the span between the midpoints to its neighbours: with carets at x = 0, 10 and 20 on one
// line, the middle one owns 5 to 15. A point above the first line gives 0, one below the last line
// gives the last caret, and an empty list gives 0.
int CachedTextLayout::GetCursorIndexAtPosition(const Rectf& rect, const Vector2f& point) const
{
    const Vector2f offset = GetTextOffset(rect);
    const Vector2f p(point.x - offset.x, point.y - offset.y);
    const Font* font = GetFont();
    const float lineHeight = RoundIf(m_Settings.pixelCorrect, font != nullptr ? font->GetLineSpacing(m_Settings.fontSize) : 0.0f);
    const int last = int(m_Carets.size()) - 1;
    int lo = 0, hi = last;
    while (lo <= hi)
    {
        const int mid = (lo + hi) / 2;
        const Vector2f& m = m_Carets[size_t(mid)];
        const Vector2f& previous = m_Carets[size_t(mid > 0 ? mid - 1 : mid)];
        const Vector2f& next = m_Carets[size_t(mid < last ? mid + 1 : mid)];
        if (p.y - lineHeight >= m.y)
            lo = mid + 1;
        else if (p.y < m.y)
            hi = mid - 1;
        else
        {
            const float right = next.y == m.y ? next.x : 10000.0f;
            if (p.x > (m.x + right) * 0.5f)
            {
                lo = mid + 1;
                continue;
            }
            const float left = previous.y == m.y ? previous.x : -10000.0f;
            if (p.x >= (m.x + left) * 0.5f)
                return mid;
            hi = mid - 1;
        }
    }
    return std::max(hi, 0);
}

void CachedTextLayout::Draw(const VertexChannelBindings& channels)
{
    // Drawing counts as use, so a layout that is held and drawn without a new GetLayout call is
    // not collected.
    m_LastUsedFrame = GetTextLayoutCache().GetFrameCount();
    if (m_Mesh != nullptr)
        DrawMeshSubMesh(channels, *m_Mesh, 0);
}

TextLayoutCache::TextLayoutCache(FrameCounter counter) : m_Counter(counter != nullptr ? counter : TimeManagerFrameCount) {}

TextLayoutCache::~TextLayoutCache() = default;

int TextLayoutCache::GetFrameCount() const { return m_Counter(); }

CachedTextLayout& TextLayoutCache::GetLayout(const UTF16String& text, Font* font, int anchor, int alignment,
                                             float wrapWidth, float tabSize, float lineSpacing, bool richText,
                                             bool pixelCorrect, int fontSize, int fontStyle)
{
    TextLayoutUseScope inUse(*this);
    if (font == nullptr)
        font = GetBuiltinGUIFont();
    // A static font cannot change size or style, so both are zeroed in the key: requests for sizes
    // 14 and 20 share one entry. The warning below is logged on a miss, not on every lookup.
    const bool overridesStatic = font != nullptr && !font->IsDynamic() && (fontSize != 0 || fontStyle != 0);
    TextLayoutSettings settings;
    settings.wrapWidth = wrapWidth;
    settings.anchor = anchor;
    // Alignment 3 means "take it from the anchor's column".
    settings.alignment = alignment == 3 ? AlignmentFromAnchor(anchor) : alignment;
    settings.lineSpacing = lineSpacing;
    settings.tabSize = tabSize;
    settings.richText = richText;
    settings.font = font != nullptr ? font->GetInstanceID() : 0;
    settings.fontSize = overridesStatic ? 0 : fontSize;
    settings.fontStyle = overridesStatic ? 0 : fontStyle;
    settings.pixelCorrect = pixelCorrect;

    for (const std::unique_ptr<CachedTextLayout>& entry : m_Entries)
        if (entry->Matches(settings, text))
        {
            entry->SetLastUsedFrame(GetFrameCount());
            return *entry;
        }

    if (overridesStatic)
        LogWarningString(kStaticFontOverrideWarning);
    // Done after the search, where 9 still has to match any anchor; a stored entry needs a real
    // one for GetTextOffset.
    if (settings.anchor == 9)
        settings.anchor = 0;
    // Entries are held by pointer, so a returned reference survives growth of the list and is
    // valid until CollectGarbage or Clear removes the entry.
    m_Entries.emplace_back(new CachedTextLayout(settings, text));
    CachedTextLayout& layout = *m_Entries.back();
    layout.Generate();
    return layout;
}

void TextLayoutCache::CollectGarbage()
{
    const int frame = GetFrameCount();
    // Goes backwards so that an erase does not shift entries still to be visited. An entry last
    // used in frame 100 goes once the counter reaches 100 + kTextLayoutUnusedFrames; stale ones go
    // at once.
    for (size_t i = m_Entries.size(); i-- > 0;)
    {
        const CachedTextLayout& entry = *m_Entries[i];
        if (entry.IsStale() || frame - entry.GetLastUsedFrame() >= kTextLayoutUnusedFrames)
            m_Entries.erase(m_Entries.begin() + std::ptrdiff_t(i));
    }
}

void TextLayoutCache::Clear()
{
    // While a layout is in use, destroying entries would leave its user with a dangling reference.
    // Stale entries no longer match, so new requests regenerate them, and CollectGarbage removes
    // them later.
    if (m_InUseDepth > 0)
    {
        for (const std::unique_ptr<CachedTextLayout>& entry : m_Entries)
            entry->MarkStale();
        return;
    }
    m_Entries.clear();
}

TextLayoutCache& GetTextLayoutCache()
{
    // Never destroyed: its meshes go with the object system at engine clean-up (Clear).
    static TextLayoutCache* cache = new TextLayoutCache();
    return *cache;
}
