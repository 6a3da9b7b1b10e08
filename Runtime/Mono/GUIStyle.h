#pragma once
// The native style record behind TarnuEngine.GUIStyle (owned by the managed style), with its
// state and offset records and the serialized layout that script fields of style type use:
// name, the eight states, the four offsets, the font, then the text and size settings. The
// record's members are in memory order; the serialized order is the one of TransferWrite.

#include <cstdint>

#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Serialize/TransferOptions.h"
#include "Runtime/Utilities/EngineString.h"

class CachedTextLayout;
class Font;
class ReadStreamTransfer;
class Texture;
struct GUIContent;
struct Rectf;
class ReferenceRemapTransfer;
class TypeTreeBuildTransfer;
class WriteStreamTransfer;

// Left, right, top and bottom margins; the record behind TarnuEngine.RectOffset.
struct RectOffset
{
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;

    static constexpr bool kSerializeAsPlainData = true;
    static const char* GetTypeString() { return "RectOffset"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(left, "m_Left");
        transfer.Transfer(right, "m_Right");
        transfer.Transfer(top, "m_Top");
        transfer.Transfer(bottom, "m_Bottom");
    }
};

// One interaction state: a background texture (instance id, 0 for none) and the text colour.
struct GUIStyleState
{
    int32_t m_Background = 0;
    ColorRGBAf m_TextColor = ColorRGBAf(0.0f, 0.0f, 0.0f, 1.0f);
};

class GUIStyle
{
public:
    static constexpr int kStateCount = 8;
    static constexpr int kOffsetCount = 4;
    // Every reference of a style: the eight backgrounds, then the font.
    static constexpr int kReferenceCount = kStateCount + 1;

    // Empty name, states without background and with black text, zero offsets and sizes, rich
    // text and stretch width on.
    GUIStyle() = default;

    static const char* GetTypeString() { return "GUIStyle"; }
    void TransferWrite(WriteStreamTransfer& transfer);
    void TransferRead(ReadStreamTransfer& transfer);
    void TransferTypeTree(TypeTreeBuildTransfer& transfer);
    // The nine references in layout order, under metaFlags when given; stored back when the
    // remap writes back.
    void TransferRemap(ReferenceRemapTransfer& transfer, TransferMetaFlags metaFlags);
    // Copies every member, the name included; flags become 0 or 1.
    static void Assign(GUIStyle& destination, const GUIStyle& source);
    // The four switches (word wrap, rich text, stretch width and height) as 0 or 1.
    void NormalizeSwitches();

    // ---- Drawing in the current GUI state (Runtime/IMGUI/GUIStyleDrawing.cpp) ----
    // The state whose background and text colour show; a state without background never does.
    const GUIStyleState& GetStyleState(bool hover, bool active, bool on, bool keyboardFocus) const;
    void Draw(const Rectf& rect, const GUIContent& content, bool hover, bool active, bool on, bool keyboardFocus);
    // Hover, active and focus follow from the control id, the mouse and the hot and keyboard
    // controls; the content's tooltip becomes the mouse or keyboard tooltip.
    void DrawControl(const Rectf& rect, const GUIContent& content, int controlID, bool on);
    void DrawBackground(const Rectf& rect, const GUIStyleState& state);
    void DrawContent(const Rectf& rect, const GUIContent& content, const GUIStyleState& state);

    // ---- Measuring and text fields (Runtime/IMGUI/GUIStyleMeasuring.cpp) ----
    // m_Font when it resolves, else the default GUI font, else the built-in one; may be null.
    Font* GetCurrentFont() const;
    // The content's text laid out in rect minus the padding; null without text or font.
    CachedTextLayout* GetTextLayout(const Rectf& rect, const GUIContent& content) const;
    float GetLineHeight() const;
    Vector2f CalcSize(const GUIContent& content) const;
    float CalcHeight(const GUIContent& content, float width) const;
    void CalcMinMaxWidth(const GUIContent& content, float& minWidth, float& maxWidth) const;
    Vector2f GetCursorPixelPosition(const Rectf& rect, const GUIContent& content, int index) const;
    int GetCursorStringIndex(const Rectf& rect, const GUIContent& content, const Vector2f& point) const;
    void DrawWithTextSelection(const Rectf& rect, const GUIContent& content, bool hover, bool active, bool on,
                               bool keyboardFocus, bool drawAsComposition, int first, int last,
                               const ColorRGBAf& cursorColor, const ColorRGBAf& selectionColor);
    void DrawCursor(const Rectf& rect, const GUIContent& content, int index, const ColorRGBAf& cursorColor);

    EngineString m_Name;
    GUIStyleState m_States[kStateCount]; // normal, hover, active, focused, then the four "on" states
    RectOffset m_Offsets[kOffsetCount];  // border, margin, padding, overflow
    int32_t m_Font = 0;
    int32_t m_Alignment = 0;
    uint8_t m_WordWrap = 0;
    uint8_t m_RichText = 1;
    int32_t m_TextClipping = 0;
    int32_t m_ImagePosition = 0;
    Vector2f m_ContentOffset = Vector2f(0.0f, 0.0f);
    Vector2f m_ClipOffset = Vector2f(0.0f, 0.0f); // not serialized
    float m_FixedWidth = 0.0f;
    float m_FixedHeight = 0.0f;
    int32_t m_FontSize = 0;
    int32_t m_FontStyle = 0;
    uint8_t m_StretchWidth = 1;
    uint8_t m_StretchHeight = 0;

private:
    void DrawComposition(const Rectf& rect, const GUIContent& content, const GUIStyleState& state, int first, int last);
    void DrawSelection(const Rectf& rect, const GUIContent& content, int first, int last,
                       const ColorRGBAf& cursorColor, const ColorRGBAf& selectionColor);
    template<class TransferFunction> void TransferLayout(TransferFunction& transfer);
};
