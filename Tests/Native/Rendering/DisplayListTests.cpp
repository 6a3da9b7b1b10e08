// The shell's display manager with the real runtime: a connected or disconnected screen hands the
// scripts' Display class the new list, and a camera drawing into a display that goes is given back
// to the screen.
#include <mono/metadata/object.h>

#include "Classes/Shell/DisplayManager.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Tests/Native/Rendering/RenderingTestSupport.h"
#include "Tests/Native/Support/CountingDisplayDriver.h"

namespace
{
// The native pointers of the scripts' display list, in order.
std::vector<void*> ScriptDisplayNatives()
{
    MonoClass* display = FindEngineClass("Display", false);
    MonoVTable* vtable = mono_class_vtable(mono_domain_get(), display);
    MonoArray* list = nullptr;
    mono_field_static_get_value(vtable, mono_class_get_field_from_name(display, "displays"), &list);
    MonoClassField* native = mono_class_get_field_from_name(display, "nativeDisplay");
    std::vector<void*> natives;
    for (uintptr_t i = 0; list != nullptr && i < mono_array_length(list); ++i)
    {
        void* pointer = nullptr;
        mono_field_get_value(mono_array_get(list, MonoObject*, i), native, &pointer);
        natives.push_back(pointer);
    }
    return natives;
}

// The drivers outlive the display manager, whose connections use them until its shutdown.
class DisplayListTest : public GLES2CameraTest
{
protected:
    void TearDown() override
    {
        DisplayManager::Shutdown();
        GLES2CameraTest::TearDown();
    }

    CountingDisplayDriver mainDriver{ 32, 32 };
    CountingDisplayDriver secondDriver{ 16, 8 };
};
}

TEST_F(DisplayListTest, ScriptsFollowConnectionsAndCamerasLeaveAGoneDisplay)
{
    ASSERT_TRUE(DisplayManager::Initialize(mainDriver));
    DisplayManager& manager = *DisplayManager::Instance();
    manager.UpdateDisplayListInTarnu();
    EXPECT_EQ(std::vector<void*>{ &manager.MainDisplay() }, ScriptDisplayNatives());

    DisplayConnection& second = manager.ScreenDidConnect(secondDriver);
    EXPECT_EQ((std::vector<void*>{ &manager.MainDisplay(), &second }), ScriptDisplayNatives());

    // A camera drawing into the second display's buffers draws to the screen once it is gone;
    // one drawing elsewhere keeps its target.
    ASSERT_TRUE(second.RecreateSurface(true, true));
    camera->SetTargetBuffers(TextureID(), RenderSurfaceHandle(second.Surface().colorSurface),
                             RenderSurfaceHandle(second.Surface().depthSurface), nullptr);
    ASSERT_TRUE(manager.MainDisplay().RecreateSurface(true, true));
    Camera* other = static_cast<Camera*>(AddComponentByName(*NewGameObject("Other camera"), "Camera", nullptr));
    other->SetTargetBuffers(TextureID(), RenderSurfaceHandle(manager.MainDisplay().Surface().colorSurface),
                            RenderSurfaceHandle(manager.MainDisplay().Surface().depthSurface), nullptr);
    manager.ScreenDidDisconnect(secondDriver);
    EXPECT_EQ(nullptr, camera->GetTargetColorSurface().object);
    EXPECT_EQ(nullptr, camera->GetTargetDepthSurface().object);
    EXPECT_EQ(manager.MainDisplay().Surface().colorSurface, other->GetTargetColorSurface().object);
    EXPECT_EQ(std::vector<void*>{ &manager.MainDisplay() }, ScriptDisplayNatives());
    DestroyGameObjectHierarchy(*other->GetGameObject());
}
