#pragma once
// The steps of GUI style drawing that are not the style's own: placing image and text in a
// content area, drawing a texture or a text layout cut by the GUI clip texture, and the text
// layout of a style's content. Main thread only.

#include "Runtime/Math/Color.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector2.h"

class CachedTextLayout;
class Font;
class GUIStyle;
class Texture;
struct GUIContent;

enum GUIImagePosition
{
    kImageLeft = 0,
    kImageAbove = 1,
    kImageOnly = 2,
    kTextOnly = 3
};

struct GUIContentRects
{
    Rectf image;
    Rectf text;
    bool hasImage = false; // a rectangle exists only with a width above 0
    bool hasText = false;
    Vector2f contentSize;
};

// Scales the image to fit (never up), sizes the content and places both by the alignment.
GUIContentRects CalcContentRects(const Rectf& area, const Vector2f& imageSize, const Vector2f& textSize,
                                 int imagePosition, int alignment, const Vector2f& contentOffset);
// The horizontal and vertical placement factors of an alignment code 0-8; (0, 0) for others.
Vector2f GUIAlignmentFactors(int alignment);

// Component-wise product: GUI colours tint each other.
inline ColorRGBAf TintGUIColor(const ColorRGBAf& a, const ColorRGBAf& b) { return ColorRGBAf(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a); }

// The texture (whole) into rect with borders cut to whole numbers, the colour and the blend material.
void DrawGUITextureClipped(const Rectf& rect, Texture& texture, float left, float right, float top, float bottom,
                           const ColorRGBAf& color);
// The layout at its anchor point in rect, in the clip-text material with the style's font texture.
void DrawGUIText(const GUIStyle& style, const Rectf& rect, CachedTextLayout& layout, const ColorRGBAf& color);

// The content's text laid out for a style's area; null with word wrap and image position 2.
CachedTextLayout* GetGUITextLayout(const Rectf& area, const GUIContent& content, Font* font, int alignment,
                                   bool wordWrap, bool richText, int fontSize, int fontStyle, int imagePosition);

// The texture of that instance id, loaded when it is persistent and not yet in memory (a skin's
// backgrounds); null for 0 or an object that is no texture.
Texture* ResolveGUITexture(int instanceID);
// The texture of the content's image (instance id), null when none.
Texture* GetGUIContentImage(const GUIContent& content);
// A texture's data size; (0, 0) without texture.
Vector2f GetGUITextureSize(const Texture* texture);
