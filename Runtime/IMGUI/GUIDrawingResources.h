#pragma once
// What all GUI drawing shares: the 16 x 16 alpha clip texture (opaque but for a one-texel
// transparent border) whose texture matrix is built from the current GUI clip rectangle, so that
// drawing is masked at the clip area's edges without extra geometry; the three GUI materials; and
// the GUI projection that the clip stack loads on repaint. Created on first use, kept for the
// life of the process. Main thread only.

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Rect.h"

class Texture2D;
namespace Tarnu { class Material; }

// Creates the clip texture once and publishes it as "_GUIClipTexture" with the texture matrix
// "_GUIClipTextureMatrix".
void InitializeGUIClipTexture();
Texture2D* GetGUIClipTexture();
// The clip texture's pixels: 255 inside, 0 in the outermost row and column on each side.
void GUIClipTexturePixel(Texture2D& texture, unsigned char* pixel, int x, int y, int width, int height);

// Remembers the rectangle and loads the clip texture matrix that maps it into the opaque texels.
void SetGUIClipRect(const Rectf& rect);
const Rectf& GetGUIClipRect();
// Rows (sx, 0, 0, 1/16 - sx x), (0, sy, 0, 1/16 - sy y), (0, 0, 0, 1), (0, 0, 0, 1) with
// s = 0.875 / size (infinite for an empty size).
Matrix4x4f MakeGUIClipTextureMatrix(const Rectf& rect);

// The materials of "Internal-GUITextureClip.shader", "Internal-GUITextureBlit.shader" and
// "Internal-GUITextureClipText.shader"; null when the shader is not among the default resources.
Tarnu::Material* GetGUIBlendMaterial();
Tarnu::Material* GetGUIBlitMaterial();
Tarnu::Material* GetGUIClipTextMaterial();

// The orthographic projection of left..right, top..bottom times m, with the device's half-texel
// adjustment, becomes the projection; the view becomes identity.
void LoadGUIProjection(float left, float right, float bottom, float top, const Matrix4x4f& m);
