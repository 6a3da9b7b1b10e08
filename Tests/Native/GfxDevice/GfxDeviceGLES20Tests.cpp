// The OpenGL ES 2.0 device's capability reading and creation, on Mesa through the surfaceless
// EGL context.
#include <gtest/gtest.h>

#include <string>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/GfxDevice/GLDriverStrings.h"
#include "Runtime/GfxDevice/GLExtensions.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles/GLES2Functions.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/opengles20/GraphicsCapsGLES20.h"
#include "Runtime/Misc/PlayerRegistries.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Tests/Native/Support/HeadlessGfxDeviceFactory.h"
#include "Tests/Native/Support/ConsoleCapture.h"

namespace
{
// Never supplies a device: it notes the renderer it was asked for and returns null, so a test can
// read which API InstallGfxDevice chose without a GL context being made.
class RefusingFactory : public GfxDeviceFactory
{
public:
    GfxDevice* CreateGfxDevice(GfxDeviceRenderer api) override
    {
        asked = api;
        return nullptr;
    }
    // Holds the latest request, and stays -1 until the factory is called.
    int asked = -1;
};

// A PlayerSettings manager installed for one test.
class InstalledPlayerSettings
{
public:
    InstalledPlayerSettings()
        : settings(static_cast<PlayerSettings*>(ProduceObjectHelper<PlayerSettings>(kMemManager, CreationModeDefault)))
    {
        // InstallGfxDevice is given no settings as an argument, so the tests pass them through
        // this table entry, which has to be set before the install.
        ManagerTable::Instance().Set(ManagerContext_PlayerSettings, settings);
    }
    ~InstalledPlayerSettings()
    {
        // The table entry is cleared before the object is destroyed, so the table is never left
        // pointing at a dead manager.
        ManagerTable::Instance().Set(ManagerContext_PlayerSettings, nullptr);
        DestroyUnregisteredObject(settings);
    }
    // Owned by this object. It is public so that a test can change the settings between two
    // installs.
    PlayerSettings* settings;
};

// Gives each test a freshly created ES 2.0 device and keeps the console lines printed during
// creation, which are gone from the console by the time the test body runs.
class GfxDeviceGLES20Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The capture has to exist before the install to see its output, and it ends with this
        // function, so its lines are copied into the fixture. If the install fails, the assertion
        // returns early and the test body is skipped.
        ConsoleCapture console;
        ASSERT_TRUE(InstallGfxDevice(factory)) << "no OpenGL ES 2.0 device on the headless context";
        created = console.Lines();
    }
    // This runs even after a failed SetUp, and after a test that has already destroyed the device,
    // so DestroyGfxDevice is also called with no device installed.
    void TearDown() override { DestroyGfxDevice(); }

    // Matches a part of a line, so a test can look for "Version:  OpenGL ES 2.0 Mesa" without
    // knowing the rest of the driver's text.
    bool Printed(const std::string& text) const
    {
        for (const ConsoleCapture::Line& line : created)
            if (line.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    // A member rather than a local of SetUp, so the factory outlives the device that TearDown
    // destroys.
    HeadlessGfxDeviceFactory factory{64, 64};
    std::vector<ConsoleCapture::Line> created;
};

// Takes the place of glGetString. Names it does not list, GL_VENDOR among them, give null, which
// is how the test reaches the "<unknown>" vendor.
const GLubyte* GL_APIENTRY FixedStrings(GLenum name)
{
    static const char* extensions = "GL_FIRST_list";
    switch (name)
    {
    case GL_RENDERER: return reinterpret_cast<const GLubyte*>("Test Renderer");
    case GL_VERSION: return reinterpret_cast<const GLubyte*>("OpenGL ES 2.0 test-driver 1.2");
    case GL_EXTENSIONS: return reinterpret_cast<const GLubyte*>(extensions);
    default: return nullptr;
    }
}

// Counts calls through the engine's GL table while in scope.
struct CountedProbeCalls
{
    CountedProbeCalls()
    {
        // The table must be saved before its entries are replaced, because the replacements
        // forward through the saved copy. A second instance inside the scope of a first would save
        // the replacements themselves, and they would then call themselves without end.
        saved = gGLES2;
        // The counters are static and keep their values from an earlier instance, so they start
        // again from zero here.
        texImages = statusChecks = finishes = 0;
        gGLES2.TexImage2D = [](GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                               GLint border, GLenum format, GLenum type, const void* pixels) {
            ++texImages;
            saved.TexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
        };
        gGLES2.CheckFramebufferStatus = [](GLenum target) {
            ++statusChecks;
            return saved.CheckFramebufferStatus(target);
        };
        // Finish is only counted and not passed on to the driver, unlike the other two.
        gGLES2.Finish = [] { ++finishes; };
    }
    ~CountedProbeCalls() { gGLES2 = saved; }

    // Static because the table holds plain function pointers: a lambda converts to one only if it
    // captures nothing, so it can't reach members of an instance.
    static GLES2Functions saved;
    static int texImages, statusChecks, finishes;
};
GLES2Functions CountedProbeCalls::saved;
int CountedProbeCalls::texImages, CountedProbeCalls::statusChecks, CountedProbeCalls::finishes;

// Answers the extension query only. The null version text then leads to "<unknown>" and a driver
// version of "n/a".
const GLubyte* GL_APIENTRY OtherExtensions(GLenum name)
{
    return name == GL_EXTENSIONS ? reinterpret_cast<const GLubyte*>("GL_SECOND_list") : nullptr;
}
} // namespace

TEST(GLDriverStringsTest, DriverVersionFromTheVersionText)
{
    struct Case
    {
        const char* version;
        const char* driver;
    };
    // The driver version is what follows the version number: "OpenGL ES-CM 1.1 Apple A5" gives
    // "Apple A5". Nothing after the number, a letter inside it, a different prefix or a doubled
    // space all give "n/a".
    const Case cases[] = {
        {"OpenGL ES 2.0 Mesa 24.2.8-1", "Mesa 24.2.8-1"},
        {"OpenGL ES 2.0 IMGSGX543-63.14.2", "IMGSGX543-63.14.2"},
        {"OpenGL ES 2.0", "n/a"},
        {"OpenGL ES 2.0 ", "n/a"},
        {"OpenGL ES-CM 1.1 Apple A5", "Apple A5"},
        {"OpenGL ES X.0 Mesa", "n/a"},
        {"OpenGL EX 2.0 Mesa", "n/a"},
        {"OpenGLES 2.0 Mesa 1", "n/a"},
        {"WebGL ES 2.0 Mesa", "n/a"},
        {"OpenGL  ES 2.0 Mesa", "n/a"},
        {"", "n/a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DriverVersionFromVersionText(c.version), c.driver) << '"' << c.version << '"';
}

TEST(GLDriverStringsTest, VideoMemoryIsTheNextPowerOfTwoOverFour)
{
    // Paired by index with the expected values. 1000 rounds up to 1024, and a quarter of that is
    // 256; 1024 is a power of two already and stays; 1025 goes up to 2048 and gives 512; 3 becomes
    // 4 and gives 1.
    const int megabytes[] = {1000, 1024, 1025, 512, 3};
    const float expected[] = {256.0f, 256.0f, 512.0f, 128.0f, 1.0f};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(VideoMemoryMBForPhysicalMemory(megabytes[i]), expected[i]) << megabytes[i];
}

TEST(GLDriverStringsTest, NullStringsAreUnknownAndEachReadCachesItsOwnExtensionList)
{
    ConsoleCapture console;
    GraphicsCaps caps;
    ReadGLDriverStrings(caps, FixedStrings);
    EXPECT_EQ(caps.rendererString, "Test Renderer");
    EXPECT_EQ(caps.vendorString, "<unknown>");
    EXPECT_EQ(caps.fixedVersionString, caps.versionString);
    EXPECT_EQ(caps.driverVersionString, "test-driver 1.2");
    EXPECT_TRUE(console.Contains("Renderer: Test Renderer"));
    EXPECT_TRUE(console.Contains("Vendor:   <unknown>"));
    EXPECT_TRUE(QueryGLExtension("GL_FIRST_list"));

    // The same caps object is read into again, so the checks below also show that nothing of the
    // first driver's strings survives a second read.
    ReadGLDriverStrings(caps, OtherExtensions);
    EXPECT_FALSE(QueryGLExtension("GL_FIRST_list"));
    EXPECT_TRUE(QueryGLExtension("GL_SECOND_list"));
    EXPECT_EQ(caps.versionString, "<unknown>");
    EXPECT_EQ(caps.driverVersionString, "n/a");

    // A null extension list is reported on the console and empties the cache; the list of the
    // previous read must not stay in force.
    ReadGLDriverStrings(caps, [](GLenum) -> const GLubyte* { return nullptr; });
    EXPECT_TRUE(console.Contains("glGetString(GL_EXTENSIONS) - failure"));
    EXPECT_FALSE(QueryGLExtension("GL_SECOND_list"));
}

TEST(GLDriverStringsTest, RendererQuirksFromTheRendererText)
{
    struct Case
    {
        const char* renderer;
        bool powerVROrAdreno, tiled, adreno, mali, tegra;
    };
    // PowerVR and Adreno share one flag and both count as tiled. Mali is tiled without that shared
    // flag, and Tegra is not tiled. The last row shows that the match depends on upper and lower
    // case.
    const Case cases[] = {
        {"PowerVR SGX 543", true, true, false, false, false},
        {"Adreno (TM) 320", true, true, true, false, false},
        {"Mali-400 MP", false, true, false, true, false},
        {"NVIDIA Tegra 3", false, false, false, false, true},
        {"llvmpipe (LLVM 19.1.7, 256 bits)", false, false, false, false, false},
        {"powervr lowercase", false, false, false, false, false},
    };
    for (const Case& c : cases)
    {
        // Fresh caps for each row, so a flag set by one renderer can't show up in the next.
        GraphicsCaps caps;
        caps.rendererString = c.renderer;
        ApplyRendererQuirksGLES20(caps);
        EXPECT_EQ(caps.rendererIsPowerVROrAdreno, c.powerVROrAdreno) << c.renderer;
        EXPECT_EQ(caps.rendererIsTiledGPU, c.tiled) << c.renderer;
        EXPECT_EQ(caps.rendererIsAdreno, c.adreno) << c.renderer;
        EXPECT_EQ(caps.rendererIsMali, c.mali) << c.renderer;
        // Mali is recorded in two fields, which must agree.
        EXPECT_EQ(caps.rendererIsMaliSecond, c.mali) << c.renderer;
        EXPECT_EQ(caps.rendererIsTegra, c.tegra) << c.renderer;
    }
}

TEST_F(GfxDeviceGLES20Test, CreationPrintsTheDriverAndFillsTheCapsFromMesa)
{
    EXPECT_TRUE(Printed("Creating OpenGLES2.0 graphics device"));
    EXPECT_TRUE(Printed("Renderer: " + gGraphicsCaps.rendererString));
    EXPECT_TRUE(Printed("Vendor:   " + gGraphicsCaps.vendorString));
    EXPECT_TRUE(Printed("Version:  OpenGL ES 2.0 Mesa"));
    EXPECT_TRUE(Printed("GL_OES_"));
    EXPECT_EQ(gGraphicsCaps.versionString, reinterpret_cast<const char*>(gGLES2.GetString(GL_VERSION)));
    EXPECT_EQ(gGraphicsCaps.driverVersionString.compare(0, 5, "Mesa "), 0) << gGraphicsCaps.driverVersionString;

    GfxDevice& device = CurrentGfxDevice();
    EXPECT_EQ(device.GetRenderer(), kGfxRendererOpenGLES20);
    EXPECT_TRUE(device.RenderTargetsUpright());
    EXPECT_TRUE(device.IsDeviceUsable());
    EXPECT_TRUE(device.PresentsAtFrameEnd());
    device.FinishAllWork();

    GLint units = 0;
    gGLES2.GetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &units);
    // Checked first so that the 8 below proves a limit set by the engine and not one reported by
    // the driver.
    EXPECT_GT(units, 8); // llvmpipe reports far more than the device uses
    EXPECT_EQ(gGraphicsCaps.maxTexUnits, 8);
    EXPECT_EQ(gGraphicsCaps.maxTexImageUnits, 8);
    EXPECT_EQ(gGraphicsCaps.maxTexCoords, 8);
    EXPECT_EQ(gGraphicsCaps.maxVertexAttribs, 16);
    EXPECT_GE(gGraphicsCaps.maxVaryings, 8);
    GLint size = 0;
    gGLES2.GetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &size);
    // Unlike the texture units, this size is the driver's renderbuffer limit, taken over
    // unchanged.
    EXPECT_EQ(gGraphicsCaps.maxRenderTextureSize, size);
    EXPECT_EQ(gGraphicsCaps.shaderCaps, 30);
    EXPECT_EQ(gGraphicsCaps.maxLights, 4);
    EXPECT_TRUE(gGraphicsCaps.hasGLSL);
    EXPECT_TRUE(gGraphicsCaps.hasRenderToTexture);
    EXPECT_FALSE(gGraphicsCaps.hasShadowCollectorPass);
    // Full support for sizes that are not powers of two depends on the extension; without it the
    // caps report the restricted kind, not none.
    EXPECT_EQ(gGraphicsCaps.npotSupport, QueryGLExtension("GL_OES_texture_npot") ? kNPOTFull : kNPOTRestricted);
    EXPECT_EQ(gGraphicsCaps.hasNativeDepthTexture, QueryGLExtension("GL_OES_depth_texture"));
    for (int format = 30; format <= 33; ++format)
        EXPECT_FALSE(gGraphicsCaps.supportedTextureFormats[format]) << "no PVRTC on Mesa";
    EXPECT_TRUE(gGraphicsCaps.supportedRenderTextureFormats[0]);
    EXPECT_TRUE(gGraphicsCaps.supportedRenderTextureFormats[4]) << "RGB565 renders on Mesa";
    EXPECT_TRUE(gGraphicsCaps.supportedRenderTextureFormats[5]) << "RGBA4444 renders on Mesa";
    EXPECT_FALSE(gGraphicsCaps.rendererIsTiledGPU);
    EXPECT_GT(gGraphicsCaps.videoMemoryMB, 0.0f);
    // GL keeps an error until it is read, so one left unread by the calls above would show up
    // here.
    EXPECT_EQ(gGLES2.GetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GfxDeviceGLES20Test, RenderProbesRestoreTheBindingsTheyFound)
{
    GLuint framebuffer = 0, renderbuffer = 0;
    // Objects of the test's own are bound because their names are not zero: a probe that merely
    // reset the bindings to 0 would then be noticed.
    gGLES2.GenFramebuffers(1, &framebuffer);
    gGLES2.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gGLES2.GenRenderbuffers(1, &renderbuffer);
    gGLES2.BindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    {
        // The inner scope ends the probe's life before the bindings are read, so whatever its
        // destructor does to them is included in the check.
        FormatProbeTarget probe;
        EXPECT_TRUE(probe.ProbeRenderableFormat(GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE));
        EXPECT_TRUE(probe.ProbeRenderableFormat(GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5));
    }
    GLint boundFramebuffer = 0, boundRenderbuffer = 0;
    gGLES2.GetIntegerv(GL_FRAMEBUFFER_BINDING, &boundFramebuffer);
    gGLES2.GetIntegerv(GL_RENDERBUFFER_BINDING, &boundRenderbuffer);
    EXPECT_EQ(GLuint(boundFramebuffer), framebuffer);
    EXPECT_EQ(GLuint(boundRenderbuffer), renderbuffer);
    gGLES2.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gGLES2.DeleteFramebuffers(1, &framebuffer);
    gGLES2.DeleteRenderbuffers(1, &renderbuffer);
    EXPECT_EQ(gGLES2.GetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GfxDeviceGLES20Test, GLCallsGoThroughTheEngineTable)
{
    // Installed after SetUp has created the device, so only the calls made in this test are
    // counted. It goes out of scope before TearDown, which therefore destroys the device through
    // the real functions.
    CountedProbeCalls counted;
    GraphicsCaps caps;
    InitGraphicsCapsGLES20(caps);
    EXPECT_EQ(CountedProbeCalls::texImages, 3) << "one 8x8 image per 16-bit format probe";
    // Equal to the image count: each probe asks once whether its framebuffer is complete.
    EXPECT_EQ(CountedProbeCalls::statusChecks, 3);
    CurrentGfxDevice().FinishAllWork();
    // The count began before the caps were read, so exactly 1 also shows that reading them does
    // not call Finish.
    EXPECT_EQ(CountedProbeCalls::finishes, 1);
}

TEST_F(GfxDeviceGLES20Test, AnExtensionWithoutItsEntryPointStaysOff)
{
    GraphicsCaps caps;
    InitGraphicsCapsGLES20(caps);
    // Without these two extensions the checks further down would pass for the wrong reason, so the
    // test stops here if the driver lacks one.
    ASSERT_TRUE(QueryGLExtension("GL_EXT_discard_framebuffer"));
    ASSERT_TRUE(QueryGLExtension("GL_OES_vertex_array_object"));
    EXPECT_TRUE(caps.hasDiscardFramebuffer);
    EXPECT_TRUE(caps.hasVertexArrayObject);

    GLES2Functions saved = gGLES2;
    gGLES2.DiscardFramebufferEXT = nullptr;
    // Only the bind function of this extension is taken away: one missing entry point is enough to
    // turn the whole capability off.
    gGLES2.BindVertexArrayOES = nullptr;
    GraphicsCaps withoutEntryPoints;
    InitGraphicsCapsGLES20(withoutEntryPoints);
    // Put back before TearDown, so the device is destroyed with the complete table.
    gGLES2 = saved;
    EXPECT_FALSE(withoutEntryPoints.hasDiscardFramebuffer);
    EXPECT_FALSE(withoutEntryPoints.hasVertexArrayObject);
    // A capability whose functions were left alone keeps its value.
    EXPECT_EQ(withoutEntryPoints.hasMapBuffer, caps.hasMapBuffer);
}

TEST_F(GfxDeviceGLES20Test, LiveVertexBuffersGoWithTheDevice)
{
    ConsoleCapture console;
    GfxDevice& device = CurrentGfxDevice();
    VBO* released = device.NewVBO();
    // The result is dropped on purpose: this is the buffer left for the device to clean up.
    device.NewVBO();
    EXPECT_EQ(device.VBOCount(), 2);
    device.ReleaseVBO(released);
    EXPECT_EQ(device.VBOCount(), 1);
    // Destroyed here rather than in TearDown, so that the message is printed while the console is
    // captured.
    DestroyGfxDevice();
    EXPECT_FALSE(HasCurrentGfxDevice());
    EXPECT_TRUE(console.Contains("1 vertex buffer(s) still alive"));
}

TEST(InstallGfxDeviceTest, ARefusingFactoryLeavesNoDevice)
{
    RefusingFactory factory;
    EXPECT_FALSE(InstallGfxDevice(factory));
    // This test installs no player settings, and the request is then for ES 2.0.
    EXPECT_EQ(factory.asked, kGfxRendererOpenGLES20);
    EXPECT_FALSE(HasCurrentGfxDevice());
}

TEST(InstallGfxDeviceTest, ThePlayerSettingsChooseTheApiAndTheColourSpace)
{
    InstalledPlayerSettings installed;
    RefusingFactory refusing;
    // Value 0 selects the older OpenGL ES renderer. The recorded request shows that a refusal is
    // not followed by a second attempt with another API.
    installed.settings->targetGlesGraphics = 0;
    EXPECT_FALSE(InstallGfxDevice(refusing));
    EXPECT_EQ(refusing.asked, kGfxRendererOpenGLES); // no fallback to 2.0

    HeadlessGfxDeviceFactory headless(16, 16);
    ASSERT_TRUE(InstallGfxDevice(headless));
    EXPECT_EQ(CurrentGfxDevice().GetRenderer(), kGfxRendererOpenGLES);
    // Each device is destroyed before the next install, so both successful installs start with
    // none.
    DestroyGfxDevice();

    installed.settings->targetGlesGraphics = 5;
    EXPECT_FALSE(InstallGfxDevice(refusing));

    installed.settings->targetGlesGraphics = 1;
    // Reset to the uninitialized value first, so that a match below can only come from the install
    // having set it.
    SetActiveColorSpace(kUninitializedColorSpace);
    ASSERT_TRUE(InstallGfxDevice(headless));
    EXPECT_EQ(ActiveColorSpace(), installed.settings->ChooseColorSpace());
    EXPECT_NE(ActiveColorSpace(), kUninitializedColorSpace);
    DestroyGfxDevice();
}
