// The same fixed-function scene (a lit, textured, fogged quad) drawn by the OpenGL ES 1.1 device
// on GL's fixed function and by the OpenGL ES 2.0 device through its generated programs: the
// pixels read back agree within a small tolerance.
#include <gtest/gtest.h>

#include <vector>

#include "External/vorsel/Library/TexEnvStage.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Tests/Native/Support/HeadlessGfxDeviceFactory.h"

namespace
{
enum { kSceneSize = 32 };

std::vector<HeadlessGLES2Context::RGBA8> DrawScene(GfxDeviceRenderer api)
{
    const GraphicsCaps saved = gGraphicsCaps;
    HeadlessGfxDeviceFactory factory(kSceneSize, kSceneSize);
    GfxDevice* created = factory.CreateGfxDevice(api);
    if (created == nullptr)
        return {};
    SetCurrentGfxDevice(created);
    GfxDevice& device = CurrentGfxDevice();
    device.ApplyViewport(0, 0, kSceneSize, kSceneSize);
    // The quad 5 units down the view axis, so that the eye distance the fog uses is close to its
    // depth on either device; an orthographic projection keeps it on screen.
    Matrix4x4f projection, view;
    projection.GetPtr()[10] = -0.1f;
    view.GetPtr()[14] = -5.0f;
    device.LoadProjectionMatrix(projection);
    device.LoadViewMatrix(view);
    GfxDepthDesc depth;
    depth.depthFunc = kFuncDisabled;
    device.ApplyDepthState(device.CreateDepthStateObject(depth));
    GfxRasterDesc raster;
    raster.cullMode = kCullOff;
    device.ApplyRasterState(device.CreateRasterStateObject(raster));
    device.ApplyBlendState(device.CreateBlendStateObject(GfxBlendDesc()), 0.0f);
    device.ClearTargets(kGfxClearAll, ColorRGBAf(0, 0, 0, 1), 1, 0);

    // A 2x2 texture of four colours, modulated by the lit vertex colour.
    const uint8_t texels[16] = {255, 255, 255, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255};
    const TextureID texture = device.AllocateTextureId();
    device.UploadTexture2DData(texture, kTexDim2D, texels, sizeof(texels), 2, 2, kTexFormatRGBA32, 1, 0, 0, 0, 0);
    TexEnvStage stage;
    stage.colorCombiner = (1u << 24) | (1u << 16) | (1u << 8) | 0; // texture x previous
    stage.alphaCombiner = (1u << 24) | (1u << 16) | (1u << 8) | 0;
    TextureCombinersSet* set = device.CreateCombinerSet(1, &stage, nullptr, false, false);
    device.ApplyCombinerSet(set, nullptr);
    device.ApplySamplerSettings(texture, kTexDim2D, 0, 1, 1, false);

    device.SetLightingAndColorMaterial(true, false, 0);
    device.ApplyMaterialColors(ColorRGBAf(0.2f, 0.2f, 0.2f, 1), ColorRGBAf(0.8f, 0.8f, 0.8f, 1), ColorRGBAf(0, 0, 0, 1),
                               ColorRGBAf(0, 0, 0, 1), 0.0f);
    device.ApplyAmbientColor(ColorRGBAf(0.5f, 0.5f, 0.5f, 1));
    DeviceLightRecord light;
    light.position = Vector4f(0, 0, -1, 0); // shines towards -z, onto the quad's +z normal
    light.color = ColorRGBAf(1, 1, 1, 1);
    light.type = 1;
    device.ApplyLight(0, light);
    device.DisableLightsFrom(1);
    GfxFogParams fog;
    fog.mode = kFogLinear;
    fog.start = -1.0f;
    fog.end = 11.0f;
    fog.color = ColorRGBAf(0, 0, 1, 1);
    device.EnableFog(fog);

    device.ImmBegin(kPrimitiveQuads);
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& corner : corners)
    {
        device.ImmNormal(0, 0, 1);
        device.ImmTexCoordAllUnits((corner[0] + 1) * 0.5f, (corner[1] + 1) * 0.5f, 0);
        device.ImmVertex(corner[0], corner[1], 0);
    }
    device.ImmEnd();

    std::vector<HeadlessGLES2Context::RGBA8> pixels;
    for (int y : {8, 24})
        for (int x : {8, 24})
            pixels.push_back(factory.Context()->ReadPixel(x, y));
    device.DeleteCombinerSet(set);
    DestroyGfxDevice();
    gGraphicsCaps = saved;
    return pixels;
}
} // namespace

TEST(FixedFunctionParityTest, BothDevicesDrawTheSameLitTexturedFoggedQuad)
{
    const std::vector<HeadlessGLES2Context::RGBA8> fixed = DrawScene(kGfxRendererOpenGLES);
    const std::vector<HeadlessGLES2Context::RGBA8> generated = DrawScene(kGfxRendererOpenGLES20);
    ASSERT_EQ(fixed.size(), 4u);
    ASSERT_EQ(generated.size(), 4u);
    for (size_t i = 0; i < fixed.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR(fixed[i].r, generated[i].r, 6);
        EXPECT_NEAR(fixed[i].g, generated[i].g, 6);
        EXPECT_NEAR(fixed[i].b, generated[i].b, 6);
    }
    // Not a blank frame: the quadrants differ and fog tints them blue.
    EXPECT_NE(fixed[1].r, fixed[2].r);
    EXPECT_GT(fixed[0].b, 0);
}
