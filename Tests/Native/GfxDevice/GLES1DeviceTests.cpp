// The OpenGL ES 1.1 device on Mesa through the surfaceless EGL context (client version 1): its
// capabilities, render state and immediate mode, read back from GL.
#include <gtest/gtest.h>

#include <string>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles11/GfxDeviceGLES.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Tests/Native/Support/ConsoleCapture.h"
#include "Tests/Native/Support/GLCallCounter.h"
#include "Tests/Native/Support/GLES1DeviceTest.h"
#include "Tests/Native/Support/LogCapture.h"

// The expected values describe Mesa's ES 1.1 driver, not ES 1.1 in general, so a different driver
// may need different ones. Where a listed extension does not work in practice, the capability has
// to be off.
TEST_F(GLES1DeviceTest, CapabilitiesOfMesaFixedFunction)
{
    const GraphicsCaps& caps = gGraphicsCaps;
    // rfind with start position 0 can match only at the beginning, which makes this a prefix test;
    // whatever Mesa adds after the version is ignored.
    EXPECT_EQ(caps.versionString.rfind("OpenGL ES-CM 1.1", 0), 0u) << caps.versionString;
    EXPECT_EQ(CurrentGfxDevice().GetRenderer(), kGfxRendererOpenGLES);
    EXPECT_EQ(caps.shaderCaps, 6);
    EXPECT_EQ(caps.maxLights, 8);
    EXPECT_EQ(caps.maxTexUnits, 8);
    // Fixed-function texturing has eight units, but there are no fragment programs to sample
    // images, so this count is 0.
    EXPECT_EQ(caps.maxTexImageUnits, 0);
    EXPECT_EQ(caps.maxTexCoords, 2);
    // A size of 0 stands for no cube maps at all, in line with the refused cube upload tested
    // further down.
    EXPECT_EQ(caps.maxCubeMapSize, 0);
    EXPECT_TRUE(caps.hasRenderToTexture);
    EXPECT_FALSE(caps.hasNativeDepthTexture);
    EXPECT_FALSE(caps.hasStencil);
    EXPECT_FALSE(caps.hasGLSL);
    // Listed, but Mesa's fixed-function API refuses DXT images: the upload probe turns it off.
    EXPECT_FALSE(caps.supportedTextureFormats[kTexFormatDXT1]);
    EXPECT_FALSE(caps.supportedTextureFormats[kTexFormatDXT3]);
    EXPECT_FALSE(caps.supportedTextureFormats[kTexFormatDXT5]);
    EXPECT_TRUE(caps.supportedTextureFormats[kTexFormatETC_RGB4]);
    EXPECT_TRUE(caps.supportedTextureFormats[kTexFormatBGRA32]);
    // Not usable directly, yet UploadTexture2DData still accepts this format without logging a
    // refusal.
    EXPECT_FALSE(caps.supportedTextureFormats[kTexFormatARGB32]);
    EXPECT_TRUE(caps.supportedRenderTextureFormats[0]);
    EXPECT_TRUE(caps.supportedRenderTextureFormats[4]); // RGB 565 renders on Mesa
    EXPECT_FALSE(caps.supportedRenderTextureFormats[1]);
    // Listed, but Mesa's entry points refuse to run on this API.
    EXPECT_FALSE(caps.es11HasVertexArrayObject);
    EXPECT_TRUE(caps.es11HasDepth24);
    // Mesa's own renderer text matches none of the three vendors, so no vendor-specific path is
    // active in tests that keep it.
    EXPECT_FALSE(caps.es11IsPowerVR || caps.es11IsAdreno || caps.es11IsMali);
    ExpectNoGLError();
}

// Feeds made-up renderer names to the detection and checks that at most one vendor flag is set.
// Matching is case-sensitive: "powervr lowercase" sets none.
TEST_F(GLES1DeviceTest, RendererQuirksFromTheRendererText)
{
    const struct
    {
        const char* renderer;
        bool powerVR, adreno, mali;
    } cases[] = {{"PowerVR SGX 543", true, false, false},
                 {"Adreno (TM) 320", false, true, false},
                 {"Mali-400 MP", false, false, true},
                 {"powervr lowercase", false, false, false}};
    for (const auto& c : cases)
    {
        // Detection runs again on the same context with only the renderer text replaced, and
        // refills gGraphicsCaps, which the rest of the device consults.
        RedetectCapsWithRenderer(c.renderer);
        EXPECT_EQ(gGraphicsCaps.rendererString, c.renderer);
        EXPECT_EQ(gGraphicsCaps.es11IsPowerVR, c.powerVR) << c.renderer;
        EXPECT_EQ(gGraphicsCaps.es11IsAdreno, c.adreno) << c.renderer;
        EXPECT_EQ(gGraphicsCaps.es11IsMali, c.mali) << c.renderer;
    }
}

// Covers a normal alpha blend, the pair that turns blending off, and the factors ES 1.1 cannot
// express. For those the device logs a message and leaves blending disabled.
TEST_F(GLES1DeviceTest, BlendStatesAndTheirRefusals)
{
    GfxDeviceGLES& device = Device();
    GfxBlendDesc alpha;
    // Core ES 1.1 has a single pair of factors for colour and alpha, so both halves of the
    // descriptor are given the same values.
    alpha.srcBlend = alpha.srcBlendAlpha = kBlendSrcAlpha;
    alpha.dstBlend = alpha.dstBlendAlpha = kBlendOneMinusSrcAlpha;
    device.ApplyBlendState(device.CreateBlendStateObject(alpha), 0.0f);
    EXPECT_TRUE(IsEnabled(GL_BLEND));
    GLint src = 0, dst = 0;
    gGLES2.GetIntegerv(GL_BLEND_SRC, &src);
    gGLES2.GetIntegerv(GL_BLEND_DST, &dst);
    EXPECT_EQ(src, GL_SRC_ALPHA);
    EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
    // Equal descriptors yield the same object, so creating a state again is a lookup and the
    // pointers can be compared.
    EXPECT_EQ(device.CreateBlendStateObject(alpha), device.CreateBlendStateObject(alpha));

    device.ApplyBlendState(device.CreateBlendStateObject(GfxBlendDesc()), 0.0f); // one, zero
    // One and zero simply replace the destination, so the device can switch blending off instead
    // of setting factors.
    EXPECT_FALSE(IsEnabled(GL_BLEND));

    const struct
    {
        int src, dst;
        // ES 1.1 takes source colour factors only for the destination, and destination colour and
        // alpha saturate only for the source. Each row breaks one side and keeps the other valid,
        // so the message must name the right one.
        const char* message;
    } refused[] = {{kBlendSrcColor, kBlendZero, "Blend mode not supported by OpenGLES! Check source factor"},
                   {kBlendOneMinusSrcColor, kBlendOne, "Blend mode not supported by OpenGLES! Check source factor"},
                   {kBlendOne, kBlendDstColor, "Blend mode not supported by OpenGLES! Check destination factor"},
                   {kBlendOne, kBlendOneMinusDstColor, "Blend mode not supported by OpenGLES! Check destination factor"},
                   {kBlendOne, kBlendSrcAlphaSaturate, "Blend mode not supported by OpenGLES! Check destination factor"}};
    for (const auto& c : refused)
    {
        // Blending is switched on first. Otherwise the final check would pass even if the refused
        // state did nothing.
        device.ApplyBlendState(device.CreateBlendStateObject(alpha), 0.0f);
        ASSERT_TRUE(IsEnabled(GL_BLEND));
        GfxBlendDesc state;
        state.srcBlend = c.src;
        state.dstBlend = c.dst;
        // Opened after the valid state is applied, so it sees only what the refused one logs.
        LogCapture log;
        device.ApplyBlendState(device.CreateBlendStateObject(state), 0.0f);
        EXPECT_TRUE(log.Contains(c.message)) << c.src << " " << c.dst;
        EXPECT_FALSE(IsEnabled(GL_BLEND)) << c.src << " " << c.dst;
    }
    ExpectNoGLError();
}

TEST_F(GLES1DeviceTest, GreaterThanNearZeroAlphaTestIsOffOnlyOnPowerVR)
{
    GfxBlendDesc state;
    state.alphaTest = kFuncGreater;
    for (const char* renderer : {"llvmpipe", "PowerVR SGX 543"})
    {
        RedetectCapsWithRenderer(renderer);
        // Both rounds look up the same blend state object. Dropping the remembered state makes the
        // device send it again under the newly detected capabilities.
        Device().InvalidateStateCache();
        Device().ApplyBlendState(Device().CreateBlendStateObject(state), 0.005f);
        EXPECT_EQ(IsEnabled(GL_ALPHA_TEST), gGraphicsCaps.es11IsPowerVR == false) << renderer;
        // Same object, new reference: the reference is an argument of ApplyBlendState and not part
        // of the descriptor, so a change in it alone has to reach GL.
        Device().ApplyBlendState(Device().CreateBlendStateObject(state), 0.5f);
        EXPECT_TRUE(IsEnabled(GL_ALPHA_TEST)) << renderer;
        GLfloat reference = 0;
        gGLES2.GetFloatv(GL_ALPHA_TEST_REF, &reference);
        EXPECT_FLOAT_EQ(reference, 0.5f);
    }
}

// Applies each kind of state through the device and reads it back from GL. The depth values differ
// from GL's defaults of less and write enabled, so an unsent state would show.
TEST_F(GLES1DeviceTest, DepthStencilRasterAndScissorReachGL)
{
    GfxDeviceGLES& device = Device();
    GfxDepthDesc depth;
    depth.depthFunc = kFuncGreater;
    depth.depthWrite = 0;
    device.ApplyDepthState(device.CreateDepthStateObject(depth));
    GLint function = 0;
    GLboolean write = GL_TRUE;
    gGLES2.GetIntegerv(GL_DEPTH_FUNC, &function);
    gGLES2.GetBooleanv(GL_DEPTH_WRITEMASK, &write);
    EXPECT_EQ(function, GL_GREATER);
    EXPECT_FALSE(write);
    EXPECT_TRUE(IsEnabled(GL_DEPTH_TEST));

    GfxStencilDesc stencil;
    stencil.stencilEnable = 1;
    // Core ES 1.1 has no wrapping increment, so the operation becomes GL_INCR, which stops at the
    // largest stencil value instead of returning to 0.
    stencil.stencilPassOpFront = kStencilOpIncrWrap; // saturating here
    // Like the alpha reference, the stencil reference is passed when the state is applied and is
    // not stored in the object.
    device.ApplyStencilState(device.CreateStencilStateObject(stencil), 3);
    GLint pass = 0, reference = 0;
    gGLES2.GetIntegerv(GL_STENCIL_PASS_DEPTH_PASS, &pass);
    gGLES2.GetIntegerv(GL_STENCIL_REF, &reference);
    EXPECT_EQ(pass, GL_INCR);
    EXPECT_EQ(reference, 3);

    GfxRasterDesc raster;
    raster.cullMode = kCullFront;
    // A non-zero bias is what has to switch polygon offset on.
    raster.depthBias = 2.0f;
    device.ApplyRasterState(device.CreateRasterStateObject(raster));
    GLint cull = 0;
    gGLES2.GetIntegerv(GL_CULL_FACE_MODE, &cull);
    EXPECT_EQ(cull, GL_FRONT);
    EXPECT_TRUE(IsEnabled(GL_POLYGON_OFFSET_FILL));
    // Unmirrored front faces are clockwise, so inversion alone gives counter-clockwise. Inversion
    // and mirroring each flip the winding once: with both set, two flips bring it back to
    // clockwise.
    device.SetUserInvertedWinding(true);
    GLint front = 0;
    gGLES2.GetIntegerv(GL_FRONT_FACE, &front);
    EXPECT_EQ(front, GL_CCW);
    device.SetNormalizationAndMirror(kNormalizationScale, true); // mirrored and inverted cancel
    gGLES2.GetIntegerv(GL_FRONT_FACE, &front);
    EXPECT_EQ(front, GL_CW);
    // Scale normalization uses GL's rescaling, which suits uniform scale, and must leave the full
    // per-normal GL_NORMALIZE off.
    EXPECT_TRUE(IsEnabled(GL_RESCALE_NORMAL));
    EXPECT_FALSE(IsEnabled(GL_NORMALIZE));

    device.ApplyScissorRect(1, 2, 3, 4);
    int scissor[4];
    // Reads the device's own record of x, y, width and height, so index 3 is the height. The next
    // line compares the device's flag with GL's.
    device.ReadScissorRect(scissor);
    EXPECT_TRUE(device.IsScissorRectEnabled() && IsEnabled(GL_SCISSOR_TEST));
    EXPECT_EQ(scissor[3], 4);
    device.DisableScissorRect();
    EXPECT_FALSE(IsEnabled(GL_SCISSOR_TEST));
    ExpectNoGLError();
}

// Loads three matrices and checks the device's product, GL's projection and the matrix mode left
// behind.
TEST_F(GLES1DeviceTest, MatricesLoadIntoTheFixedFunctionStacks)
{
    GfxDeviceGLES& device = Device();
    Matrix4x4f view, world, projection;
    // Storage is column-major, so 12 is the x translation and 0 the x scale. The untouched
    // elements are those of an identity matrix.
    view.GetPtr()[12] = 1.0f;  // translate x
    world.GetPtr()[0] = 2.0f;  // scale x
    projection.GetPtr()[5] = 0.5f;
    device.LoadViewMatrix(view);
    device.LoadWorldMatrix(world);
    device.LoadProjectionMatrix(projection);
    Matrix4x4f worldView;
    device.ReadWorldViewMatrix(worldView);
    // Shows the order view x world: the scale acts first, so the translation stays 1. The opposite
    // order would scale it to 2.
    EXPECT_FLOAT_EQ(worldView.GetPtr()[0], 2.0f);
    EXPECT_FLOAT_EQ(worldView.GetPtr()[12], 1.0f);
    float glProjection[16];
    gGLES2.GetFloatv(GL_PROJECTION_MATRIX, glProjection);
    EXPECT_FLOAT_EQ(glProjection[5], 0.5f);
    EXPECT_FLOAT_EQ(device.ReadDeviceProjectionMatrix().GetPtr()[5], 0.5f);
    GLint mode = 0;
    gGLES2.GetIntegerv(GL_MATRIX_MODE, &mode);
    // Loading a projection has to switch the matrix mode. If it were not switched back, later
    // model-view loads would land in the projection stack.
    EXPECT_EQ(mode, GL_MODELVIEW);
}

TEST_F(GLES1DeviceTest, ClearAndImmediateQuadColourThePixels)
{
    ResetForDrawing();
    GfxDeviceGLES& device = Device();
    device.ClearTargets(kGfxClearAll, ColorRGBAf(0, 0, 1, 1), 1.0f, 0);
    // Blue is confirmed before drawing, so the later red pixel with no blue proves that the quad
    // replaced the clear colour.
    EXPECT_EQ(Pixel(5, 5).b, 255);
    device.ImmColor(1, 0, 0, 1);
    DrawFullScreenQuad();
    const auto pixel = Pixel(kSize / 2, kSize / 2);
    EXPECT_EQ(pixel.r, 255);
    EXPECT_EQ(pixel.b, 0);
    // Only the quad counts as a draw call; the clear does not.
    EXPECT_EQ(device.GetFrameStats().Counters().drawCalls, 1);
    ExpectNoGLError();
}

// Immediate vertices are collected and sent in batches. 252 is a multiple of 3, so a split after
// 84 triangles never cuts one in half. All vertices lie on one point because only the counts
// matter.
TEST_F(GLES1DeviceTest, ImmediateTrianglesSplitAfter252Vertices)
{
    ResetForDrawing();
    GfxDeviceGLES& device = Device();
    GLCallCounter calls;
    device.ImmBegin(kPrimitiveTriangles);
    for (int i = 0; i < 252; ++i)
        device.ImmVertex(0, 0, 0);
    // A full batch is not sent by its last vertex; the next vertex triggers it. A primitive of
    // exactly 252 vertices therefore has no draw until ImmEnd.
    EXPECT_EQ(calls.Count("DrawArrays"), 0);
    device.ImmVertex(0, 0, 0); // the 253rd
    EXPECT_EQ(calls.Count("DrawArrays"), 1);
    device.ImmVertex(0, 0, 0);
    device.ImmVertex(0, 0, 0);
    // Sends the remaining three vertices. In total 252 + 3 = 255 vertices and 84 + 1 = 85
    // triangles, in two draws but counted together.
    device.ImmEnd();
    EXPECT_EQ(calls.Count("DrawArrays"), 2);
    EXPECT_EQ(device.GetFrameStats().Counters().vertices, 255);
    EXPECT_EQ(device.GetFrameStats().Counters().primitives, 85);
}

TEST_F(GLES1DeviceTest, ATexCoordForUnitEightIsRefused)
{
    ResetForDrawing();
    LogCapture log;
    // Units count from 0 and there are eight, so 7 is the last valid one and 8 the first to be
    // refused.
    Device().ImmTexCoordUnit(8, 1, 1, 0);
    EXPECT_TRUE(log.Contains("Invalid unit for texcoord"));
}

// What the fixed-function device lacks is turned down with a log message. The uploads pass null
// data and a size of 0, so the refusal has to come before the pixels are looked at.
TEST_F(GLES1DeviceTest, ProgramsCubesAndVolumesAreRefused)
{
    LogCapture log;
    Device().UploadCubemapData(TextureID(20), nullptr, 0, 0, 4, kTexFormatRGBA32, 1, 0, 0);
    Device().UploadTexture3DData(TextureID(20), nullptr, 0, 4, 4, 4, kTexFormatRGBA32, 1, 0);
    EXPECT_TRUE(log.Contains("Cube textures are not supported by OpenGLES!"));
    EXPECT_TRUE(log.Contains("3D textures are not supported by OpenGLES!"));
    // No vertex program can be active on this device, so shared code asking this question has to
    // take its fixed-function path.
    EXPECT_FALSE(Device().HasActiveGpuProgram(kGpuProgramVertex));
}
