/*
 * Draws a source texture over a whole render target through a material, as one quad in unit-square
 * coordinates. Blit binds the target if asked, gives the source to the material, loads the
 * matrices and draws the quad once for each pass it applies. The copy variants do the same with a
 * shared material. The image filter state only affects how SetBlitTarget binds, so it must be set
 * before the blit it is meant for.
 */
#include "Runtime/Camera/Blit.h"

#include "Runtime/Camera/ScreenMatrices.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Utilities/Log.h"

using Tarnu::Material;

namespace
{
bool gInsideImageFilter = false;
RenderTexture* gChainSource = nullptr;
RenderTexture* gChainDestination = nullptr;
// An id rather than a pointer: once the material is destroyed the id no longer resolves to it, and
// a new one is made.
int gBlitCopyMaterialID = 0;

// Made on first use; a material whose shader went away (unloaded shaders) looks it up again.
Material* BlitCopyMaterial()
{
    Material* material = PPtr<Material>(gBlitCopyMaterialID).Resolve();
    if (material != nullptr && material->GetShader() != nullptr)
        return material;
    ScriptMapper* mapper = GetScriptMapper();
    Shader* shader = mapper != nullptr ? mapper->FindShader("Hidden/BlitCopy") : nullptr;
    if (material != nullptr)
    {
        // The shader may still be null here, and the next call then looks it up again.
        material->SetShader(shader);
        return material;
    }
    material = Material::NewForShader(shader, kHideAndDontSaveFlags);
    gBlitCopyMaterialID = material != nullptr ? material->GetInstanceID() : 0;
    return material;
}

bool SameSize(const RenderTexture& a, const RenderTexture& b)
{
    return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight();
}
}

void SetImageFilterChain(RenderTexture* source, RenderTexture* destination)
{
    gChainSource = source;
    gChainDestination = destination;
}

void SetInsideImageFilter(bool inside) { gInsideImageFilter = inside; }

void SetBlitTarget(RenderTexture* destination, int bindingOption)
{
    // The chain's destination borrows the source's depth surface, so later drawing can use the
    // depth already there. Color and depth are bound together, hence the size test.
    if (gInsideImageFilter && destination != nullptr && destination == gChainDestination && gChainSource != nullptr &&
        SameSize(*destination, *gChainSource))
    {
        // The surfaces must exist before the color handle is read.
        RenderTexture::SurfacesOrCreate(destination);
        RenderSurfaceHandle color = destination->GetColorSurfaceHandle();
        ApplyRenderTargets(1, &color, gChainSource->GetDepthSurfaceHandle(), destination, destination->GetWidth(),
                           destination->GetHeight(), 0, bindingOption);
    }
    else
        ActivateRenderTexture(destination, 0, bindingOption);
    ApplySRGBWriteForTarget(destination);
}

void DrawFullScreenQuad(bool flipped)
{
    GfxDevice& device = CurrentGfxDevice();
    const float bottom = flipped ? 1.0f : 0.0f;
    const float top = flipped ? 0.0f : 1.0f;
    device.ImmBegin(kPrimitiveQuads);
    device.ImmColor(1.0f, 1.0f, 1.0f, 1.0f);
    // Each coordinate is set before its vertex, as the vertex call takes the current values.
    device.ImmTexCoordAllUnits(0.0f, bottom, 0.0f);
    device.ImmVertex(0.0f, 0.0f, 0.1f);
    device.ImmTexCoordAllUnits(0.0f, top, 0.0f);
    device.ImmVertex(0.0f, 1.0f, 0.1f);
    device.ImmTexCoordAllUnits(1.0f, top, 0.0f);
    device.ImmVertex(1.0f, 1.0f, 0.1f);
    device.ImmTexCoordAllUnits(1.0f, bottom, 0.0f);
    device.ImmVertex(1.0f, 0.0f, 0.1f);
    device.ImmEnd();
}

void Blit(Texture* source, RenderTexture* destination, Material* material, int pass, bool setTarget)
{
    if (!HasCurrentGfxDevice() || material == nullptr)
        return;
    if (setTarget)
        SetBlitTarget(destination, 0);
    bool flipped = false;
    if (source != nullptr)
    {
        static const FastPropertyName kMainTex("_MainTex");
        if (material->HasProperty(kMainTex))
            material->SetTextureProperty(kMainTex, source);
        // A negative texel height marks a source stored upside down, so the quad's vertical
        // coordinates are swapped.
        flipped = source->GetTexelSize().y < 0.0f;
    }
    SavedDeviceMatrices saved;
    LoadOrthoUnitMatrix(-1.0f, 100.0f, false);
    // The quad is in unit-square coordinates whatever object was drawn last.
    Matrix4x4f identity;
    CurrentGfxDevice().LoadWorldMatrix(identity.MakeIdentity());
    const int passCount = material->ActivePassCount();
    // -1 draws the passes in order. With three passes, 0 to 2 draw a single one, while 3 or -2
    // only logs the error, after the target has already been bound.
    if (pass == -1)
    {
        for (int i = 0; i < passCount; ++i)
        {
            material->ApplyPass(i);
            DrawFullScreenQuad(flipped);
        }
    }
    else if (pass >= 0 && pass < passCount)
    {
        material->ApplyPass(pass);
        DrawFullScreenQuad(flipped);
    }
    else
        LogErrorString("Invalid pass number for Graphics.Blit");
}

void BlitCopy(RenderTexture* source, RenderTexture* destination)
{
    Blit(source, destination, BlitCopyMaterial(), -1, true);
}

void BlitWithBuiltinCopy(Texture* source)
{
    // The null destination is never bound, as setTarget is false: the quad goes to the current
    // target.
    Blit(source, nullptr, BlitCopyMaterial(), -1, false);
}
