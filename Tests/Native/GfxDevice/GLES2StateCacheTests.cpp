// The OpenGL ES 2.0 device's state objects and state cache on Mesa: what reaches GL is counted
// through the GL table and read back from GL.
#include <gtest/gtest.h>

#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/Misc/SubsystemHooks.h"
#include "Tests/Native/Support/GLCallCounter.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"

namespace
{
// Fixture that asks GL for its real state, so a test can tell a value the device has merely
// recorded from one that reached the driver. The queries go through gGLES2 as well, so tests check
// a counter's Total before they read state back.
class GLES2StateCacheTest : public GLES2DeviceTest
{
protected:
    GLint Integer(GLenum name)
    {
        GLint value = 0;
        gGLES2.GetIntegerv(name, &value);
        return value;
    }
    GLfloat Float(GLenum name)
    {
        GLfloat value = 0;
        gGLES2.GetFloatv(name, &value);
        return value;
    }
    bool Enabled(GLenum capability) { return gGLES2.IsEnabled(capability) == GL_TRUE; }

    // Uses the same factors and equation for colour and alpha and leaves the other fields, such as
    // the write mask, at their defaults.
    GfxBlendDesc Blend(int src, int dst, int op)
    {
        GfxBlendDesc state;
        state.srcBlend = state.srcBlendAlpha = src;
        state.dstBlend = state.dstBlendAlpha = dst;
        state.blendOp = state.blendOpAlpha = op;
        return state;
    }
};

TEST_F(GLES2StateCacheTest, EqualDescriptorsShareOneObject)
{
    GfxDeviceGLES20& device = Device();
    GfxBlendDesc blend = Blend(kBlendSrcAlpha, kBlendOneMinusSrcAlpha, kBlendOpAdd);
    GfxBlendDesc flagged = blend;
    // The flags take part in the comparison: two descriptors with equal factors but different
    // flags must not share an object.
    flagged.flags = 1;
    // Compares the pointers. Sharing one object per distinct descriptor means that an equal state
    // requested twice is recognised as the same one when applied.
    EXPECT_EQ(device.CreateBlendStateObject(blend), device.CreateBlendStateObject(blend));
    EXPECT_NE(device.CreateBlendStateObject(blend), device.CreateBlendStateObject(flagged));

    GfxDepthDesc depth;
    EXPECT_EQ(device.CreateDepthStateObject(depth), device.CreateDepthStateObject(depth));
    GfxStencilDesc stencil;
    EXPECT_EQ(device.CreateStencilStateObject(stencil), device.CreateStencilStateObject(stencil));
    GfxRasterDesc raster;
    GfxRasterDesc biased = raster;
    // One differing field is enough for a separate raster object; without it the bias would be
    // lost to the unbiased state.
    biased.depthBias = 1;
    EXPECT_EQ(device.CreateRasterStateObject(raster), device.CreateRasterStateObject(raster));
    EXPECT_NE(device.CreateRasterStateObject(raster), device.CreateRasterStateObject(biased));
}

TEST_F(GLES2StateCacheTest, BlendStateSendsOnlyWhatChanged)
{
    GfxDeviceGLES20& device = Device();
    const DeviceBlendState* alpha = device.CreateBlendStateObject(Blend(kBlendSrcAlpha, kBlendOneMinusSrcAlpha, kBlendOpAdd));
    device.ApplyBlendState(alpha, 0.5f);
    EXPECT_TRUE(Enabled(GL_BLEND));
    EXPECT_EQ(GL_SRC_ALPHA, Integer(GL_BLEND_SRC_RGB));
    EXPECT_EQ(GL_ONE_MINUS_SRC_ALPHA, Integer(GL_BLEND_DST_ALPHA));

    GLCallCounter calls;
    // The same object with the same alpha reference, so the call has nothing to send.
    device.ApplyBlendState(alpha, 0.5f);
    EXPECT_EQ(0, calls.Total());
    // A new alpha reference runs the whole application, but GL already has every value.
    device.ApplyBlendState(alpha, 0.25f);
    EXPECT_EQ(0, calls.Total());

    // One, zero, one, zero with a subtract equation: blending off and no equation sent.
    device.ApplyBlendState(device.CreateBlendStateObject(Blend(kBlendOne, kBlendZero, kBlendOpSub)), 0.5f);
    EXPECT_FALSE(Enabled(GL_BLEND));
    EXPECT_EQ(0, calls.Count("BlendEquationSeparate"));
    // The equation in GL is still the one from the first state. The device must not record the
    // subtract as sent, or a later blended state that needs it would be skipped.
    EXPECT_EQ(GL_FUNC_ADD, Integer(GL_BLEND_EQUATION_RGB));
    ExpectNoGLError();
}

TEST_F(GLES2StateCacheTest, MinMaxWithoutSupportKeepsTheOldEquation)
{
    GfxDeviceGLES20& device = Device();
    gGraphicsCaps.hasBlendMinMax = false;
    // Reverse subtract goes first because it differs from GL's default of add; falling back to the
    // default would therefore be noticed below.
    device.ApplyBlendState(device.CreateBlendStateObject(Blend(kBlendOne, kBlendOne, kBlendOpRevSub)), 0);
    EXPECT_EQ(GL_FUNC_REVERSE_SUBTRACT, Integer(GL_BLEND_EQUATION_RGB));

    GLCallCounter calls;
    // The source factor changes from one to source alpha along with the equation, which shows that
    // dropping an unsupported equation does not drop the rest of the state.
    device.ApplyBlendState(device.CreateBlendStateObject(Blend(kBlendSrcAlpha, kBlendOne, kBlendOpMax)), 0);
    EXPECT_EQ(0, calls.Count("BlendEquationSeparate"));
    EXPECT_EQ(GL_FUNC_REVERSE_SUBTRACT, Integer(GL_BLEND_EQUATION_RGB));
    EXPECT_EQ(GL_SRC_ALPHA, Integer(GL_BLEND_SRC_RGB)); // factors still proceed
    EXPECT_TRUE(Enabled(GL_BLEND));
    ExpectNoGLError();
}

TEST_F(GLES2StateCacheTest, DepthCompareDisabledAndNeverTurnTheTestOff)
{
    GfxDeviceGLES20& device = Device();
    // Both values must switch the test off. In GL the two differ: a test that is on with GL_NEVER
    // rejects every fragment, while a disabled test lets them through.
    for (int never : {kFuncDisabled, kFuncNever})
    {
        GfxDepthDesc less{1, kFuncLess}, off{0, never};
        // Turns the test on at the start of each pass, so that the second value is also checked
        // against an enabled test.
        device.ApplyDepthState(device.CreateDepthStateObject(less));
        EXPECT_TRUE(Enabled(GL_DEPTH_TEST));
        EXPECT_EQ(GL_LESS, Integer(GL_DEPTH_FUNC));
        device.ApplyDepthState(device.CreateDepthStateObject(off));
        EXPECT_FALSE(Enabled(GL_DEPTH_TEST)) << never;
        EXPECT_EQ(GL_FALSE, Integer(GL_DEPTH_WRITEMASK));
    }
    ExpectNoGLError();
}

TEST_F(GLES2StateCacheTest, ZeroBiasAfterABiasedStateResetsThePolygonOffset)
{
    GfxDeviceGLES20& device = Device();
    // The fields are the cull mode, the constant bias and the slope bias, in that order: 2.0
    // arrives as the offset units and 1.5 as the factor, the reverse of the argument order of
    // glPolygonOffset.
    GfxRasterDesc biased{kCullFront, 2.0f, 1.5f}, flat{kCullOff, 0.0f, 0.0f};
    device.ApplyRasterState(device.CreateRasterStateObject(biased));
    EXPECT_TRUE(Enabled(GL_POLYGON_OFFSET_FILL));
    EXPECT_TRUE(Enabled(GL_CULL_FACE));
    EXPECT_EQ(GL_FRONT, Integer(GL_CULL_FACE_MODE));
    EXPECT_EQ(1.5f, Float(GL_POLYGON_OFFSET_FACTOR));
    EXPECT_EQ(2.0f, Float(GL_POLYGON_OFFSET_UNITS));

    GLCallCounter calls;
    device.ApplyRasterState(device.CreateRasterStateObject(flat));
    // Turning the capability off would be enough to stop the offset, but the zero factor and units
    // are sent too, in one call, so GL's values match the applied state.
    EXPECT_EQ(1, calls.Count("PolygonOffset"));
    EXPECT_FALSE(Enabled(GL_POLYGON_OFFSET_FILL));
    EXPECT_FALSE(Enabled(GL_CULL_FACE));
    EXPECT_EQ(0.0f, Float(GL_POLYGON_OFFSET_FACTOR));
    EXPECT_EQ(0.0f, Float(GL_POLYGON_OFFSET_UNITS));
}

TEST_F(GLES2StateCacheTest, ANewStencilReferenceResendsTheStencilState)
{
    GfxDeviceGLES20& device = Device();
    GfxStencilDesc desc;
    desc.stencilEnable = 1;
    // Both faces get the same function and operation, so the result does not depend on the
    // winding.
    desc.stencilFuncFront = desc.stencilFuncBack = kFuncEqual;
    desc.stencilPassOpFront = desc.stencilPassOpBack = kStencilOpReplace;
    const DeviceStencilState* stencil = device.CreateStencilStateObject(desc);
    device.ApplyStencilState(stencil, 3);
    EXPECT_TRUE(Enabled(GL_STENCIL_TEST));
    EXPECT_EQ(GL_EQUAL, Integer(GL_STENCIL_FUNC));
    EXPECT_EQ(GL_REPLACE, Integer(GL_STENCIL_PASS_DEPTH_PASS));

    GLCallCounter calls;
    device.ApplyStencilState(stencil, 3);
    EXPECT_EQ(0, calls.Total());
    // The object is the same and only the reference differs. It belongs to the comparison because
    // GL takes it together with the function and read mask, so the state is sent again, write mask
    // included.
    device.ApplyStencilState(stencil, 5);
    EXPECT_EQ(1, calls.Count("StencilMask"));
    EXPECT_EQ(5, Integer(GL_STENCIL_REF));
    EXPECT_EQ(5, Integer(GL_STENCIL_BACK_REF));
    ExpectNoGLError();
}

TEST_F(GLES2StateCacheTest, InvalidatingTheCacheMakesTheNextSettersReachGL)
{
    GfxDeviceGLES20& device = Device();
    // Culling, bias and depth compare are all on, so applying these states again sends Enable for
    // them, and the single Disable counted later can come only from the scissor call.
    const DeviceRasterState* raster = device.CreateRasterStateObject(GfxRasterDesc{kCullBack, 1.0f, 0.0f});
    const DeviceDepthState* depth = device.CreateDepthStateObject(GfxDepthDesc{1, kFuncLess});
    device.ApplyRasterState(raster);
    device.ApplyDepthState(depth);
    device.DisableScissorRect();
    GLCallCounter calls;
    // Repeats everything before the invalidation, to show that the calls counted after it are due
    // to the invalidation and not to the setters themselves.
    device.ApplyRasterState(raster);
    device.ApplyDepthState(depth);
    device.DisableScissorRect();
    EXPECT_EQ(0, calls.Total());

    device.InvalidateStateCache();
    EXPECT_EQ(GL_CW, Integer(GL_FRONT_FACE));
    // Invalidating sets the front face itself, so the counter starts again here and sees only the
    // setters.
    calls.Reset();
    device.ApplyRasterState(raster);
    device.ApplyDepthState(depth);
    device.DisableScissorRect();
    EXPECT_EQ(1, calls.Count("CullFace"));
    EXPECT_EQ(1, calls.Count("DepthFunc"));
    EXPECT_EQ(1, calls.Count("PolygonOffset"));
    EXPECT_EQ(1, calls.Count("Disable")); // the scissor test
    EXPECT_FALSE(device.IsScissorRectEnabled());

    // A level load invalidates through the subsystem hook.
    GetSubsystemHooks().InvalidateGfxStateCache();
    calls.Reset();
    device.ApplyRasterState(raster);
    EXPECT_EQ(1, calls.Count("CullFace"));
}

TEST_F(GLES2StateCacheTest, ViewportScissorAndWinding)
{
    GfxDeviceGLES20& device = Device();
    device.ApplyViewport(1, 2, 30, 40);
    device.ApplyScissorRect(3, 4, 10, 20);
    int viewport[4], scissor[4], gl[4];
    // These return the device's own record as x, y, width and height, so index 2 is the width 30
    // and index 3 the height 20. The GL_SCISSOR_BOX query then checks that the driver got the
    // scissor as well.
    device.ReadViewport(viewport);
    device.ReadScissorRect(scissor);
    EXPECT_EQ(30, viewport[2]);
    EXPECT_EQ(20, scissor[3]);
    gGLES2.GetIntegerv(GL_SCISSOR_BOX, gl);
    EXPECT_EQ(3, gl[0]);
    EXPECT_TRUE(device.IsScissorRectEnabled());
    EXPECT_TRUE(Enabled(GL_SCISSOR_TEST));
    device.DisableScissorRect();
    EXPECT_FALSE(Enabled(GL_SCISSOR_TEST));

    // Clockwise is the front face by default, and the user flag swaps it. The change reaches GL at
    // once, without waiting for a raster state to be applied.
    device.SetUserInvertedWinding(true);
    EXPECT_EQ(GL_CCW, Integer(GL_FRONT_FACE));
    device.SetUserInvertedWinding(false);
    EXPECT_EQ(GL_CW, Integer(GL_FRONT_FACE));
}

TEST_F(GLES2StateCacheTest, ClearingColourForcesTheFullColourMask)
{
    GfxDeviceGLES20& device = Device();
    GfxBlendDesc noRed = Blend(kBlendOne, kBlendZero, kBlendOpAdd);
    // GL clears obey the colour mask, so with a channel masked out by the applied state the clear
    // has to open the full mask first, or that channel would keep its old value.
    noRed.renderTargetWriteMask = 7;
    device.ApplyBlendState(device.CreateBlendStateObject(noRed), 0);
    device.ClearTargets(kGfxClearColor | kGfxClearDepth, ColorRGBAf(1, 0.5f, 0, 1), 1.0f, 0);
    HeadlessGLES2Context::RGBA8 pixel = Pixel(10, 10);
    EXPECT_EQ(255, pixel.r);
    // 0.5 * 255 is 127.5, which the driver may store as 127 or 128.
    EXPECT_NEAR(128, pixel.g, 1);
    EXPECT_EQ(0, pixel.b);
    // A depth clear obeys the depth write mask too, so the device turns it on, and it is still on
    // afterwards.
    EXPECT_EQ(GL_TRUE, Integer(GL_DEPTH_WRITEMASK));
    ExpectNoGLError();
}
} // namespace
