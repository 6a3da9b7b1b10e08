#include <vector>

#include "Runtime/Camera/RenderScene.h"
#include "Tests/Native/Rendering/RenderingTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
using RenderSceneTest = RenderingTest;

std::vector<TestRenderer*> RegisteredRenderers(int count)
{
    std::vector<TestRenderer*> renderers;
    for (int i = 0; i < count; ++i)
        renderers.push_back(NewRendererObject("Node"));
    UpdateQueuedRenderers();
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(renderers[i]->GetSceneHandle(), i);
    return renderers;
}

void DestroyAll(std::vector<TestRenderer*>& renderers)
{
    for (TestRenderer* renderer : renderers)
        DestroyRendererObject(renderer);
}

// One frame: the start-of-frame ageing, then the cameras' culls marking the given renderers.
void Frame(const std::vector<std::vector<TestRenderer*>>& seenByEachCamera)
{
    RenderScene& scene = GetRenderScene();
    scene.EndFrameVisibility();
    for (const std::vector<TestRenderer*>& seen : seenByEachCamera)
    {
        for (TestRenderer* renderer : seen)
            scene.GetVisibilityArray()[renderer->GetSceneHandle()] |= kVisibleThisFrame;
        scene.NotifyBecameVisible();
    }
}

TEST_F(RenderSceneTest, RemovalSwapsTheLastNodeInAndTellsItsHandle)
{
    std::vector<TestRenderer*> renderers = RegisteredRenderers(10);
    RenderScene& scene = GetRenderScene();
    scene.MarkNodeDirty(9);
    renderers[3]->RemoveFromScene();
    EXPECT_EQ(scene.GetNodeCount(), 9);
    EXPECT_EQ(renderers[9]->GetSceneHandle(), 3);
    EXPECT_EQ(scene.GetNode(3).renderer, renderers[9]);
    // The moved node's pending bounds refresh follows it.
    EXPECT_EQ(scene.GetDirtyList().back(), 3);

    renderers[9]->RemoveFromScene();
    renderers[8]->RemoveFromScene();
    EXPECT_EQ(scene.GetNodeCount(), 7);
    EXPECT_EQ(renderers[7]->GetSceneHandle(), 3);
    EXPECT_EQ(scene.GetNode(3).renderer, renderers[7]);
    DestroyAll(renderers);
}

TEST_F(RenderSceneTest, RemovalsDuringCallbacksWaitAndApplyFromTheTop)
{
    std::vector<TestRenderer*> renderers = RegisteredRenderers(8);
    RenderScene& scene = GetRenderScene();
    scene.SetCallbackNesting(true);
    EXPECT_EQ(scene.AddRenderer(*renderers[0]), kInvalidSceneHandle);
    EXPECT_EQ(scene.RemoveRenderer(2), renderers[2]);
    EXPECT_EQ(scene.RemoveRenderer(7), renderers[7]);
    EXPECT_EQ(scene.GetNodeCount(), 8);
    EXPECT_TRUE(scene.GetNode(2).removalPending);
    scene.SetCallbackNesting(false);

    scene.ApplyPendingRemovals();
    EXPECT_EQ(scene.GetNodeCount(), 6);
    for (int i = 0; i < scene.GetNodeCount(); ++i)
    {
        EXPECT_NE(scene.GetNode(i).renderer, renderers[2]);
        EXPECT_NE(scene.GetNode(i).renderer, renderers[7]);
        EXPECT_EQ(static_cast<Renderer*>(scene.GetNode(i).renderer)->GetSceneHandle(), i);
    }
    // The renderers still believe they are registered: their own removal code resets that.
    renderers[2]->SetSceneHandle(kInvalidSceneHandle);
    renderers[7]->SetSceneHandle(kInvalidSceneHandle);
    DestroyAll(renderers);
}

TEST_F(RenderSceneTest, InvalidHandlesAreRefused)
{
    LogCapture log;
    EXPECT_EQ(GetRenderScene().RemoveRenderer(0), nullptr);
    EXPECT_EQ(GetRenderScene().RemoveRenderer(-1), nullptr);
    EXPECT_EQ(log.Count("Invalid SceneHandle"), 2);
}

TEST_F(RenderSceneTest, VisibilityIsToldOncePerChange)
{
    std::vector<TestRenderer*> renderers = RegisteredRenderers(2);
    for (TestRenderer* renderer : renderers)
        AddScript(*renderer->GetGameObject(), "VisibilityProbe");

    // Frame 1: both cameras see renderer 0; it is told once.
    Frame({{renderers[0]}, {renderers[0]}});
    EXPECT_EQ(TakeVisibilityMessages(), "Visible;");
    EXPECT_TRUE(renderers[0]->IsCurrentlyVisible());
    // Frame 2: nobody sees it; it is told only when frame 3 starts.
    Frame({{}});
    EXPECT_EQ(TakeVisibilityMessages(), "");
    EXPECT_TRUE(renderers[0]->IsCurrentlyVisible());
    GetRenderScene().EndFrameVisibility();
    EXPECT_EQ(TakeVisibilityMessages(), "Invisible;");
    EXPECT_FALSE(renderers[0]->IsCurrentlyVisible());
    // Seen in consecutive frames: no new message.
    Frame({{renderers[1]}});
    Frame({{renderers[1]}});
    EXPECT_EQ(TakeVisibilityMessages(), "Visible;");
    DestroyAll(renderers);
}

TEST_F(RenderSceneTest, OcclusionSlotsKeepTheirPlaceUntilTheOcclusionDataGoes)
{
    std::vector<TestRenderer*> renderers = RegisteredRenderers(3);
    RenderScene& scene = GetRenderScene();
    scene.SetOcclusionSlotCount(2);
    renderers[0]->RemoveFromScene();
    EXPECT_EQ(scene.GetNodeCount(), 3);
    EXPECT_EQ(scene.GetNode(0).renderer, nullptr);
    EXPECT_EQ(renderers[2]->GetSceneHandle(), 2);

    scene.MarkDirty();
    EXPECT_TRUE(scene.IsDirty());
    EXPECT_EQ(scene.GetNodeCount(), 2);
    EXPECT_EQ(renderers[2]->GetSceneHandle(), 0);
    scene.ClearDirty();
    DestroyAll(renderers);
}

class TestAnimation : public VisibilityCulledAnimation
{
public:
    void BecameInvisibleToCameras() override { ++invisibleCount; }
    int invisibleCount = 0;
};

TEST_F(RenderSceneTest, CulledAnimationsUnmarkedInAFrameAreTold)
{
    TestAnimation seen, unseen;
    RenderScene& scene = GetRenderScene();
    scene.AddAnimationForCulling(seen);
    scene.AddAnimationForCulling(unseen);
    seen.MarkVisible();
    scene.EndFrameVisibility();
    EXPECT_EQ(seen.invisibleCount, 0);
    EXPECT_EQ(unseen.invisibleCount, 1);
    EXPECT_FALSE(seen.IsMarkedVisible());
    EXPECT_TRUE(seen.IsLinkedForCulling());
    scene.EndFrameVisibility();
    EXPECT_EQ(seen.invisibleCount, 1);
}
}
