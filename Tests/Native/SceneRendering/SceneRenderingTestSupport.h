#pragma once
// What the rendering tests share: the engine's classes started once with a recording device
// installed, a fixture that brackets each test with the shader-system start and clean-up, and
// small makers of registered textures, game objects and level managers.

#include <functional>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Tests/Native/Rendering/RenderingTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"
#include "Tests/Native/Support/SerializedBytes.h"

RecordingGfxDevice& RenderTestDevice();

class RenderTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    RecordingGfxDevice& device = RenderTestDevice();
};

// A registered texture of the size (uploaded to the recording device).
Texture2D* NewTestTexture2D(int width, int height);
// An active game object with a Transform and, when classID is not 0, a component of that class;
// the component is returned (the game object when classID is 0).
Object* NewObjectWithComponent(const char* name, int classID);
template<class T> T* NewComponent(const char* name) { return static_cast<T*>(NewObjectWithComponent(name, T::kClassID)); }
// A test renderer (a unit box) on a new active game object, queued for the scene registry.
TestRenderer* NewTestRenderer(const char* name);
// Destroys the game object and its components.
void DestroyWithGameObject(Tarnu::Component* component);
// A registered object of the class, installed in its manager slot when it is a level manager.
Object* NewLevelManager(int classID, int slot);

// A component whose game object wants "OnWillRenderObject"; each message runs the callback.
class WillRenderReceiver : public Tarnu::Component
{
public:
    static constexpr int kClassID = 220;
    WillRenderReceiver(MemoryLabel label, ObjectCreationMode mode) : Component(label, mode) {}
    int QueryClassID() const override { return kClassID; }
    uint32_t SupportedMessages() override { return 16; }

    std::function<void(WillRenderReceiver&)> onWillRender;
    int received = 0;
};
// Attaches a receiver to the component's game object.
WillRenderReceiver* AddWillRenderReceiver(Tarnu::Component& component);
// An OcclusionPortal on a new game object (the class is registered for the tests only).
class OcclusionPortal;
OcclusionPortal* NewOcclusionPortal(bool open);

// Capabilities that let the recording device draw shadow maps (256 MB of video memory, render
// textures up to 256), and the temporary texture pool they are taken from; both restored after.
class ScopedShadowCaps
{
public:
    ScopedShadowCaps();
    ~ScopedShadowCaps();

private:
    GraphicsCaps m_Saved;
};
