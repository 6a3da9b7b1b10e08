/*
 * Draws a GUI style: its background texture, then the image and text of its content, cut to the
 * visible clip rectangle. DrawControl works out hover, active and focus from the mouse and the
 * global GUI state, Draw snaps the rectangle to whole units and picks a style state, and
 * DrawBackground and DrawContent paint it. Content goes through GetTextLayout for the text size
 * and CalcContentRects for the placement. The clip rectangle is shared drawing state: it is set
 * before the textures and text are drawn, and DrawContent puts the visible one back after
 * narrowing it.
 */
#include "Runtime/IMGUI/GUIStyleDrawing.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Camera/ScreenMatrices.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Filters/GUI/DrawGUITexture.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/IMGUI/GUIClipStack.h"
#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/GUIDrawRecording.h"
#include "Runtime/IMGUI/GUIDrawingResources.h"
#include "Runtime/IMGUI/GUIGlobalState.h"
#include "Runtime/IMGUI/TextLayoutCache.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Shaders/Material.h"

namespace
{
// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
float Round(float v) { return std::floor(v + 0.5f); }


// The image's scale in [0, 1] for its position beside, above or instead of the text.
float ImageScale(const Rectf& area, const Vector2f& image, const Vector2f& text, int imagePosition)
{
    float s;
    switch (imagePosition)
    {
        // The text takes its width first and the image gets what is left: area 100 x 20, image 40
        // x 40 and text 70 wide give min(0.5, 0.75) = 0.5.
        case kImageLeft: s = std::min(area.height / image.y, (area.width - text.x) / image.x); break;
        case kImageAbove: s = std::min(area.width / image.x, (area.height - text.y) / image.y); break;
        case kImageOnly: s = std::min(area.height / image.y, area.width / image.x); break;
        default: s = 1.0f; break;
    }
    // Text wider than the area makes the ratio negative; the clamp to 0 then drops the image, and
    // the upper limit of 1 prevents enlargement.
    return std::max(0.0f, std::min(1.0f, s));
}
} // namespace

Vector2f GUIAlignmentFactors(int alignment)
{
    if (alignment < 0 || alignment > 8)
        return Vector2f(0.0f, 0.0f);
    // Codes run row by row from the top left: 5 gives column 2 and row 1, so (1, 0.5), right edge
    // and middle height.
    return Vector2f(float(alignment % 3) * 0.5f, float(alignment / 3) * 0.5f);
}

GUIContentRects CalcContentRects(const Rectf& area, const Vector2f& imageSize, const Vector2f& textSize,
                                 int imagePosition, int alignment, const Vector2f& offset)
{
    Vector2f image = imageSize;
    // A zero width means no image; skipping it avoids a division by zero in the scale.
    if (imageSize.x > 0.0f)
    {
        const float s = ImageScale(area, imageSize, textSize, imagePosition);
        image = Vector2f(Round(imageSize.x * s), Round(imageSize.y * s));
    }
    GUIContentRects rects;
    Vector2f& size = rects.contentSize;
    switch (imagePosition)
    {
        case kImageLeft: size = Vector2f(image.x + textSize.x, std::max(textSize.y, image.y)); break;
        case kImageAbove: size = Vector2f(std::max(textSize.x, image.x), image.y + textSize.y); break;
        case kImageOnly: size = image; break;
        default: size = textSize; break;
    }
    const Vector2f factors = GUIAlignmentFactors(alignment);
    // The spare space is shared out by the factor: content 40 wide in 100 at 0.5 starts 30 in.
    // Content larger than the area has negative spare space and sticks out on both sides when
    // centred.
    const float x = Round(area.x + (area.width - size.x) * factors.x + offset.x);
    const float y = Round(area.y + (area.height - size.y) * factors.y + offset.y);
    switch (imagePosition)
    {
        case kImageLeft:
            rects.image = Rectf(x, y + (size.y - image.y) * 0.5f, image.x, image.y);
            // The text starts one unit after the image; contentSize does not count this gap.
            rects.text = Rectf(image.x > 0.0f ? x + image.x + 1.0f : x, y + (size.y - textSize.y) * 0.5f, textSize.x, textSize.y);
            break;
        case kImageAbove:
        case kImageOnly:
            rects.image = Rectf(Round(x + (size.x - image.x) * 0.5f), y, image.x, image.y);
            if (imagePosition == kImageAbove)
                rects.text = Rectf(Round(x + (size.x - textSize.x) * 0.5f), y + image.y, textSize.x, textSize.y);
            break;
        default:
            rects.text = Rectf(x, y, textSize.x, textSize.y);
            break;
    }
    rects.hasImage = imagePosition != kTextOnly && rects.image.width > 0.0f;
    rects.hasText = imagePosition != kImageOnly && rects.text.width > 0.0f;
    return rects;
}

Texture* GetGUIContentImage(const GUIContent& content)
{
    Object* object = content.m_Image != 0 ? FindObjectWithInstanceID(content.m_Image) : nullptr;
    return object != nullptr && ClassRegistry::IsDerivedFrom(object->GetClassID(), ClassID_Texture) ? static_cast<Texture*>(object) : nullptr;
}

Vector2f GetGUITextureSize(const Texture* texture)
{
    return texture != nullptr ? Vector2f(float(texture->GetImageWidth()), float(texture->GetImageHeight())) : Vector2f(0.0f, 0.0f);
}

CachedTextLayout* GetGUITextLayout(const Rectf& area, const GUIContent& content, Font* font, int alignment,
                                   bool wordWrap, bool richText, int fontSize, int fontStyle, int imagePosition)
{
    float wrapWidth = 0.0f;
    if (wordWrap)
    {
        if (imagePosition == kImageOnly)
            return nullptr;
        wrapWidth = area.width;
        const Texture* image = GetGUIContentImage(content);
        if (imagePosition == kImageLeft && image != nullptr)
        {
            const Vector2f size = GetGUITextureSize(image);
            if (size.x > 0.0f && size.y > 0.0f)
            {
                // The text size is not known yet, so the image is scaled by the area alone, unlike
                // in CalcContentRects: a 40 x 40 image in 200 x 20 shrinks by 0.5 and leaves 180
                // for the text.
                const float s = std::max(0.0f, std::min(1.0f, std::min(area.height / size.y, area.width / size.x)));
                wrapWidth -= Round(size.x * s);
            }
        }
    }
    return &GetTextLayoutCache().GetLayout(content.m_Text, font, alignment, 3, wrapWidth, 16.0f, 1.0f, richText, true,
                                           fontSize, fontStyle);
}

void DrawGUIText(const GUIStyle& style, const Rectf& rect, CachedTextLayout& layout, const ColorRGBAf& color)
{
    Tarnu::Material* material = GetGUIClipTextMaterial();
    if (material == nullptr || !HasCurrentGfxDevice())
        return;
    const FastPropertyName colorName("_Color");
    const FastPropertyName mainTexName("_MainTex");
    Texture* texture = nullptr;
    // The font's own texture wins; the main texture of its default material is the fallback. With
    // neither, null is set, which also replaces the texture of the previous text.
    if (Font* font = style.GetCurrentFont())
    {
        texture = dynamic_cast<Texture*>(font->m_Texture.Resolve());
        if (texture == nullptr)
            if (Tarnu::Material* fontMaterial = dynamic_cast<Tarnu::Material*>(font->m_DefaultMaterial.Resolve()))
                texture = fontMaterial->GetTextureProperty(mainTexName);
    }
    material->SetColorProperty(colorName, color);
    material->SetTextureProperty(mainTexName, texture);

    GfxDevice& device = CurrentGfxDevice();
    // Both matrices are restored below, since the text replaces them for its own drawing. The
    // position goes into the view matrix, so one cached layout can be drawn at different places
    // unchanged.
    const Matrix4x4f savedView = device.ReadViewMatrix();
    const Matrix4x4f savedWorld = device.ReadWorldMatrix();
    const Vector2f offset = layout.GetTextOffset(rect);
    Matrix4x4f view;
    view.SetPosition(Vector3f(offset.x, offset.y, 0.0f));
    device.LoadViewMatrix(view);
    device.LoadWorldMatrix(Matrix4x4f());
    for (int pass = 0, count = material->ActivePassCount(); pass < count; ++pass)
        if (const VertexChannelBindings* channels = material->ApplyPass(pass))
            layout.Draw(*channels);
    device.LoadWorldMatrix(savedWorld);
    device.LoadViewMatrix(savedView);
}

// Picks the state to draw; hover, active and focused states without a live background object
// cannot win, whatever their text colour. Later tests override earlier ones, so active beats
// focused and focused beats hover. The last fallback is the normal state at index 0, returned even
// without a background.
const GUIStyleState& GUIStyle::GetStyleState(bool hover, bool active, bool on, bool keyboardFocus) const
{
    const bool enabled = GetGUIGlobalState().m_Enabled;
    auto hasBackground = [](const GUIStyleState* state) {
        return state != nullptr && state->m_Background != 0 && FindObjectWithInstanceID(state->m_Background) != nullptr;
    };
    // States in record order: normal, hover, active, focused, then the "on" four.
    const int onShift = on ? 4 : 0;
    const GUIStyleState* hoverState = &m_States[1 + onShift];
    const GUIStyleState* candidate = nullptr;
    if (hover && hasBackground(hoverState))
        candidate = hoverState;
    // A focused control without a focused background borrows the hover look, even when the mouse
    // is elsewhere.
    if (keyboardFocus)
    {
        const GUIStyleState* focused = &m_States[3 + onShift];
        if (hasBackground(focused))
            candidate = focused;
        else if (hasBackground(hoverState))
            candidate = hoverState;
    }
    if (hover && active && hasBackground(&m_States[2 + onShift]))
        candidate = &m_States[2 + onShift];

    const GUIStyleState* result;
    if (!on)
        result = enabled ? candidate : &m_States[0];
    else
    {
        const GUIStyleState* onCandidate = enabled ? candidate : &m_States[0];
        // An "on" control falls back in two steps: to index 4, the plain "on" state, and below to
        // index 0 if that has no background. A disabled one goes straight to index 4.
        result = hasBackground(onCandidate) && enabled ? onCandidate : &m_States[4];
    }
    return hasBackground(result) ? *result : m_States[0];
}

void GUIStyle::DrawControl(const Rectf& rect, const GUIContent& content, int controlID, bool on)
{
    GUIGlobalState& gui = GetGUIGlobalState();
    const Vector2f& mouse = gui.GetCurrentEvent().mousePosition;
    const bool mouseOver = rect.Contains(mouse.x, mouse.y);
    const int hotControl = gui.m_HotControlState.hotControl;
    bool hover = false;
    if (mouseOver && gui.m_ClipStack.IsMouseInsideClip())
    {
        // Set even when another control is hot, while hover is not: with hot control 7, control 3
        // gets no hover until the hot control is 0 again.
        gui.m_MouseUsed = true;
        hover = hotControl == controlID || hotControl == 0;
    }
    const bool keyboardFocus = controlID == gui.m_KeyboardControl && gui.m_Enabled && gui.m_KeyboardFocusAllowed;
    const bool active = controlID == hotControl && mouseOver && gui.m_Enabled;
    Draw(rect, content, hover, active, on, keyboardFocus);
    if (content.m_Tooltip.Length() > 0)
    {
        if ((mouseOver && gui.m_ClipStack.IsMouseInsideClip()) || active || controlID == hotControl)
            gui.SetMouseTooltip(content.m_Tooltip);
        if (keyboardFocus)
            gui.SetKeyboardTooltip(content.m_Tooltip);
    }
}

void GUIStyle::Draw(const Rectf& rect, const GUIContent& content, bool hover, bool active, bool on, bool keyboardFocus)
{
    // Recorded before the visibility test, so a draw that is skipped below is recorded as well,
    // with the unrounded rectangle.
    RecordGUIStyleDraw(*this, rect, content, hover, active, on, keyboardFocus);
    TextLayoutUseScope inUse;
    const float width = m_FixedWidth != 0.0f ? m_FixedWidth : rect.width;
    const float height = m_FixedHeight != 0.0f ? m_FixedHeight : rect.height;
    // Edges are rounded, not sizes, so neighbours that share an edge leave no gap: x 10.4 and
    // width 20.3 give 10 to 31, and a control starting at 30.7 starts at 31 too.
    const float x0 = Round(rect.x), y0 = Round(rect.y);
    const float x1 = Round(rect.x + width), y1 = Round(rect.y + height);
    const Rectf drawn(x0, y0, x1 - x0, y1 - y0);
    GUIGlobalState& gui = GetGUIGlobalState();
    const Rectf& visible = gui.m_ClipStack.GetVisibleRect();
    // Only rectangles wholly above or below the visible one are skipped here; the horizontal
    // direction is left to clipping.
    if (y1 < visible.y || y0 > visible.y + visible.height)
        return;
    hover = hover && gui.m_HotControlState.hoverAllowed;
    const GUIStyleState& state = GetStyleState(hover, active, on, keyboardFocus);
    DrawBackground(drawn, state);
    DrawContent(drawn, content, state);
}

void GUIStyle::DrawBackground(const Rectf& rect, const GUIStyleState& state)
{
    GUIGlobalState& gui = GetGUIGlobalState();
    SetGUIClipRect(gui.m_ClipStack.GetVisibleRect());
    Object* object = state.m_Background != 0 ? FindObjectWithInstanceID(state.m_Background) : nullptr;
    Texture* background = object != nullptr && ClassRegistry::IsDerivedFrom(object->GetClassID(), ClassID_Texture)
                              ? static_cast<Texture*>(object) : nullptr;
    if (background == nullptr)
        return;
    ColorRGBAf color = TintGUIColor(gui.m_Color, gui.m_BackgroundColor);
    if (!gui.m_Enabled)
        color.a *= 0.5f;
    // Overflow widens the drawn texture beyond the control without changing its layout: 100 wide
    // with 2 left and 3 right is drawn 105 wide, starting 2 earlier.
    const RectOffset& overflow = m_Offsets[3];
    const RectOffset& border = m_Offsets[0];
    const Rectf grown(rect.x - overflow.left, rect.y - overflow.top, rect.width + overflow.left + overflow.right,
                      rect.height + overflow.top + overflow.bottom);
    DrawGUITextureClipped(grown, *background, float(border.left), float(border.right), float(border.top),
                          float(border.bottom), color);
}

void GUIStyle::DrawContent(const Rectf& rect, const GUIContent& content, const GUIStyleState& state)
{
    GUIGlobalState& gui = GetGUIGlobalState();
    const Rectf& visible = gui.m_ClipStack.GetVisibleRect();
    CachedTextLayout* layout = nullptr;
    Vector2f textSize(0.0f, 0.0f);
    if (m_ImagePosition != kImageOnly && content.m_Text.Length() > 0)
        if ((layout = GetTextLayout(rect, content)) != nullptr)
            textSize = Vector2f(layout->GetBounds().width, layout->GetBounds().height);
    Texture* image = m_ImagePosition != kTextOnly ? GetGUIContentImage(content) : nullptr;
    const RectOffset& padding = m_Offsets[2];
    const Rectf area(rect.x + padding.left, rect.y + padding.top, rect.width - padding.left - padding.right,
                     rect.height - padding.top - padding.bottom);
    const GUIContentRects rects = CalcContentRects(area, GetGUITextureSize(image), textSize, m_ImagePosition,
                                                   m_Alignment, m_ContentOffset);

    ColorRGBAf imageColor = TintGUIColor(gui.m_Color, gui.m_ContentColor);
    // The text colour includes the image tint, so the halving must come after this product:
    // disabled text of full alpha gets 0.5 and not 0.25.
    ColorRGBAf textColor = TintGUIColor(state.m_TextColor, imageColor);
    if (!gui.m_Enabled)
    {
        imageColor.a *= 0.5f;
        textColor.a *= 0.5f;
    }
    const bool clips = m_TextClipping != 0 && (rects.contentSize.x > area.width || rects.contentSize.y > area.height);
    if (clips)
    {
        Rectf clip(area.x + m_ContentOffset.x + m_ClipOffset.x, area.y + m_ContentOffset.y + m_ClipOffset.y, area.width,
                   area.height);
        clip.Intersect(visible);
        // The clip rectangle is not narrowed yet, so this return has nothing to restore.
        if (clip.width == 0.0f || clip.height == 0.0f)
            return;
        SetGUIClipRect(clip);
    }
    else
        SetGUIClipRect(visible);
    if (rects.hasText && layout != nullptr)
        DrawGUIText(*this, rects.text, *layout, textColor);
    if (rects.hasImage && image != nullptr)
        DrawGUITextureClipped(rects.image, *image, 0.0f, 0.0f, 0.0f, 0.0f, imageColor);
    if (clips)
        SetGUIClipRect(visible);
}

// The clip rectangle is not a parameter: the one last set through SetGUIClipRect applies, so
// callers set it first.
void DrawGUITextureClipped(const Rectf& rect, Texture& texture, float left, float right, float top, float bottom,
                           const ColorRGBAf& color)
{
    DrawGUITexture(rect, &texture, Rectf(0.0f, 0.0f, 1.0f, 1.0f), int(left), int(right), int(top), int(bottom),
                   ColorRGBA32(color), GetGUIBlendMaterial());
}
