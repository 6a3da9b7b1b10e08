#pragma once
// Shared set-up of the rendering tests: the engine with the real runtime and the fixture scripts
// (FixtureScripts.cs) started once per process, a renderer class drawing a unit box, and game
// objects carrying one.

#include <string>

#include <gtest/gtest.h>

#include "Runtime/Filters/Renderer.h"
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
