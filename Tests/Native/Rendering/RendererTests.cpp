#include <cmath>

#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/Rendering/RenderingTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

using Tarnu::Transform;

namespace
{
using RendererTest = RenderingTest;

Transform& TransformOf(Renderer& renderer)
{
    return *Tarnu::GetTransformOf(*renderer.GetGameObject());
}

TEST_F(RendererTest, MaterialCountChangesOnlyWhenItDiffersAndKeepsSubsetIndicesInStep)
{
    TestRenderer* renderer = NewRendererObject("Materials");
    renderer->SetMaterialCount(2);
    renderer->UpdateTransformInfo();

    renderer->SetMaterialCount(2);
    EXPECT_FALSE(renderer->IsBoundsDirty());
    EXPECT_FALSE(renderer->IsTransformDirty());
    EXPECT_TRUE(renderer->GetSubsetIndices().empty());

    Renderer::IndexArray indices;
    indices.push_back(0);
    indices.push_back(1);
    renderer->SetSubsetIndices(indices);
    renderer->UpdateTransformInfo();
    renderer->SetMaterialCount(3);
    EXPECT_TRUE(renderer->IsBoundsDirty());
    ASSERT_EQ(renderer->GetSubsetIndices().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(renderer->GetSubsetIndex(i), i);

    renderer->ClearSubsetIndices();
    renderer->SetMaterialCount(1);
    EXPECT_TRUE(renderer->GetSubsetIndices().empty());
    EXPECT_EQ(renderer->GetSubsetIndex(0), 0);
    DestroyRendererObject(renderer);
}

TEST_F(RendererTest, LightmapIndexTable)
{
    struct Case { int set; int read; bool lightmapped; bool logs; };
    const Case cases[] = {
        {-1, -1, false, false}, {255, -1, false, false}, {300, -1, false, true}, {-2, -1, false, true},
        {253, 253, true, false}, {254, 254, false, false}, {0, 0, true, false},
    };
    TestRenderer* renderer = NewRendererObject("Lightmapped");
    for (const Case& c : cases)
    {
        LogCapture log;
        renderer->SetLightmapIndex(7);
        renderer->SetLightmapIndex(c.set);
        EXPECT_EQ(renderer->GetLightmapIndex(), c.read) << c.set;
        EXPECT_EQ(renderer->IsLightmapped(), c.lightmapped) << c.set;
        EXPECT_EQ(log.Count("Lightmap index must be less than 256"), c.logs ? 1 : 0) << c.set;
    }
    DestroyRendererObject(renderer);
}

TEST_F(RendererTest, EnablingWaitsForTheQueueAndDisablingLeavesAtOnceWithOnBecameInvisible)
{
    TestRenderer* renderer = NewRendererObject("Probe");
    AddScript(*renderer->GetGameObject(), "VisibilityProbe");
    EXPECT_FALSE(renderer->IsInScene());
    EXPECT_TRUE(renderer->IsQueuedForSceneUpdate());
    UpdateQueuedRenderers();
    ASSERT_TRUE(renderer->IsInScene());

    renderer->SetEnabled(false);
    EXPECT_FALSE(renderer->IsInScene());
    renderer->SetEnabled(true);
    EXPECT_FALSE(renderer->IsInScene());
    UpdateQueuedRenderers();
    ASSERT_TRUE(renderer->IsInScene());
    EXPECT_EQ(GetRenderScene().GetNode(renderer->GetSceneHandle()).renderer, renderer);

    // Seen by a camera: it becomes visible; disabled, it leaves and is told at once.
    RenderScene& scene = GetRenderScene();
    scene.GetVisibilityArray()[renderer->GetSceneHandle()] |= kVisibleThisFrame;
    scene.NotifyBecameVisible();
    EXPECT_TRUE(renderer->IsCurrentlyVisible());
    EXPECT_EQ(TakeVisibilityMessages(), "Visible;");
    renderer->SetEnabled(false);
    EXPECT_FALSE(renderer->IsInScene());
    EXPECT_FALSE(renderer->IsCurrentlyVisible());
    EXPECT_EQ(TakeVisibilityMessages(), "Invisible;");
    EXPECT_EQ(scene.GetNodeCount(), 0);
    DestroyRendererObject(renderer);
}

TEST_F(RendererTest, DeactivatingTheGameObjectRemovesTheNode)
{
    TestRenderer* renderer = NewRendererObject("Deactivated");
    UpdateQueuedRenderers();
    ASSERT_TRUE(renderer->IsInScene());
    renderer->GetGameObject()->DeactivateSelf(0);
    EXPECT_FALSE(renderer->IsInScene());
    renderer->GetGameObject()->ActivateSelf();
    UpdateQueuedRenderers();
    EXPECT_TRUE(renderer->IsInScene());
    renderer->SetContentVisible(false);
    EXPECT_FALSE(renderer->IsInScene());
    DestroyRendererObject(renderer);
}

TEST_F(RendererTest, ScaleDoublesTheBoundsAndSplitsOffFromTheDrawingMatrix)
{
    TestRenderer* renderer = NewRendererObject("Scaled");
    UpdateQueuedRenderers();
    Transform& transform = TransformOf(*renderer);
    transform.SetLocalPosition(Vector3f(10.0f, 0.0f, 0.0f));
    transform.SetLocalScale(Vector3f(2.0f, 2.0f, 2.0f));

    // The transform message only marks; the registry refreshes the node's bounds on demand.
    EXPECT_TRUE(renderer->IsTransformDirty());
    RenderScene& scene = GetRenderScene();
    EXPECT_EQ(scene.GetDirtyList().size(), 1u);
    scene.UpdateDirtyBounds();
    const AABB& bounds = scene.GetBounds(renderer->GetSceneHandle());
    EXPECT_EQ(bounds.GetCenter(), Vector3f(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(bounds.GetExtent(), Vector3f(2.0f, 2.0f, 2.0f));
    const TransformInfo& info = renderer->GetTransformInfo();
    EXPECT_FLOAT_EQ(info.invScale, 0.5f);
    EXPECT_EQ(info.transformType, Tarnu::kUniformScaleTransform);

    // Non-uniform: the drawing matrix keeps position and rotation only, the scale moves into the
    // local bounds.
    transform.SetLocalScale(Vector3f(2.0f, 1.0f, 3.0f));
    renderer->UpdateTransformInfo();
    EXPECT_EQ(info.worldAABB.GetExtent(), Vector3f(2.0f, 1.0f, 3.0f));
    EXPECT_EQ(info.localAABB.GetExtent(), Vector3f(2.0f, 1.0f, 3.0f));
    EXPECT_FLOAT_EQ(info.invScale, 1.0f);
    EXPECT_TRUE(info.transformType & Tarnu::kNonUniformScaleTransform);
    EXPECT_EQ(info.worldMatrix.GetAxisX(), Vector3f(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(info.worldMatrix.GetAxisZ(), Vector3f(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(info.worldMatrix.GetPosition(), Vector3f(10.0f, 0.0f, 0.0f));
    DestroyRendererObject(renderer);
}

TEST_F(RendererTest, StaticallyBatchedRendererWithoutRootDrawsWithTheIdentity)
{
    TestRenderer* renderer = NewRendererObject("Batched");
    TransformOf(*renderer).SetLocalPosition(Vector3f(5.0f, 6.0f, 7.0f));
    EXPECT_EQ(renderer->GetDrawingTransform(), &TransformOf(*renderer));
    renderer->SetMaterialCount(1);
    renderer->SetSubsetIndices(Renderer::IndexArray(1, 0));
    Transform* drawing = renderer->GetDrawingTransform();
    ASSERT_NE(drawing, nullptr);
    EXPECT_NE(drawing, &TransformOf(*renderer));
    renderer->MarkTransformDirty();
    AABB bounds;
    renderer->GetWorldAABB(bounds);
    EXPECT_EQ(bounds.GetCenter(), Vector3f::zero);
    DestroyRendererObject(renderer);
}
}

namespace
{
TEST_F(RendererTest, LightProbesAreSampledAtTheAnchorOrTheBoundsCentre)
{
    TestRenderer* renderer = NewRendererObject("Probed");
    TestRenderer* anchor = NewRendererObject("Anchor");
    TransformOf(*renderer).SetLocalPosition(Vector3f(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(GetLightProbeInterpolationPosition(*renderer), Vector3f(1.0f, 2.0f, 3.0f));

    TransformInfo node = renderer->GetTransformInfo();
    node.worldAABB = AABB(Vector3f(7.0f, 8.0f, 9.0f), Vector3f(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(GetLightProbeInterpolationPosition(*renderer, &node), Vector3f(7.0f, 8.0f, 9.0f));
    node.worldAABB.m_Extent.y = INFINITY;
    EXPECT_EQ(GetLightProbeInterpolationPosition(*renderer, &node), Vector3f::zero);

    TransformOf(*anchor).SetLocalPosition(Vector3f(-4.0f, 0.0f, 0.0f));
    renderer->SetLightProbeAnchor(PPtr<Transform>(&TransformOf(*anchor)));
    EXPECT_EQ(GetLightProbeInterpolationPosition(*renderer, &node), Vector3f(-4.0f, 0.0f, 0.0f));
    DestroyRendererObject(renderer);
    DestroyRendererObject(anchor);
}
}

namespace
{
TEST_F(RendererTest, ScriptsSwitchRenderersOnAndOff)
{
    TestRenderer* renderer = NewRendererObject("Scripted");
    UpdateQueuedRenderers();
    MonoObject* gameObject = GetOrCreateManagedObject(renderer->GetGameObject());
    MonoBoolean off = 0;
    CallStatic("RendererCalls", "SetEnabled", {gameObject, &off});
    EXPECT_FALSE(renderer->GetEnabled());
    EXPECT_FALSE(renderer->IsInScene());
    EXPECT_FALSE(*static_cast<MonoBoolean*>(mono_object_unbox(CallStatic("RendererCalls", "IsEnabled", {gameObject}))));
    DestroyRendererObject(renderer);
}
}
