// Mouse messages to game objects from the scripts' SendMouseEvents: cameras and colliders made by
// scripts, the pointer and button 0 set in the input manager frame by frame, and what the objects'
// receivers heard.
#include <gtest/gtest.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Tests/Native/Support/ScriptFixtures.h"

namespace
{
float Unbox(MonoObject* value)
{
    return *static_cast<float*>(mono_object_unbox(value));
}

class MouseMessageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (InputManagerInstance() == nullptr)
        {
            m_Own.reset(new InputManager(kMemManager, CreationModeDefault));
            ManagerTable::Instance().Set(ManagerContext_InputManager, m_Own.get());
        }
        input = InputManagerInstance();
        input->ResetInputState();
        camera = NativeCamera(CallStatic("MouseCalls", "MakeCamera", {ManagedString("main")}));
        Box("A", -2, 0);
        Box("B", 2, 0);
        ManagedText(CallStatic("Trace", "Take"));
    }
    void TearDown() override
    {
        input->ResetInputState();
        CallStatic("MouseCalls", "DestroyMade");
        CallStatic("Trace", "Take");
        if (m_Own != nullptr)
            ManagerTable::Instance().Set(ManagerContext_InputManager, nullptr);
    }
    void Box(const char* name, float x, int layer)
    {
        CallStatic("MouseCalls", "MakeBox", {ManagedString(name), &x, &layer});
    }
    // The pointer over world x (on the axis), button 0 pressed or not: one call, what was heard.
    std::string Frame(float worldX, bool pressed, int mouseUsed = 0)
    {
        float x = Unbox(CallStatic("MouseCalls", "ScreenX", {&worldX}));
        float y = Unbox(CallStatic("MouseCalls", "ScreenY", {&worldX}));
        input->SetMousePosition(Vector2f(x, y));
        input->SetKeyState(kMouseButtonKeyBase, pressed);
        CallStatic("MouseCalls", "Send", {&mouseUsed});
        input->NextFrame();
        return ManagedText(CallStatic("Trace", "Take"));
    }
    Camera* NativeCamera(MonoObject* managed) { return ScriptingObjectToObject<Camera>(managed); }

    InputManager* input = nullptr;
    Camera* camera = nullptr; // the native camera outlives its managed wrapper
    std::unique_ptr<InputManager> m_Own;
};
} // namespace

TEST_F(MouseMessageTest, PressAndReleaseOverOneObjectClicksBeforeTheRelease)
{
    EXPECT_EQ("A.down,A.enter,A.over", Frame(-2, true));
    EXPECT_EQ("A.drag,A.over", Frame(-2, true));
    EXPECT_EQ("A.click,A.up,A.over", Frame(-2, false));
    EXPECT_EQ("A.exit", Frame(8, false));
}

TEST_F(MouseMessageTest, DragFromOneObjectToAnotherReleasesTheFirstWithoutClick)
{
    EXPECT_EQ("A.down,A.enter,A.over", Frame(-2, true));
    EXPECT_EQ("A.drag,A.exit,B.enter,B.over", Frame(2, true));
    EXPECT_EQ("A.drag,B.over", Frame(2, true));
    EXPECT_EQ("A.up,B.over", Frame(2, false));
}

TEST_F(MouseMessageTest, WithTheGUIUsingTheMouseReleaseAndExitStillArrive)
{
    EXPECT_EQ("A.down,A.enter,A.over", Frame(-2, true));
    EXPECT_EQ("A.up,A.exit", Frame(-2, false, 1));
    EXPECT_EQ("A.enter,A.over", Frame(-2, false));
}

TEST_F(MouseMessageTest, LayerTwoAndEventMaskZeroGiveNoPhysicsHits)
{
    Box("ignored", 6, 2);
    ManagedText(CallStatic("Trace", "Take"));
    EXPECT_EQ("", Frame(6, false));
    camera->SetEventMask(0);
    EXPECT_EQ("", Frame(-2, false));
    camera->SetEventMask(~0u);
    EXPECT_EQ("A.enter,A.over", Frame(-2, false));
}

TEST_F(MouseMessageTest, ALaterCameraThatClearsHidesAnEarlierCamerasHit)
{
    Camera* back = NativeCamera(CallStatic("MouseCalls", "MakeCamera", {ManagedString("second")}));
    back->SetDepth(5); // after the main camera
    back->SetEventMask(0); // and it hits nothing itself
    struct Row { int clearFlags; const char* heard; };
    // An event mask of 0 never clears; with a mask, a camera seeing nothing clears for 1 and 2 only.
    EXPECT_EQ("A.enter,A.over", Frame(-2, false));
    back->SetEventMask(1u << 30); // a layer nothing is on
    const Row rows[] = {{1, "A.exit"}, {3, "A.enter,A.over"}, {2, "A.exit"}, {4, "A.enter,A.over"}};
    for (const Row& row : rows)
    {
        back->SetClearFlags(row.clearFlags);
        EXPECT_EQ(row.heard, Frame(-2, false)) << row.clearFlags;
    }
}
