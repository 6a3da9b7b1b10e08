// GUI drawing on the OpenGL ES 2.0 device over Mesa, read back: a label's glyphs land inside its
// rectangle, and a pushed clip area cuts them at its edges. The GUI shaders and the built-in font
// come from the built-in resources file the build writes.
#include <gtest/gtest.h>

#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/IMGUI/GUIDrawingResources.h"
#include "Runtime/IMGUI/GUIStyleDrawing.h"
#include "Runtime/IMGUI/GUIContent.h"
#include "Runtime/IMGUI/GUIGlobalState.h"
#include "Runtime/IMGUI/TextLayoutCache.h"
#include "Runtime/Misc/DefaultResources.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Serialize/PathNamePersistentManager.h"
#include "Runtime/Shaders/Shader.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"

namespace
{
// The surface is the screen.
class ScreenOfSurface : public PlayerLoopHooks
{
public:
    int GetScreenWidth() override { return 64; }
    int GetScreenHeight() override { return 64; }
};

class GUIDrawingGLES2Test : public GLES2DeviceTest
{
protected:
    // The built-in resources are read once: the GUI keeps their font and materials for the life
    // of the process, as the player does.
    static void SetUpTestSuite()
    {
        PathNamePersistentManager* manager = new PathNamePersistentManager(2);
        manager->SetPathRemap("library/tarnu default resources", TARNU_BUILTIN_RESOURCES_FILE);
        DestroyDefaultResources();
        CreateDefaultResources();
        InitializeDefaultResources();
    }

    void SetUp() override
    {
        GLES2DeviceTest::SetUp();
        VorselInitialize();
        SetPlayerLoopHooks(&m_Screen);
        style.m_States[0].m_TextColor = ColorRGBAf(1, 1, 1, 1);
        content.m_Text.FromUTF8("WWWWWWWWWW");
        gui.SetEventPointer(&event);
        event.type = kEventRepaint;
        CurrentGfxDevice().ClearTargets(kGfxClearAll, ColorRGBAf(0, 0, 0, 1), 1, 0);
    }
    void TearDown() override
    {
        gui.SetEventPointer(nullptr);
        GetTextLayoutCache().Clear();
        SetPlayerLoopHooks(nullptr);
        VorselCleanup();
        // The built-in shaders outlive each test's device: what they made on it goes with it.
        ReleaseAllShaderGpuResources();
        GLES2DeviceTest::TearDown();
    }

    // Whether a pixel in GUI space (y down) was drawn on.
    bool Lit(int x, int y) { return Pixel(x, kSize - 1 - y).r > 40; }
    // Lit pixels inside and outside the rectangle.
    void CountLit(const RectInt& r, int& inside, int& outside)
    {
        inside = outside = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (Lit(x, y))
                    ++(x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height ? inside : outside);
    }

    GUIGlobalState& gui = GetGUIGlobalState();
    Event event;
    GUIStyle style;
    GUIContent content;

private:
    ScreenOfSurface m_Screen;
};

// One device for every drawing: the font's, the clip texture's and the white texture's GL
// textures live in its context.
TEST_F(GUIDrawingGLES2Test, LabelsTexturesAndCursorsLandInsideTheirAreas)
{
    content.m_Text.FromUTF8("WWW");
    gui.m_ClipStack.BeginOnGUI(event);
    style.Draw(Rectf(8, 20, 48, 20), content, false, false, false, false);
    gui.m_ClipStack.EndOnGUI(event);
    int inside = 0, outside = 0;
    CountLit(RectInt{8, 20, 48, 20}, inside, outside);
    EXPECT_GT(inside, 50);
    EXPECT_EQ(0, outside);

    CurrentGfxDevice().ClearTargets(kGfxClearAll, ColorRGBAf(0, 0, 0, 1), 1, 0);
    content.m_Text.FromUTF8("WWWWWWWWWW");
    gui.m_ClipStack.BeginOnGUI(event);
    gui.m_ClipStack.Push(event, Rectf(16, 16, 16, 32), Vector2f(0, 0), Vector2f(0, 0), false);
    // Local space of the area: the label starts 8 left of it and runs far past its right edge.
    style.Draw(Rectf(-8, 4, 64, 20), content, false, false, false, false);
    gui.m_ClipStack.Pop(event);
    gui.m_ClipStack.EndOnGUI(event);
    CountLit(RectInt{16, 16, 16, 32}, inside, outside);
    EXPECT_GT(inside, 20);
    EXPECT_EQ(0, outside);

    // A white texture drawn across the whole surface inside the same area: opaque inside it,
    // transparent outside.
    CreateBuiltinTextures();
    ASSERT_NE(nullptr, BuiltinWhiteTexture());
    CurrentGfxDevice().ClearTargets(kGfxClearAll, ColorRGBAf(0, 0, 0, 1), 1, 0);
    gui.m_ClipStack.BeginOnGUI(event);
    gui.m_ClipStack.Push(event, Rectf(16, 16, 16, 32), Vector2f(0, 0), Vector2f(0, 0), false);
    SetGUIClipRect(gui.m_ClipStack.GetVisibleRect());
    DrawGUITextureClipped(Rectf(-16, -16, 64, 64), *BuiltinWhiteTexture(), 0, 0, 0, 0, ColorRGBAf(1, 1, 1, 1));
    gui.m_ClipStack.Pop(event);
    gui.m_ClipStack.EndOnGUI(event);
    CountLit(RectInt{16, 16, 16, 32}, inside, outside);
    EXPECT_EQ(16 * 32, inside);
    EXPECT_EQ(0, outside);

    // A background drawn at (10.4, 10.6, 20.3, 5.5) covers its edges rounded to whole pixels:
    // x 10 to 31, y 11 to 16.
    CurrentGfxDevice().ClearTargets(kGfxClearAll, ColorRGBAf(0, 0, 0, 1), 1, 0);
    GUIStyle box;
    box.m_States[0].m_Background = BuiltinWhiteTexture()->GetInstanceID();
    gui.m_ClipStack.BeginOnGUI(event);
    box.Draw(Rectf(10.4f, 10.6f, 20.3f, 5.5f), GUIContent(), false, false, false, false);
    gui.m_ClipStack.EndOnGUI(event);
    CountLit(RectInt{10, 11, 21, 5}, inside, outside);
    EXPECT_EQ(21 * 5, inside);
    EXPECT_EQ(0, outside);

    // Invisible text in a field exactly as wide as it: the cursor after it would fall on the
    // field's right edge and is drawn 1 unit inside.
    CurrentGfxDevice().ClearTargets(kGfxClearAll, ColorRGBAf(0, 0, 0, 1), 1, 0);
    style.m_States[0].m_TextColor = ColorRGBAf(0, 0, 0, 0);
    content.m_Text.FromUTF8("WW");
    const float width = style.CalcSize(content).x;
    const Rectf field(8, 8, width, 20);
    gui.m_ClipStack.BeginOnGUI(event);
    style.DrawWithTextSelection(field, content, false, false, false, true, false, 2, 2, ColorRGBAf(1, 0, 0, 1), ColorRGBAf(0, 0, 1, 1));
    gui.m_ClipStack.EndOnGUI(event);
    const int right = int(field.x + field.width);
    EXPECT_TRUE(Lit(right - 1, 12));
    EXPECT_FALSE(Lit(right, 12));
    ExpectNoGLError();
}
}
