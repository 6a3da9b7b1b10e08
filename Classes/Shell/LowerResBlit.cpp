/*
 * Draws a texture over the whole bound framebuffer through the engine's built-in copy.
 * DrawLowerResBlit points one shared wrapper texture at the given GL name, then
 * FillFramebufferWithTexture widens the window rectangle and viewport to the system size, clears,
 * blits and puts the saved rectangle back.
 */
#include "Classes/Shell/LowerResBlit.h"

#include "Classes/Shell/LowerResBlitTexture.h"
#include "Runtime/Camera/Blit.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/ScreenMatrices.h"
#include "Runtime/GfxDevice/GfxDevice.h"

namespace
{
// Kept as an instance ID and resolved on each use, so BlitTexture makes a new wrapper when the old
// one no longer resolves.
int gBlitTextureID = 0;

LowerResBlitTexture& BlitTexture()
{
    LowerResBlitTexture* texture = PPtr<LowerResBlitTexture>(gBlitTextureID).Resolve();
    if (texture == nullptr)
    {
        texture = LowerResBlitTexture::Create();
        gBlitTextureID = texture->GetInstanceID();
    }
    return *texture;
}

void ApplyWindowRect(RenderManager& manager, const Rectf& rect)
{
    manager.SetWindowRect(rect);
    RectInt viewport = RoundRectToInt(rect);
    CurrentGfxDevice().ApplyViewport(viewport.x, viewport.y, viewport.width, viewport.height);
}
}

void FillFramebufferWithTexture(Texture& source, unsigned systemW, unsigned systemH)
{
    if (!HasCurrentGfxDevice())
        return;
    GfxDevice& device = CurrentGfxDevice();
    RenderManager& manager = GetRenderManager();
    const Rectf saved = manager.GetWindowRect();
    ApplyWindowRect(manager, Rectf(0.0f, 0.0f, static_cast<float>(systemW), static_cast<float>(systemH)));
    device.ClearTargets(kGfxClearColor, ColorRGBAf(0.0f, 0.0f, 0.0f, 0.0f), 1.0f, 0);
    // With depth test and writes off, the copy covers every pixel whatever the depth buffer holds.
    GfxDepthDesc noDepthTest;
    noDepthTest.depthWrite = 0;
    noDepthTest.depthFunc = kFuncDisabled;
    device.ApplyDepthState(device.CreateDepthStateObject(noDepthTest));
    BlitWithBuiltinCopy(&source);
    ApplyWindowRect(manager, saved);
}

void DrawLowerResBlit(unsigned texture, unsigned targetW, unsigned targetH, unsigned systemW, unsigned systemH)
{
    if (!HasCurrentGfxDevice())
        return;
    LowerResBlitTexture& blitTexture = BlitTexture();
    blitTexture.SetTexture(texture, static_cast<int>(targetW), static_cast<int>(targetH));
    FillFramebufferWithTexture(blitTexture, systemW, systemH);
}
