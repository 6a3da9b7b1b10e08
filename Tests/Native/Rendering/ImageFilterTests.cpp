// Image filters of a camera on the OpenGL ES 2.0 device: the order of the chain, where each filter
// reads and writes, the HDR to LDR switch, the back-buffer copy, and Blit's quad, passes and
// matrices, with pixels read back.
#include <string>
#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Camera/Blit.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/TempRenderTexturePool.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Native/Rendering/RenderingTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// A textured pass that writes one minus the texture.
const char kInvertShader[] = "Shader \"Test/Invert\" { Properties { _MainTex (\"Base\", 2D) = \"white\" { } }\n"
                             "SubShader { Pass { Cull Off ZTest Always\n"
                             "Program \"vp\" { SubProgram \"gles \" { \"!!GLES\n"
                             "#ifdef VERTEX\n"
                             "uniform highp mat4 glstate_matrix_mvp; attribute highp vec4 _glesVertex;\n"
                             "attribute highp vec4 _glesMultiTexCoord0; varying highp vec2 uv;\n"
                             "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; uv = _glesMultiTexCoord0.xy; }\n"
                             "#endif\n"
                             "#ifdef FRAGMENT\n"
                             "uniform sampler2D _MainTex; varying highp vec2 uv;\n"
                             "void main() { gl_FragColor = vec4(1.0) - texture2D(_MainTex, uv); }\n"
                             "#endif\n\" } } } } }";

// What each filter saw, by the component's index: "index:source>destination", the textures named
// first, second, scratch, target or back.
std::vector<std::string> gCalls;
ImageFilters* gFilters = nullptr;
RenderTexture* gTarget = nullptr;
Tarnu::Material* gFilterMaterial = nullptr;
// The colour formats of each filter's source and destination (-1: the back buffer).
std::vector<std::pair<int, int>> gFormats;

std::string Name(RenderTexture* texture)
{
    if (texture == nullptr)
        return "back";
    if (texture == gFilters->GetFirstTarget())
        return "first";
    if (texture == gFilters->GetSceneTarget(true, 0) && texture != gFilters->GetFirstTarget())
        return "second";
    return texture == gTarget ? "target" : "scratch";
}

int IndexOf(Object* object)
{
    Tarnu::Component* component = static_cast<Tarnu::Component*>(object);
    Tarnu::GameObject& gameObject = *component->GetGameObject();
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
        if (gameObject.GetComponentAtIndex(i) == component)
            return i;
    return -1;
}

// Records the call and blits the source with the filter material (a plain copy when none).
void RecordingFilter(Object* component, RenderTexture* source, RenderTexture* destination)
{
    gCalls.push_back(std::to_string(IndexOf(component)) + ":" + Name(source) + ">" + Name(destination));
    gFormats.emplace_back(source != nullptr ? source->GetColorFormat() : -1, destination != nullptr ? destination->GetColorFormat() : -1);
    if (gFilterMaterial != nullptr)
        Blit(source, destination, gFilterMaterial, -1, true);
    else
        BlitCopy(source, destination);
}

class ImageFilterTest : public GLES2CameraTest
{
protected:
    void SetUp() override
    {
        GLES2CameraTest::SetUp();
        assets->Mapper().AddShader(PPtr<Shader>(assets->NewShader(TexturedShaderSource("Hidden/BlitCopy"), 13)), "Hidden/BlitCopy");
        gameObject = camera->GetGameObject();
        // Components 2 and 3 stand for the filter behaviours.
        AddComponentByName(*gameObject, "Light", nullptr);
        AddComponentByName(*gameObject, "MeshFilter", nullptr);
        gFilters = &camera->GetRenderLoop().imageFilters;
        gCalls.clear();
        gFormats.clear();
        gFilterMaterial = nullptr;
        gTarget = nullptr;
        camera->SetClearFlags(Camera::kClearSolidColor);
        camera->SetBackgroundColor(ColorRGBAf(0.25f, 0.5f, 1.0f, 1.0f));
    }
    void TearDown() override
    {
        gFilters = nullptr;
        GLES2CameraTest::TearDown();
    }

    void AddFilter(int componentIndex, bool opaque, bool toLDR = false)
    {
        camera->AddImageFilter(ImageFilter{ gameObject->GetComponentAtIndex(componentIndex), RecordingFilter, toLDR, opaque });
    }
    void Render() { camera->Render(Camera::kRenderFlagExplicit | Camera::kRenderFlagSetTarget); }
    int HandedOut() { return int(GetTempRenderTexturePool()->HandedOutCount()); }

    Tarnu::GameObject* gameObject = nullptr;
};

TEST_F(ImageFilterTest, FiltersRunInComponentOrderThroughAScratchTextureAndReleaseEverything)
{
    AddFilter(3, false);
    AddFilter(1, false);
    AddFilter(3, false);
    Render();
    // Each destination becomes the next source, each source the next scratch texture.
    EXPECT_EQ(gCalls, (std::vector<std::string>{ "1:first>scratch", "3:scratch>first", "3:first>back" }));
    EXPECT_EQ(HandedOut(), 0);
    EXPECT_EQ(Pixel(kSize / 2, kSize / 2).b, 255) << "the scene reaches the back buffer through the chain";

    gCalls.clear();
    camera->RemoveImageFilter(gameObject->GetComponentAtIndex(3), RecordingFilter);
    Render();
    EXPECT_EQ(gCalls, (std::vector<std::string>{ "1:first>back" }));
}

TEST_F(ImageFilterTest, AnOpaqueOnlyChainEndsInACopyToTheTarget)
{
    AddFilter(2, true);
    gFilterMaterial = assets->NewMaterial(assets->NewShader(kInvertShader));
    Render();
    EXPECT_EQ(gCalls, (std::vector<std::string>{ "2:first>second" }));
    EXPECT_EQ(HandedOut(), 0);
    // The inverted scene went through the second texture and "Hidden/BlitCopy" to the back buffer.
    HeadlessGLES2Context::RGBA8 pixel = Pixel(kSize / 2, kSize / 2);
    EXPECT_NEAR(pixel.r, 191, 1);
    EXPECT_NEAR(pixel.g, 127, 1);
    EXPECT_EQ(pixel.b, 0);
}

TEST_F(ImageFilterTest, AnInvertingFilterInvertsThePixels)
{
    AddFilter(2, false);
    gFilterMaterial = assets->NewMaterial(assets->NewShader(kInvertShader));
    Render();
    HeadlessGLES2Context::RGBA8 pixel = Pixel(3, 5);
    EXPECT_NEAR(pixel.r, 191, 1);
    EXPECT_NEAR(pixel.g, 127, 1);
    EXPECT_EQ(pixel.b, 0);
}

TEST_F(ImageFilterTest, AfterAFilterThatTransformsToLDRTheChainIsLowDynamicRange)
{
    camera->SetHDR(true);
    AddFilter(1, false, true);
    AddFilter(2, false);
    AddFilter(3, false);
    Render();
    const int hdr = Device().ResolveDefaultHDRFormat();
    const int ldr = Device().ResolveDefaultColorFormat();
    ASSERT_NE(hdr, ldr);
    EXPECT_EQ(gFormats, (std::vector<std::pair<int, int>>{ { hdr, ldr }, { ldr, ldr }, { ldr, -1 } }));
    EXPECT_EQ(HandedOut(), 0);
}

TEST_F(ImageFilterTest, ADepthOnlyCameraStartsTheFiltersFromACopyOfTheBackBuffer)
{
    camera->SetClearFlags(Camera::kClearDepthOnly);
    Device().ClearTargets(kGfxClearAll, ColorRGBAf(0.0f, 1.0f, 0.0f, 1.0f), 1.0f, 0);
    AddFilter(2, false);
    gFilterMaterial = assets->NewMaterial(assets->NewShader(kInvertShader));
    Render();
    EXPECT_EQ(gCalls, (std::vector<std::string>{ "2:first>back" }));
    HeadlessGLES2Context::RGBA8 pixel = Pixel(kSize / 2, kSize / 2);
    EXPECT_EQ(pixel.r, 255);
    EXPECT_EQ(pixel.g, 0) << "the green back buffer, copied and inverted";
}

// A device whose render targets are not upright (texel heights may be negative).
struct RenderTargetOrientation : GfxDevice
{
    static void SetUpright(GfxDevice& device, bool upright)
    {
        (device.*(&RenderTargetOrientation::SetRendererKind))(device.GetRenderer(), upright);
    }
};

TEST_F(ImageFilterTest, AScriptWithOnRenderImageIsAFilterWhileAttached)
{
    CallStatic("FilterProbe", "Take");
    MonoBehaviour* script = AddScript(*gameObject, "FilterProbe");
    ASSERT_NE(script, nullptr);
    ASSERT_EQ(gFilters->GetFinalFilters().size(), 1u);
    Render();
    EXPECT_EQ(ManagedText(CallStatic("FilterProbe", "Take")), "texture>screen;");
    script->SetEnabled(false);
    EXPECT_TRUE(gFilters->Empty());
    Render();
    EXPECT_EQ(ManagedText(CallStatic("FilterProbe", "Take")), "");
}

class BlitTest : public GLES2CameraTest
{
protected:
    void TearDown() override
    {
        RenderTargetOrientation::SetUpright(Device(), true);
        GLES2CameraTest::TearDown();
    }

    // A source whose lower half is red and upper half blue.
    RenderTexture* TwoColourSource()
    {
        RenderTexture* source = GetTempRenderTexturePool()->Acquire(kSize, kSize, kDepthFormatNone, kRTFormatARGB32, 0, kTempReadWriteLinear);
        ActivateRenderTexture(source, 0, 0);
        Device().ClearTargets(kGfxClearAll, ColorRGBAf(0.0f, 0.0f, 1.0f, 1.0f), 1.0f, 0);
        Device().ApplyScissorRect(0, 0, kSize, kSize / 2);
        Device().ClearTargets(kGfxClearAll, ColorRGBAf(1.0f, 0.0f, 0.0f, 1.0f), 1.0f, 0);
        Device().DisableScissorRect();
        ActivateRenderTexture(nullptr, 0, 0);
        return source;
    }
};

TEST_F(BlitTest, ANegativeTexelHeightFlipsTheQuad)
{
    Tarnu::Material* copy = assets->NewMaterial(assets->NewShader(TexturedShaderSource("Copy")));
    RenderTexture* source = TwoColourSource();
    SetTextureFlipped(source, false);
    ASSERT_GT(source->GetTexelSize().y, 0.0f);
    Blit(source, nullptr, copy, -1, true);
    EXPECT_EQ(Pixel(kSize / 2, 4).r, 255);
    EXPECT_EQ(Pixel(kSize / 2, kSize - 4).b, 255);

    RenderTargetOrientation::SetUpright(Device(), false);
    SetTextureFlipped(source, true);
    ASSERT_LT(source->GetTexelSize().y, 0.0f);
    Blit(source, nullptr, copy, -1, true);
    EXPECT_EQ(Pixel(kSize / 2, 4).b, 255);
    EXPECT_EQ(Pixel(kSize / 2, kSize - 4).r, 255);
    GetTempRenderTexturePool()->Release(source);
}

TEST_F(BlitTest, AnInvalidPassLogsDrawsNothingAndRestoresTheMatrices)
{
    Tarnu::Material* copy = assets->NewMaterial(assets->NewShader(TexturedShaderSource("Copy")));
    RenderTexture* source = TwoColourSource();
    Device().ClearTargets(kGfxClearAll, ColorRGBAf(0.0f, 1.0f, 0.0f, 1.0f), 1.0f, 0);
    Matrix4x4f projection;
    projection.MakeScale(Vector3f(2.0f, 3.0f, 4.0f));
    Device().LoadProjectionMatrix(projection);
    for (int pass : { 1, -2 })
    {
        LogCapture log;
        Blit(source, nullptr, copy, pass, true);
        EXPECT_EQ(log.Count("Invalid pass number for Graphics.Blit"), 1);
        EXPECT_EQ(Pixel(kSize / 2, kSize / 2).g, 255);
        EXPECT_EQ(Device().ReadProjectionMatrix().Get(1, 1), 3.0f);
    }
    Blit(source, nullptr, copy, 0, true);
    EXPECT_EQ(Pixel(kSize / 2, 4).r, 255);
    EXPECT_EQ(Device().ReadProjectionMatrix().Get(1, 1), 3.0f);
    GetTempRenderTexturePool()->Release(source);
}
}
