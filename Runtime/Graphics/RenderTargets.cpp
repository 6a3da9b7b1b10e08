// The render-target switch every pass uses: a render texture's surfaces or the back buffer, with
// the viewport and the projection flip that go with them.

#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Misc/PlayerRegistries.h"

namespace
{
RenderTargetHooks gEmptyHooks;
// Never null, so GetRenderTargetHooks can dereference it unchecked; SetRenderTargetHooks keeps
// that true by swapping null for the empty hooks.
RenderTargetHooks* gHooks = &gEmptyHooks;
}

void SetRenderTargetHooks(RenderTargetHooks* hooks)
{
    gHooks = hooks != nullptr ? hooks : &gEmptyHooks;
}

RenderTargetHooks& GetRenderTargetHooks()
{
    return *gHooks;
}

bool ActivateRenderTexture(RenderTexture* texture, int mipLevel, int flags)
{
    // A null target leaves both handles invalid and the size 0; the size then goes unread, because
    // the back buffer takes its viewport from the hooks.
    RenderTexture* target = RenderTexture::SurfacesOrCreate(texture);
    RenderSurfaceHandle color = target != nullptr ? target->GetColorSurfaceHandle() : RenderSurfaceHandle();
    RenderSurfaceHandle depth = target != nullptr ? target->GetDepthSurfaceHandle() : RenderSurfaceHandle();
    return ApplyRenderTargets(1, &color, depth, target, target != nullptr ? target->GetWidth() : 0,
                              target != nullptr ? target->GetHeight() : 0, mipLevel, flags);
}

bool ApplyRenderTargets(int count, const RenderSurfaceHandle* colors, RenderSurfaceHandle depth,
                        RenderTexture* texture, int width, int height, int mipLevel, int flags)
{
    if (!HasCurrentGfxDevice())
        return false;
    GfxDevice& device = CurrentGfxDevice();
    RenderSurfaceHandle none[1];
    if (!RenderTexturesAvailable())
    {
        // Without render-texture support the request becomes a back-buffer bind, whatever surfaces
        // the caller passed.
        colors = none;
        count = 1;
        depth = RenderSurfaceHandle();
        texture = nullptr;
    }
    RenderSurfaceHandle previousColor = device.ActiveColorSurface(0);
    RenderSurfaceHandle previousDepth = device.ActiveDepthSurface();
    // Bits 1 and 2 of flags move down to bits 0 and 1, and bit 3 stays in place. Bit 0 is not
    // passed on, as it is read below: flags 13 gives (6 & 3) | 8 = 10.
    device.BindRenderTargetsWithFlags(count, colors, depth, mipLevel, ((uint32_t(flags) >> 1) & 3) | (uint32_t(flags) & 8));
    // Compared with the handles read before the bind. A back-buffer bind has an invalid colour
    // handle and so never stops here: its viewport is set again even when nothing else changed.
    if (colors[0].IsValid() && colors[0] == previousColor && depth == previousDepth)
        return false;
    device.SetActiveRenderTexture(texture);

    bool offscreen = colors[0].IsValid() || depth.IsValid();
    bool flip = false;
    // Bit 0 keeps the current viewport; only the projection flip is worked out.
    if (flags & 1)
        flip = offscreen && !device.RenderTargetsUpright();
    else if (offscreen)
    {
        device.ApplyViewport(0, 0, width, height);
        flip = !device.RenderTargetsUpright();
    }
    else
    {
        // Both GL back ends address the screen upright: the camera's viewport applies as it is.
        int viewport[4];
        if (GetRenderTargetHooks().GetCurrentPixelViewport(viewport))
            device.ApplyViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    }
    device.SetOffscreenProjectionFlip(flip);
    return true;
}

RenderTexture* ActiveRenderTexture()
{
    return HasCurrentGfxDevice() ? CurrentGfxDevice().GetActiveRenderTexture() : nullptr;
}

void ApplySRGBWriteForTarget(RenderTexture* texture)
{
    if (!HasCurrentGfxDevice())
        return;
    bool linear = ActiveColorSpace() == 1;
    // The back buffer follows the colour space alone, while a texture must also have its own sRGB
    // flag set.
    CurrentGfxDevice().SetSRGBWriteEnabled(texture == nullptr ? linear : linear && texture->GetSRGB());
}

void SetGlobalTextureProperty(RenderTexture* texture, int propertyID)
{
    if (Vorsel::PropertySheet* sheet = GlobalPropertySheet())
        sheet->SetTextureValue(FastPropertyName(propertyID), texture);
}
