#pragma once
// Blit: the full-screen copy through a material that image filters and other engine code use. The
// source goes to the material's "_MainTex"; the quad covers the unit square under an orthographic
// projection, flipped when the source's texel height is negative. Main thread only.

class RenderTexture;
class Texture;
namespace Tarnu
{
class Material;
}

// Pass -1 draws every active pass in order; an invalid pass logs "Invalid pass number for
// Graphics.Blit" and draws nothing. The device's matrices are restored either way.
void Blit(Texture* source, RenderTexture* destination, Tarnu::Material* material, int pass, bool setTarget);
// Blit with the "Hidden/BlitCopy" material (made on first use, hide flags 13), all passes.
void BlitCopy(RenderTexture* source, RenderTexture* destination);
// The same material over the current render target, which stays bound.
void BlitWithBuiltinCopy(Texture* source);
// Immediate-mode quad at z = 0.1 with colour (1, 1, 1, 1) over the unit square.
void DrawFullScreenQuad(bool flipped);
// Binds the destination; inside an image filter, the chain's destination of the source's size
// keeps the source's depth surface, so that a filter may depth-test against the scene.
void SetBlitTarget(RenderTexture* destination, int bindingOption);

// The chain of the running image-filter stage, for SetBlitTarget.
void SetImageFilterChain(RenderTexture* source, RenderTexture* destination);
// Set while a filter's function runs.
void SetInsideImageFilter(bool inside);
