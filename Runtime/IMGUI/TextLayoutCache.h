#pragma once
// Laid-out text: CachedTextLayout holds a text with its layout settings and the hidden Mesh of one
// quad per character (4 x (n + 1) vertices, position, colour and first texture coordinates), the
// bounds relative to the anchor point and the caret before every character and after the last.
// TextLayoutCache keeps the layouts process-wide, reuses one while the same text is asked for with
// the same settings, and deletes those unused for 6 frames. Coordinates: x right, y down.
// Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/IMGUI/UTF16String.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector2.h"

class Font;
class Mesh;
class VertexChannelBindings;

// A text is laid out up to this many characters: 4 x (n + 1) vertices still fit 16-bit indices.
const int kMaxTextLayoutCharacters = 16382;
// A layout unused for this many frames is deleted.
const int kTextLayoutUnusedFrames = 6;
const int kMaxTextMaterials = 8;

struct TextLayoutSettings
{
    float wrapWidth = 0.0f; // 0: no wrapping
    int anchor = 0;         // 0-8: upper, middle, lower x left, centre, right; 9 matches any
    int alignment = 0;      // 0 left, 1 centre, 2 right; 3 from the anchor
    float lineSpacing = 1.0f;
    float tabSize = 16.0f;
    bool richText = false;
    int font = 0;           // instance id; 0 the built-in font
    int fontSize = 0;       // 0: the font's own size
    int fontStyle = 0;      // bit 0 bold, bit 1 italic
    bool pixelCorrect = false;
};

class CachedTextLayout
{
public:
    CachedTextLayout(const TextLayoutSettings& settings, const UTF16String& text);
    ~CachedTextLayout();
    CachedTextLayout(const CachedTextLayout&) = delete;
    CachedTextLayout& operator=(const CachedTextLayout&) = delete;

    // Lays the text out into the mesh, the carets and the bounds.
    void Generate();

    // The anchor point in a rectangle.
    Vector2f GetTextOffset(const Rectf& rect) const;
    Vector2f GetCursorPosition(const Rectf& rect, int index) const;
    int GetCursorIndexAtPosition(const Rectf& rect, const Vector2f& point) const;
    // Draws the first sub-mesh and marks the layout used in this frame.
    void Draw(const VertexChannelBindings& channels);
    // The layout's font, else the built-in font; null when neither exists.
    Font* GetFont() const;

    bool Matches(const TextLayoutSettings& settings, const UTF16String& text) const;
    const TextLayoutSettings& GetSettings() const { return m_Settings; }
    const UTF16String& GetText() const { return m_Text; }
    const Rectf& GetBounds() const { return m_Bounds; }
    Mesh* GetMesh() const { return m_Mesh; }
    const std::vector<Vector2f>& GetCarets() const { return m_Carets; }
    int GetLastUsedFrame() const { return m_LastUsedFrame; }
    void SetLastUsedFrame(int frame) { m_LastUsedFrame = frame; }
    // A stale layout matches no request and is deleted at the next collection.
    bool IsStale() const { return m_Stale; }
    void MarkStale() { m_Stale = true; }

private:
    friend class TextMeshGenerator;

    TextLayoutSettings m_Settings;
    Rectf m_Bounds;
    UTF16String m_Text;
    Mesh* m_Mesh = nullptr;
    std::vector<Vector2f> m_Carets;
    int m_LastUsedFrame = 0;
    bool m_Stale = false;
};

class TextLayoutCache
{
public:
    typedef int (*FrameCounter)();
    // Frames are counted by the time manager's frame count unless a counter is given.
    explicit TextLayoutCache(FrameCounter counter = nullptr);
    ~TextLayoutCache();

    // A cached layout equal in text and settings (any anchor and alignment for anchor 9), marked
    // used; else a new one, generated (anchor 9 stored as 0, alignment 3 taken from the anchor).
    CachedTextLayout& GetLayout(const UTF16String& text, Font* font, int anchor, int alignment, float wrapWidth,
                                float tabSize, float lineSpacing, bool richText, bool pixelCorrect, int fontSize,
                                int fontStyle);
    // Deletes the layouts unused for 6 frames or more, and the stale ones.
    void CollectGarbage();
    // Deletes every layout; while a layout is in use (TextLayoutUseScope) they are only marked
    // stale, so a caller holding one never reads freed memory.
    void Clear();

    int GetFrameCount() const;
    int GetInUseDepth() const { return m_InUseDepth; }
    const std::vector<std::unique_ptr<CachedTextLayout>>& GetEntries() const { return m_Entries; }

private:
    friend class TextLayoutUseScope;

    std::vector<std::unique_ptr<CachedTextLayout>> m_Entries;
    FrameCounter m_Counter;
    int m_InUseDepth = 0;
};

// The process-wide cache.
TextLayoutCache& GetTextLayoutCache();

// Held while code lays out, measures or draws through layouts of the cache.
class TextLayoutUseScope
{
public:
    explicit TextLayoutUseScope(TextLayoutCache& cache = GetTextLayoutCache()) : m_Cache(cache) { ++m_Cache.m_InUseDepth; }
    ~TextLayoutUseScope() { --m_Cache.m_InUseDepth; }
    TextLayoutUseScope(const TextLayoutUseScope&) = delete;
    TextLayoutUseScope& operator=(const TextLayoutUseScope&) = delete;

private:
    TextLayoutCache& m_Cache;
};

