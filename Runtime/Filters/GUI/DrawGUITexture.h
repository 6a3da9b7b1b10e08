#pragma once
// Drawing a texture into a screen rectangle with the GUI texture material: one quad, or a nine-slice
// grid whose four borders keep their pixel size while the middle stretches. The GUI textures, the
// software cursor, the immediate-mode GUI and the scripts' Graphics.DrawTexture draw through it.
// The caller has loaded a pixel projection. Main thread only.

#include <cstdint>

#include "Runtime/Math/Color.h"
#include "Runtime/Math/Rect.h"

class Texture;
class Shader;
class TexEnv;
namespace Tarnu
{
class Material;
}
namespace Vorsel
{
struct TexEnvEntry;
}

// The 24-byte vertex of GUI drawing (channel mask kGUIVertexChannels).
struct GUIVertex
{
    float x, y, z;
    ColorRGBA32 color;
    float u, v;
};
static_assert(sizeof(GUIVertex) == 24, "GUI vertices are 24 bytes");
// Position, colour and texture coordinate 0.
constexpr uint32_t kGUIVertexChannels = 13;
// Sixteen vertices in four rows of four, nine cells of two triangles.
constexpr int kNineSliceVertexCount = 16;
constexpr int kNineSliceIndexCount = 54;
extern const uint16_t kQuadIndices[6];
extern const uint16_t kNineSliceIndices[kNineSliceIndexCount];

// The shared material of the built-in shader "Internal-GUITexture.shader", made on first use; null
// when the shader is not in the built-in resources.
Tarnu::Material* GetGUITextureMaterial();
Shader* GetGUITextureShader();
// The GUITexture class clean-up drops it.
void ForgetGUITextureMaterial();

// Points "_MainTex" at the texture. A texture of width x height that the device keeps inside a
// larger power-of-two texture gets the exact-size texture id and a scale that maps 0..1 onto the
// image; any other texture the scale fallbackScale (x, y).
void SetGUITextureScale(Vorsel::TexEnvEntry& entry, Texture& texture, int width, int height, int mipSkip,
                        float fallbackScaleX, float fallbackScaleY);

// Rectangle edges rounded to whole pixels as x0, y0, x1 - x0, y1 - y0.
Rectf SnapGUIRect(const Rectf& rect);

// source is in texture coordinates; the borders in pixels; a null material draws with the shared
// GUI material. A null texture logs "DrawGUITexture: texture is null" and draws nothing.
void DrawGUITexture(const Rectf& screenRect, Texture* texture, const Rectf& source, int leftBorder, int rightBorder,
                    int topBorder, int bottomBorder, ColorRGBA32 color, Tarnu::Material* material);
void DrawGUITextureWhole(const Rectf& screenRect, Texture* texture, ColorRGBA32 color, Tarnu::Material* material);
void DrawGUITextureWithBorders(const Rectf& screenRect, Texture* texture, int leftBorder, int rightBorder,
                               int topBorder, int bottomBorder, ColorRGBA32 color, Tarnu::Material* material);
