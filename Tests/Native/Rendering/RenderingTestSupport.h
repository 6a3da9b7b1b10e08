#pragma once
// Shared set-up of the rendering tests: the engine with the real runtime and the fixture scripts
// (FixtureScripts.cs) started once per process, a renderer class drawing a unit box, and game
// objects carrying one.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Runtime/Filters/Renderer.h"
#include "Tests/Native/Shaders/ShaderAssetSupport.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"
#include "Tests/Native/Support/ScriptFixtures.h"

// A renderer whose local bounds are the box around the origin with the given half size.
class TestRenderer : public Renderer
{
public:
    TestRenderer(MemoryLabel label, ObjectCreationMode mode) : Renderer(kRendererMesh, label, mode) {}
    void Render(int, const VertexChannelBindings&) override {}
    void RecomputeLocalBounds() override { m_TransformInfo.localAABB = AABB(Vector3f::zero, halfSize); }

    Vector3f halfSize = Vector3f(1.0f, 1.0f, 1.0f);
};

// A new active game object with a transform and a TestRenderer, loaded (queued for the scene).
TestRenderer* NewRendererObject(const char* name);
// Destroys the renderer's game object with its components.
void DestroyRendererObject(TestRenderer* renderer);
// The visibility messages VisibilityProbe scripts received so far, emptied.
std::string TakeVisibilityMessages();

class RenderManager;
// A RenderManager in its manager slot for the scope (replacing and then restoring what was there).
class ScopedRenderManager
{
public:
    ScopedRenderManager();
    ~ScopedRenderManager();
    RenderManager& operator*() const { return *m_Manager; }
    RenderManager* operator->() const { return m_Manager; }

private:
    RenderManager* m_Manager;
    class GameManager* m_Saved;
};

// Each test starts with an empty scene registry.
class RenderingTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};

class Camera;
class ScreenManager;
// The OpenGL ES 2.0 device with a camera filling its 64 x 64 surface as the render manager's
// current camera, the shader system, the temporary render-texture pool and test shader assets.
class GLES2CameraTest : public GLES2DeviceTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    Camera* camera = nullptr;
    std::unique_ptr<ScopedRenderManager> manager;
    std::unique_ptr<ShaderAssets> assets;

private:
    ScreenManager* m_SavedScreen = nullptr;
};

// The m_Script text of the built-in resources description's object of that name, unescaped.
std::string BuiltinShaderText(const char* name);

// The camera set-up with the built-in "Hidden/BlitCopy" shader (from the description) mapped.
class GLES2BlitCopyTest : public GLES2CameraTest
{
protected:
    void SetUp() override;
};
