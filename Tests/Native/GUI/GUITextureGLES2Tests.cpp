// GUI textures and DrawGUITexture drawn on Mesa with the built-in GUI texture shader and read
// back: pixel snapping, nine-slice borders that keep their pixel size, the tint, the screen
// rectangle of an element, and the software cursor's hook.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Camera/ScreenMatrices.h"
#include "Runtime/Filters/GUI/DrawGUITexture.h"
#include "Runtime/Filters/GUI/GUITexture.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Misc/DefaultResources.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Misc/SubsystemHooks.h"
#include "Runtime/Serialize/PathNamePersistentManager.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/Log.h"
#include "Tests/Native/Support/DataRoundTrip.h"
#include "Tests/Native/Support/EngineClassStartup.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// Registered during static initialisation, so the engine's classes are started before the first
// test runs. gtest takes ownership of the environment.
const ::testing::Environment* const kGUITextureGLES2TestsEnvironment = ::testing::AddGlobalTestEnvironment(new EngineClassesEnvironment());

// The shader doubles the tint, so 128 in a channel leaves the texture's own value unchanged.
const ColorRGBA32 kNeutral(128, 128, 128, 255);
const ColorRGBAf kRed(1, 0, 0, 1), kBlue(0, 0, 1, 1);

class GUITextureGLES2Test : public GLES2DeviceTest
{
protected:
    // The device from the base class has to exist first. The default resources are then made anew
    // after the path is mapped to the built-in resources file, which is where the GUI texture
    // shader is looked up. The pixel matrix makes one unit one pixel, so rectangles in the tests
    // can be compared directly with pixel columns and rows.
    void SetUp() override
    {
        GLES2DeviceTest::SetUp();
        m_Manager.reset(new PathNamePersistentManager(2));
        m_Manager->SetPathRemap("library/tarnu default resources", TARNU_BUILTIN_RESOURCES_FILE);
        DestroyDefaultResources();
        CreateDefaultResources();
        InitializeDefaultResources();
        GfxDevice& device = CurrentGfxDevice();
        device.ApplyViewport(0, 0, kSize, kSize);
        device.ClearTargets(kGfxClearAll, ColorRGBAf(0, 0, 0, 1), 1, 0);
        LoadPixelMatrix(Rectf(0, 0, kSize, kSize), device, true, false);
        device.LoadWorldMatrix(Matrix4x4f::identity);
    }

    void TearDown() override
    {
        // Ids are kept instead of pointers, so an object that is already gone is simply not found.
        for (int id : m_Objects)
            if (Object* object = FindObjectWithInstanceID(id))
                DestroyObjectWithChecks(object, true);
        // The order matters from here on: the material is let go before the loaded objects are
        // deleted, these go before the manager is reset, and the device goes last.
        ForgetGUITextureMaterial();
        dynamic_array<Object*> objects(kMemDynamicArray);
        Object::FindAllDerivedObjectPointers(ClassID_Object, &objects, 0);
        for (Object* object : objects)
            if (object->IsPersistent() || object->GetHideFlags() == 13)
                DeleteObject(object);
        m_Manager.reset();
        DestroyDefaultResources();
        // Made again without the resources file mapped, so later tests in the same process still
        // find default resources.
        CreateDefaultResources();
        GLES2DeviceTest::TearDown();
    }

    // A point-filtered texture: the left half of its columns red, the right half blue.
    Texture2D* HalfRedHalfBlue(int width, int height)
    {
        Texture2D* texture = static_cast<Texture2D*>(ProduceObjectHelper<Texture2D>(kMemTexture, CreationModeDefault));
        RegisterObjectWithNewInstanceID(texture);
        m_Objects.push_back(texture->GetInstanceID());
        EXPECT_TRUE(texture->InitImage(width, height, kTexFormatRGBA32, 0, 1));
        // The halves split at width / 2. Point filtering keeps the edge between them sharp, so a
        // pixel is either full red or full blue, and Apply has to follow the last SetPixel for the
        // texture to show the colours.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                texture->SetPixel(0, x, y, x < width / 2 ? kRed : kBlue);
        texture->ChangeFilterMode(0);
        texture->Apply(false, false);
        return texture;
    }

    // The first and one-past-last column of row y whose pixel is not black.
    std::pair<int, int> CoveredColumns(int y)
    {
        // Both stay -1 for a row that is entirely black. Gaps between the first and last covered
        // pixel are not noticed.
        int first = -1, last = -1;
        for (int x = 0; x < kSize; ++x)
        {
            const HeadlessGLES2Context::RGBA8 p = Pixel(x, y);
            if (p.r + p.g + p.b == 0)
                continue;
            if (first < 0)
                first = x;
            last = x + 1;
        }
        return {first, last};
    }

    std::vector<int> m_Objects;

private:
    std::unique_ptr<PathNamePersistentManager> m_Manager;
};

TEST_F(GUITextureGLES2Test, DrawGUITextureSnapsTheRectangleToWholePixels)
{
    Texture2D* texture = HalfRedHalfBlue(2, 2);
    ASSERT_NE(nullptr, GetGUITextureMaterial()) << "the built-in GUI texture shader";
    // Both edges are rounded, not the width: the left one from 10.4 to 10 and the right one from
    // 10.4 + 20.2 = 30.6 to 31, which covers 21 columns.
    DrawGUITextureWhole(Rectf(10.4f, 20.0f, 20.2f, 10.0f), texture, kNeutral, nullptr);
    ExpectNoGLError();
    EXPECT_EQ(std::make_pair(10, 31), CoveredColumns(25));
    EXPECT_EQ(std::make_pair(-1, -1), CoveredColumns(31)) << "rows 20 to 29 only";
    // The neutral tint doubles to the texture's own colours.
    EXPECT_EQ(255, Pixel(12, 25).r);
    EXPECT_EQ(255, Pixel(29, 25).b);
}

TEST_F(GUITextureGLES2Test, ALeftBorderKeepsItsPixelsWhateverTheWidth)
{
    // Sixteen texels: a left border of 8 is the red half, the stretched middle the blue one.
    Texture2D* texture = HalfRedHalfBlue(16, 4);
    for (float width : {24.0f, 48.0f})
    {
        // Cleared for each width, so pixels from the previous rectangle cannot satisfy the checks.
        CurrentGfxDevice().ClearTargets(kGfxClearAll, ColorRGBAf(0, 0, 0, 1), 1, 0);
        DrawGUITextureWithBorders(Rectf(8, 8, width, 16), texture, 8, 0, 0, 0, kNeutral, nullptr);
        // The border runs from x = 8 to 16 at both widths, so 15 is its last red column and 16 the
        // first blue one. The third check reads the last column of the rectangle, 31 or 55.
        EXPECT_EQ(255, Pixel(15, 16).r) << width;
        EXPECT_EQ(255, Pixel(16, 16).b) << width;
        EXPECT_EQ(255, Pixel(int(8 + width - 1), 16).b) << width;
    }
    // Without borders the red half stretches with the rectangle.
    CurrentGfxDevice().ClearTargets(kGfxClearAll, ColorRGBAf(0, 0, 0, 1), 1, 0);
    DrawGUITextureWhole(Rectf(8, 8, 48, 16), texture, kNeutral, nullptr);
    // The colours now meet in the middle of the rectangle, at 8 + 48 / 2 = 32.
    EXPECT_EQ(255, Pixel(31, 16).r);
    EXPECT_EQ(255, Pixel(32, 16).b);
    ExpectNoGLError();
}

TEST_F(GUITextureGLES2Test, ANullTextureIsReportedAndDrawsNothing)
{
    LogCapture capture;
    DrawGUITextureWhole(Rectf(0, 0, 64, 64), nullptr, kNeutral, nullptr);
    // The null pointer is reported as an error and the call returns with the target still black.
    EXPECT_EQ(kLogModeError, capture.ModeOf("DrawGUITexture: texture is null"));
    EXPECT_EQ(std::make_pair(-1, -1), CoveredColumns(32));
}

TEST_F(GUITextureGLES2Test, TheCursorHookDrawsTheTextureWhole)
{
    Texture2D* texture = HalfRedHalfBlue(2, 2);
    // The hook takes float colours, so its neutral tint is 0.5 in each channel, the counterpart of
    // 128 in bytes.
    GetSubsystemHooks().DrawGUITextureWhole(Rectf(4, 4, 8, 8), *texture, ColorRGBAf(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(std::make_pair(4, 12), CoveredColumns(8));
    EXPECT_EQ(255, Pixel(5, 8).r) << "half alpha doubled: opaque";
}

class GUITextureElementTest : public GUITextureGLES2Test
{
protected:
    // The position and scale are fractions of the camera rectangle, while the inset is in pixels.
    // The game object's id is noted for TearDown, so the returned element must not be deleted by
    // the test.
    GUITexture* Element(const Vector3f& position, const Vector3f& scale, const Rectf& inset)
    {
        Tarnu::GameObject* gameObject = CreateGameObject("gui", "Transform", "GUITexture", nullptr);
        m_Objects.push_back(gameObject->GetInstanceID());
        Tarnu::Transform* transform = Tarnu::GetTransformOf(*gameObject);
        transform->SetLocalPosition(position);
        transform->SetLocalScale(scale);
        GUITexture* element = static_cast<GUITexture*>(gameObject->FindComponentExact(ClassID_GUITexture));
        element->SetPixelInset(inset);
        return element;
    }
};

TEST_F(GUITextureElementTest, TheScreenRectangleIsThePositionScaledToTheCameraPlusTheInset)
{
    GUITexture* element = Element(Vector3f(0.5f, 0.5f, 0), Vector3f(0, 0, 0), Rectf(-64, -32, 128, 64));
    // Across, 0.5 * 480 = 240, and the inset of -64 with width 128 gives 176 to 304. Upwards, 0.5
    // * 320 = 160 gives 128 to 192 in the same way.
    const Rectf rect = element->GetScreenRect(Rectf(0, 0, 480, 320));
    EXPECT_FLOAT_EQ(176, rect.x);
    EXPECT_FLOAT_EQ(128, rect.y);
    EXPECT_FLOAT_EQ(304, rect.x + rect.width);
    EXPECT_FLOAT_EQ(192, rect.y + rect.height);
    // Scale stretches with the camera: a quarter of it each side of the centre.
    element = Element(Vector3f(0.5f, 0.5f, 0), Vector3f(0.5f, 0.25f, 1), Rectf(0, 0, 0, 0));
    // The width is 0.5 * 480 = 240, centred on 240, so it starts at 120. The height is 0.25 * 320
    // = 80.
    const Rectf scaled = element->GetScreenRect(Rectf(0, 0, 480, 320));
    EXPECT_FLOAT_EQ(120, scaled.x);
    EXPECT_FLOAT_EQ(240, scaled.width);
    EXPECT_FLOAT_EQ(80, scaled.height);
}

TEST_F(GUITextureElementTest, AnElementDrawsItsTintedTextureWithBorders)
{
    Texture2D* texture = HalfRedHalfBlue(16, 4);
    // The inset is centred on the middle of the surface: 48 columns from 8 to 55 and 16 rows from
    // 24 to 39.
    GUITexture* element = Element(Vector3f(0.5f, 0.5f, 0), Vector3f(0, 0, 0), Rectf(-24, -8, 48, 16));
    element->SetTexture(texture);
    element->SetBorders(8, 0, 0, 0);
    // Doubled, this is full red, green and alpha but half blue, so a wrong channel order would
    // show.
    element->SetColor(ColorRGBAf(0.5f, 0.5f, 0.25f, 0.5f));
    element->Render(Rectf(0, 0, kSize, kSize));
    ExpectNoGLError();
    EXPECT_EQ(std::make_pair(8, 56), CoveredColumns(32));
    // The tint doubled: red texels stay red, blue ones take half their blue.
    EXPECT_EQ(255, Pixel(15, 32).r);
    // The red border ends at column 15, so this pixel belongs to the stretched blue part.
    EXPECT_EQ(0, Pixel(16, 32).r);
    // The tint passes through bytes before it is doubled, hence the small tolerance.
    EXPECT_NEAR(128, Pixel(16, 32).b, 2);
    EXPECT_EQ(std::make_pair(-1, -1), CoveredColumns(23)) << "rows 24 to 39";
    EXPECT_NE(std::make_pair(-1, -1), CoveredColumns(24));
}

TEST(GUIColor, ChannelsClampToBytes)
{
    // One case for each channel: above 1 gives 255, below 0 gives 0, 0.5 * 255 = 127.5 rounds up
    // to 128, and a NaN gives 0.
    const ColorRGBA32 bytes = GUIColorToBytes(ColorRGBAf(1.5f, -0.2f, 0.5f, std::nanf("")));
    EXPECT_EQ(255, bytes.r);
    EXPECT_EQ(0, bytes.g);
    EXPECT_EQ(128, bytes.b);
    EXPECT_EQ(0, bytes.a);
}

TEST_F(GUITextureElementTest, FieldsSurviveAWriteAndReadBack)
{
    GUITexture* element = Element(Vector3f(0, 0, 0), Vector3f(1, 1, 1), Rectf(1, 2, 3, 4));
    element->SetBorders(5, 6, 7, 8);
    element->SetColor(ColorRGBAf(0.1f, 0.2f, 0.3f, 0.4f));
    GUITexture* copy = static_cast<GUITexture*>(WriteAndReadBack(*element));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(Rectf(1, 2, 3, 4), copy->GetPixelInset());
    EXPECT_FLOAT_EQ(0.3f, copy->GetColor().b);
    // The copy is not in m_Objects, so the test has to delete it itself.
    DeleteObject(copy);
}
} // namespace
