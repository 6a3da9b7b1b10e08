// GUIStyle: the font of a style, the sizes its content needs, where a string index lies and which
// index lies under a point, and the text cursor, selection and composition underline of text
// fields.
#include <algorithm>
#include <cmath>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/GUIDrawingResources.h"
#include "Runtime/IMGUI/GUIFonts.h"
#include "Runtime/IMGUI/GUIGlobalState.h"
#include "Runtime/IMGUI/GUIStyleDrawing.h"
#include "Runtime/IMGUI/TextLayoutCache.h"
#include "Runtime/Mono/GUIStyle.h"

namespace
{
// Takes the padding off each side without a lower limit: 10 wide with 8 left and 6 right gives a
// width of -4.
Rectf Shrink(const Rectf& r, const RectOffset& o)
{
    return Rectf(r.x + o.left, r.y + o.top, r.width - o.left - o.right, r.height - o.top - o.bottom);
}


// A text-field bar in the white texture.
void DrawBar(const Rectf& rect, const ColorRGBAf& color)
{
    if (Texture2D* white = BuiltinWhiteTexture())
        DrawGUITextureClipped(rect, *white, 0.0f, 0.0f, 0.0f, 0.0f, color);
}

float LineSpacingOf(const Font* font, int size) { return font != nullptr ? font->GetLineSpacing(size) : 0.0f; }
} // namespace

// Tries the style's own font, then the default GUI font, then the built-in one. The result can
// still be null when the built-in font is missing.
Font* GUIStyle::GetCurrentFont() const
{
    if (Font* own = ResolveGUIFont(m_Font))
        return own;
    if (Font* fallback = GetDefaultGUIFont())
        return fallback;
    return GetBuiltinGUIFont();
}

// Takes the style's full rectangle and removes the padding itself, so callers must not shrink it
// first. The result is null when word wrap meets an image-only style.
CachedTextLayout* GUIStyle::GetTextLayout(const Rectf& rect, const GUIContent& content) const
{
    return GetGUITextLayout(Shrink(rect, m_Offsets[2]), content, GetCurrentFont(), m_Alignment, m_WordWrap != 0,
                            m_RichText != 0, m_FontSize, m_FontStyle, m_ImagePosition);
}

float GUIStyle::GetLineHeight() const { return LineSpacingOf(GetCurrentFont(), m_FontSize); }

Vector2f GUIStyle::CalcSize(const GUIContent& content) const
{
    // With both sizes fixed there is nothing to measure. With one fixed, the content is still
    // measured and the fixed side replaced at the end.
    if (m_FixedWidth != 0.0f && m_FixedHeight != 0.0f)
        return Vector2f(m_FixedWidth, m_FixedHeight);
    TextLayoutUseScope inUse;
    const bool hasText = content.m_Text.Length() > 0;
    const Texture* image = GetGUIContentImage(content);
    Vector2f text(0.0f, 0.0f), picture(0.0f, 0.0f);
    if (hasText && m_ImagePosition != kImageOnly)
        if (const CachedTextLayout* layout = GetTextLayout(Rectf(), content))
            text = Vector2f(layout->GetBounds().width, layout->GetBounds().height);
    if (image != nullptr && m_ImagePosition != kTextOnly)
        picture = GetGUITextureSize(image);
    Vector2f size;
    switch (m_ImagePosition)
    {
        case kImageLeft: size = Vector2f(text.x + picture.x, std::max(text.y, picture.y)); break;
        case kImageAbove: size = Vector2f(std::max(text.x, picture.x), text.y + picture.y); break;
        case kImageOnly: size = picture; break;
        case kTextOnly: size = text; break;
        default: size = Vector2f(0.0f, 0.0f); break;
    }
    // Empty content still gets the height of one text line, so an empty field does not collapse.
    if (m_ImagePosition != kImageOnly && image == nullptr && !hasText)
        size.y = GetLineHeight();
    const RectOffset& padding = m_Offsets[2];
    // Padding is added to measured sizes only: text 50 wide with 4 + 4 padding needs 58, while a
    // fixed width of 80 stays 80.
    size.x = m_FixedWidth != 0.0f ? m_FixedWidth : size.x + float(padding.left + padding.right);
    size.y = m_FixedHeight != 0.0f ? m_FixedHeight : size.y + float(padding.top + padding.bottom);
    return size;
}

float GUIStyle::CalcHeight(const GUIContent& content, float width) const
{
    if (m_FixedHeight != 0.0f)
        return m_FixedHeight;
    TextLayoutUseScope inUse;
    const float imageHeight = GetGUITextureSize(GetGUIContentImage(content)).y;
    float textHeight = 0.0f;
    // The width sets the wrapping. The large height keeps the area's height from limiting the
    // image in the wrap estimate, so normally only the width does.
    if (const CachedTextLayout* layout = GetTextLayout(Rectf(0.0f, 0.0f, width, 1000.0f), content))
        textHeight = layout->GetBounds().height;
    float height;
    switch (m_ImagePosition)
    {
        case kImageLeft: height = std::max(textHeight, imageHeight); break;
        case kImageAbove: height = imageHeight + textHeight; break;
        case kImageOnly: height = imageHeight; break;
        case kTextOnly: height = textHeight; break;
        default: height = 0.0f; break;
    }
    return height + float(m_Offsets[2].top + m_Offsets[2].bottom);
}

void GUIStyle::CalcMinMaxWidth(const GUIContent& content, float& minWidth, float& maxWidth) const
{
    if (m_FixedWidth != 0.0f)
    {
        minWidth = maxWidth = m_FixedWidth;
        return;
    }
    TextLayoutUseScope inUse;
    // Size and style apply only with the style's own font.
    const bool ownFont = ResolveGUIFont(m_Font) != nullptr;
    // A wrap width of 0 lays the text out unwrapped, so its bounds give the largest useful width.
    const CachedTextLayout& layout = GetTextLayoutCache().GetLayout(
        content.m_Text, GetCurrentFont(), m_Alignment, 3, 0.0f, 16.0f, 1.0f, m_RichText != 0, true,
        ownFont ? m_FontSize : 0, ownFont ? m_FontStyle : 0);
    maxWidth = layout.GetBounds().width;
    // Wrapping text may shrink to 32: 120 wide gives 32 to 120, but 20 wide stays 20 for both.
    // Without word wrap the text cannot shrink, so both are equal.
    minWidth = m_WordWrap && maxWidth >= 32.0f ? 32.0f : maxWidth;
    if (const Texture* image = GetGUIContentImage(content))
    {
        const float imageWidth = GetGUITextureSize(image).x;
        switch (m_ImagePosition)
        {
            case kImageOnly: minWidth = maxWidth = imageWidth; break;
            case kImageAbove: minWidth = std::max(minWidth, imageWidth); maxWidth = std::max(maxWidth, imageWidth); break;
            // Image and text stand side by side, so both limits grow: an image of 16 turns 32 to
            // 120 into 48 to 136.
            case kImageLeft: minWidth += imageWidth; maxWidth += imageWidth; break;
            default: break;
        }
    }
    const float horizontal = float(m_Offsets[2].left + m_Offsets[2].right);
    minWidth += horizontal;
    maxWidth += horizontal;
}

// The result includes the content and clip offsets. The drawing methods below take the clip offset
// off again; GetCursorStringIndex reverses both.
Vector2f GUIStyle::GetCursorPixelPosition(const Rectf& rect, const GUIContent& content, int index) const
{
    TextLayoutUseScope inUse;
    const CachedTextLayout* layout = GetTextLayout(rect, content);
    if (layout == nullptr)
        return Vector2f(0.0f, 0.0f);
    const Vector2f p = layout->GetCursorPosition(Shrink(rect, m_Offsets[2]), index);
    return Vector2f(p.x + m_ContentOffset.x + m_ClipOffset.x, p.y + m_ContentOffset.y + m_ClipOffset.y);
}

int GUIStyle::GetCursorStringIndex(const Rectf& rect, const GUIContent& content, const Vector2f& point) const
{
    TextLayoutUseScope inUse;
    const CachedTextLayout* layout = GetTextLayout(rect, content);
    if (layout == nullptr)
        return 0;
    // The reverse of GetCursorPixelPosition: offsets 5 and -20 move a layout x of 100 to 85, and
    // 85 minus -15 is 100 again.
    const Vector2f local(point.x - (m_ContentOffset.x + m_ClipOffset.x), point.y - (m_ContentOffset.y + m_ClipOffset.y));
    return layout->GetCursorIndexAtPosition(Shrink(rect, m_Offsets[2]), local);
}

void GUIStyle::DrawWithTextSelection(const Rectf& rect, const GUIContent& content, bool hover, bool active, bool on,
                                     bool keyboardFocus, bool drawAsComposition, int first, int last,
                                     const ColorRGBAf& cursorColor, const ColorRGBAf& selectionColor)
{
    TextLayoutUseScope inUse;
    const float width = m_FixedWidth != 0.0f ? m_FixedWidth : rect.width;
    const float height = m_FixedHeight != 0.0f ? m_FixedHeight : rect.height;
    const Rectf drawn(std::floor(rect.x + 0.5f), std::floor(rect.y + 0.5f), std::floor(width + 0.5f), std::floor(height + 0.5f));
    const GUIStyleState& state = GetStyleState(hover, active, on, keyboardFocus);
    // The order matters: the background lies at the bottom, the selection on top of it and the
    // text last, so the selection does not cover the text.
    DrawBackground(drawn, state);
    if (keyboardFocus)
    {
        if (drawAsComposition)
        {
            DrawComposition(drawn, content, state, first, last);
            // The composition has its underline, so the range collapses and DrawSelection draws a
            // cursor at its end instead of a selection.
            first = last;
        }
        DrawSelection(drawn, content, first, last, cursorColor, selectionColor);
    }
    DrawContent(drawn, content, state);
}

namespace
{
// The text-field drawings' area: rect minus padding, cut to the visible rectangle and moved by the
// offsets when the style clips; the clip rectangle follows.
Rectf TextFieldArea(const GUIStyle& style, const Rectf& rect, const Rectf& visible)
{
    // Leaves the clip rectangle changed for the bars that follow; both callers set the visible one
    // again when done.
    SetGUIClipRect(visible);
    Rectf area = Shrink(rect, style.m_Offsets[2]);
    if (style.m_TextClipping != 0)
    {
        area.Intersect(visible);
        area.x += style.m_ContentOffset.x + style.m_ClipOffset.x;
        area.y += style.m_ContentOffset.y + style.m_ClipOffset.y;
        SetGUIClipRect(area);
    }
    return area;
}
} // namespace

void GUIStyle::DrawComposition(const Rectf& rect, const GUIContent& content, const GUIStyleState& state, int first, int last)
{
    GUIGlobalState& gui = GetGUIGlobalState();
    if (!gui.m_Enabled)
        return;
    const Rectf& visible = gui.m_ClipStack.GetVisibleRect();
    const Rectf area = TextFieldArea(*this, rect, visible);
    const ColorRGBAf color = TintGUIColor(TintGUIColor(state.m_TextColor, gui.m_Color), gui.m_ContentColor);
    const float lineHeight = GetLineHeight();
    // A range with last below first collapses to first and is drawn as a bar 1 unit wide.
    last = std::max(first, last);
    const Vector2f p1 = GetCursorPixelPosition(rect, content, first);
    const Vector2f p2 = GetCursorPixelPosition(rect, content, last);
    const float x1 = p1.x - m_ClipOffset.x, y1 = p1.y - m_ClipOffset.y;
    const float x2 = p2.x - m_ClipOffset.x, y2 = p2.y - m_ClipOffset.y;
    // At least 1 unit thick: a line height of 20 gives max(1, 0.6) = 1 and puts the bar 18 below
    // the line's top (19 - 1); 50 gives 1.5.
    const float thickness = std::max(1.0f, 0.03f * lineHeight);
    const float below = 0.95f * lineHeight - thickness;
    float x = x1, top = y1;
    // Each pass underlines one row to the right edge and goes on at the left edge of the next.
    // With rows 16 high, top 0 and y2 32, two such rows are drawn and the last bar belongs to the
    // row at 32. The 0.01 absorbs rounding in the comparison.
    while (top < y2 - 0.01f)
    {
        DrawBar(Rectf(x, top + below, area.GetXMax() + 1.0f - x, thickness), color);
        top += std::ceil(lineHeight);
        x = area.x;
    }
    DrawBar(Rectf(x, top + below, x2 + 1.0f - x, thickness), color);
    SetGUIClipRect(visible);
}

void GUIStyle::DrawSelection(const Rectf& rect, const GUIContent& content, int first, int last,
                             const ColorRGBAf& cursorColor, const ColorRGBAf& selectionColor)
{
    GUIGlobalState& gui = GetGUIGlobalState();
    if (!gui.m_Enabled)
        return;
    const Rectf& visible = gui.m_ClipStack.GetVisibleRect();
    const Rectf area = TextFieldArea(*this, rect, visible);
    const float lineHeight = GetLineHeight();
    if (first == last)
    {
        Vector2f p = GetCursorPixelPosition(rect, content, first);
        p.x -= m_ClipOffset.x;
        p.y -= m_ClipOffset.y;
        // A cursor after the last character at the field's right edge stays 1 unit inside it.
        if (first == content.m_Text.Length() && p.x >= rect.GetXMax())
            p.x -= 1.0f;
        DrawBar(Rectf(p.x, p.y, 1.0f, lineHeight), TintGUIColor(cursorColor, gui.m_Color));
    }
    else
    {
        const ColorRGBAf color = TintGUIColor(selectionColor, gui.m_Color);
        // Taking min and max makes a selection dragged backwards, such as 8 to 3, draw the same as
        // 3 to 8.
        Vector2f p1 = GetCursorPixelPosition(rect, content, std::min(first, last));
        Vector2f p2 = GetCursorPixelPosition(rect, content, std::max(first, last));
        p1 = Vector2f(p1.x - m_ClipOffset.x, p1.y - m_ClipOffset.y);
        p2 = Vector2f(p2.x - m_ClipOffset.x, p2.y - m_ClipOffset.y);
        if (p1.y == p2.y)
            DrawBar(Rectf(p1.x, p1.y, p2.x - p1.x + 1.0f, lineHeight), color);
        else
        {
            DrawBar(Rectf(p1.x, p1.y, area.GetXMax() - p1.x, lineHeight), color);
            DrawBar(Rectf(area.x, p1.y + lineHeight, area.width, p2.y - p1.y - lineHeight), color);
            // A selection that ends at the start of a line needs no bar there; without this test a
            // 1 unit bar would appear.
            if (p2.x != area.x)
                DrawBar(Rectf(area.x, p2.y, p2.x - area.x + 1.0f, lineHeight), color);
        }
    }
    SetGUIClipRect(visible);
}

// Sets no clip rectangle itself, so the one in force applies. A disabled GUI shows no cursor.
void GUIStyle::DrawCursor(const Rectf& rect, const GUIContent& content, int index, const ColorRGBAf& cursorColor)
{
    GUIGlobalState& gui = GetGUIGlobalState();
    if (!gui.m_Enabled)
        return;
    Vector2f p = GetCursorPixelPosition(rect, content, index);
    DrawBar(Rectf(p.x - m_ClipOffset.x, p.y - m_ClipOffset.y, 1.0f, GetLineHeight()), TintGUIColor(cursorColor, gui.m_Color));
}
