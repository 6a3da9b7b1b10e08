/*
 * Blurs the collected screen shadow texture into a temporary render texture and hands that back in
 * its place. A material is picked from two cached ones, the global blur parameters are set, and
 * one quad covering the target is drawn with eight sample offsets scaled by softness, viewport
 * size and texel size. The collected texture goes back to the pool after the draw that reads it.
 * The early exits return it unreleased, so the caller goes on with whichever texture is returned.
 */
#include "Runtime/Camera/ScreenShadowBlur.h"

#include <algorithm>

#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/ScreenMatrices.h"
#include "Runtime/Camera/ShadowMaps.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/TempRenderTexturePool.h"
#include "Runtime/Shaders/FastPropertyName.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Shaders/Shader.h"

namespace
{
// Each component lies between -1 and 1, so on either axis a tap reaches less than softness * scale
// texels.
const float kBlurTaps[8][2] = {{-0.957152f, -0.387798f}, {-0.799006f, 0.953368f}, {0.940856f, 0.726248f},
                               {0.59923f, -0.8810998f},  {-0.288248f, -0.8555254f}, {0.038728f, 0.890072f},
                               {0.9541f, -0.130284f},    {-0.455428f, 0.317178f}};

// The material of the named blur shader, made once it is found; looked up again while missing.
Tarnu::Material* BlurMaterial(Tarnu::Material*& slot, const char* shaderName)
{
    // The slot is a static of the caller, so a material once made is reused by later calls.
    if (slot == nullptr)
    {
        ScriptMapper* mapper = GetScriptMapper();
        if (Shader* shader = mapper != nullptr ? mapper->FindShader(shaderName) : nullptr)
            slot = Tarnu::Material::NewForShader(shader, 13);
    }
    return slot;
}

void Release(RenderTexture* texture)
{
    if (TempRenderTexturePool* pool = GetTempRenderTexturePool())
        pool->Release(texture);
}
} // namespace

// An 800 x 600 viewport gives 1.25 * 1.25 = 1.5625. A 1280 x 720 one gives 3 and is capped at 2,
// and 320 x 240 gives 0.25 and is raised to 1.
float ScreenShadowBlurScale(int viewportWidth, int viewportHeight)
{
    const float scale = (float(viewportWidth) / 640.0f) * (float(viewportHeight) / 480.0f);
    return scale < 1.0f ? 1.0f : std::min(scale, 2.0f);
}

RenderTexture* BlurScreenShadows(RenderTexture* collected, float farDistance, float softness, float softnessFade)
{
    static Tarnu::Material* plain = nullptr;
    static Tarnu::Material* rotated = nullptr;
    Tarnu::Material* rotatedMaterial = BlurMaterial(rotated, "Hidden/Shadow-ScreenBlurRotated");
    Tarnu::Material* plainMaterial = BlurMaterial(plain, "Hidden/Shadow-ScreenBlur");
    Tarnu::Material* material = plainMaterial;
    // The rotated variant is preferred, but it counts only when its shader has usable code;
    // otherwise the plain material is used with the softness unchanged.
    if (rotatedMaterial != nullptr && rotatedMaterial->GetShader() != nullptr && rotatedMaterial->GetShader()->HasUsableCode())
    {
        material = rotatedMaterial;
        softness *= 0.8f;
    }
    TempRenderTexturePool* pool = GetTempRenderTexturePool();
    if (material == nullptr || collected == nullptr || pool == nullptr)
        return collected;

    // farDistance is a divisor and must not be zero. With a distance of 50 and a softnessFade of 1
    // the parameters are 0.004 and 0.08.
    if (Vorsel::PropertySheet* sheet = GlobalPropertySheet())
        sheet->SetVectorValue(FastPropertyName("tarnu_ShadowBlurParams"), Vector4f(0.2f / farDistance, 4.0f * softnessFade / farDistance, 0, 0));
    collected->GetSettings().m_FilterMode = 0;
    collected->ApplySettings();
    RenderTexture* blurred = pool->Acquire(-1, -1, kDepthFormatNone, kRTFormatARGB32, 0, kTempReadWriteLinear);
    if (blurred == nullptr)
        return collected;
    // The target must be active before LoadOrthoUnitMatrix, which reads the viewport and takes the
    // sign of the vertical half-texel shift from whether a render texture is active.
    ActivateRenderTexture(blurred, 0, 0);
    WireframeModeOverride wireframe(false);
    // The scale follows the render manager's current viewport, not the size of the blurred
    // texture.
    const RectInt& viewport = GetRenderManager().GetCurrentViewport();
    const float scale = ScreenShadowBlurScale(viewport.width, viewport.height);
    {
        // The inner block limits the matrix changes: the saved matrices are loaded back at its
        // end, before the textures change hands.
        SavedDeviceMatrices saved;
        LoadOrthoUnitMatrix(-1.0f, 100.0f, false);
        const Vector2f texel = collected->GetTexelSize();
        static const char* const names[8] = {"_BlurOffsets0", "_BlurOffsets1", "_BlurOffsets2", "_BlurOffsets3",
                                             "_BlurOffsets4", "_BlurOffsets5", "_BlurOffsets6", "_BlurOffsets7"};
        // With softness 0.8, scale 1.5625 and a texture 800 wide, the first tap's x is -0.957152 *
        // 1.25 / 800, about -0.0015, or 1.2 texels to the left.
        for (int i = 0; i < 8; ++i)
            material->SetColorProperty(FastPropertyName(names[i]), ColorRGBAf(kBlurTaps[i][0] * softness * scale * texel.x,
                                                                              kBlurTaps[i][1] * softness * scale * texel.y, 0, 0));
        material->SetTextureProperty(FastPropertyName("_MainTex"), collected);
        if (material->ApplyPass(0) != nullptr)
        {
            GfxDevice& device = CurrentGfxDevice();
            device.ImmBegin(kPrimitiveQuads);
            // The corners fit the unit-square projection, so the same numbers serve as positions
            // and texture coordinates.
            const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (const float* corner : corners)
            {
                device.ImmTexCoordUnit(0, corner[0], corner[1], 0.0f);
                device.ImmVertex(corner[0], corner[1], 0.0f);
            }
            device.ImmEnd();
        }
    }
    Release(collected);
    return blurred;
}
