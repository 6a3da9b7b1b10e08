// The scene cull and the per-camera culler: planes, layer mask and distances, "OnWillRenderObject"
// receivers, recursion and deferred flushes, over test renderers in the real scene registry.

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CameraCulling.h"
#include "Runtime/Camera/Culler.h"
#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Camera/SceneCulling.h"
#include "Runtime/Misc/SubsystemHooks.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/SceneRendering/SceneRenderingTestSupport.h"

namespace
{
// Has to match the logged message as it is spelled, missing apostrophe included.
const char* const kFlushWhileRendering =
    "Flushing Culler but we havent completed rendering. Are you setting material.shader inside of a Render call?";

// The box 10 x 10 x 10 in front of the origin, seen along +z: x and y within 5, z from 0 to 10.
CullingParameters BoxFrustum()
{
    CullingParameters parameters;
    // Normals point inwards and a point is inside when normal · p + distance >= 0: this plane
    // keeps x >= -5, the next one x <= 5.
    parameters.planes[0] = Plane(1, 0, 0, 5);
    parameters.planes[1] = Plane(-1, 0, 0, 5);
    parameters.planes[2] = Plane(0, 1, 0, 5);
    parameters.planes[3] = Plane(0, -1, 0, 5);
    parameters.planes[4] = Plane(0, 0, 1, 0);
    parameters.planes[5] = Plane(0, 0, -1, 10);
    parameters.planeCount = 6;
    // All layer bits are set, so the mask rejects nothing unless a test narrows it.
    parameters.cullingMask = ~0u;
    return parameters;
}

class CullingTest : public RenderTest
{
protected:
    void TearDown() override
    {
        // The renderers belong to the test and go before the base fixture is torn down. A test
        // must not destroy one itself, or it would be destroyed twice.
        for (TestRenderer* renderer : renderers)
            DestroyWithGameObject(renderer);
        RenderTest::TearDown();
    }

    // A unit-box renderer (half size 1) at the position, registered in the scene.
    TestRenderer* RendererAt(const Vector3f& position, int layer = 0)
    {
        TestRenderer* renderer = NewTestRenderer("culled");
        renderer->GetGameObject()->SetLayer(layer);
        GetTransformOf(*renderer->GetGameObject())->SetLocalPosition(position);
        // Kept in order of creation, so a test can match renderers[i] with its i-th case.
        renderers.push_back(renderer);
        // Layer and position are set before this call, so the renderer enters the scene where the
        // test wants it.
        UpdateQueuedRenderers();
        return renderer;
    }

    // Searches by pointer, so tests don't depend on the order in which the cull lists its nodes.
    bool Visible(TestRenderer* renderer) const
    {
        for (const VisibleNode& node : output)
        {
            if (node.renderer == renderer)
                return true;
        }
        return false;
    }

    // Takes the parameters by value, so a temporary such as BoxFrustum() can be passed and the
    // caller's own set stays as it was.
    void Cull(CullingParameters parameters) { culler.Cull(parameters, nullptr, output); }

    std::vector<TestRenderer*> renderers;
    // Remembers the list given to Cull: a later Flush empties output without being handed it.
    Culler culler;
    VisibleNodes output;
};

TEST_F(CullingTest, BoundsAgainstThePlanes)
{
    // Boxes reach 1 unit from their centre. At x = 7 the box spans 6 to 8 and misses the limit of
    // 5; at 5.5 it spans 4.5 to 6.5 and still counts. At y = 6.01 it starts at 5.01, just outside.
    struct Case { Vector3f position; bool visible; };
    const Case cases[] = {
        {Vector3f(0, 0, 5), true},     // inside
        {Vector3f(0, 0, -3), false},   // behind the near plane
        {Vector3f(7, 0, 5), false},    // beyond the right plane
        {Vector3f(5.5f, 0, 5), true},  // straddling the right plane
        {Vector3f(0, 0, 10.5f), true}, // straddling the far plane
        {Vector3f(0, 6.01f, 5), false},
    };
    for (const Case& c : cases)
        RendererAt(c.position);
    Cull(BoxFrustum());
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].visible, Visible(renderers[i])) << i;
    // Each visible node carries its renderer's transform block.
    for (const VisibleNode& node : output)
        EXPECT_FLOAT_EQ(node.renderer->GetTransformInfo().worldAABB.GetCenter().z, node.transform.worldAABB.GetCenter().z);
    EXPECT_EQ(0.999f, output[0].lodFade);
}

TEST_F(CullingTest, CullingMaskZeroCullsNothingAndSendsNoMessages)
{
    TestRenderer* renderer = RendererAt(Vector3f(0, 0, 5), 3);
    WillRenderReceiver* receiver = AddWillRenderReceiver(*renderer);
    CullingParameters parameters = BoxFrustum();
    parameters.cullingMask = 0;
    Cull(parameters);
    EXPECT_TRUE(output.empty());
    EXPECT_EQ(0, receiver->received);

    // The mask has one bit per layer: 1 << 4 is 16 and misses layer 3, whose bit is 8.
    parameters.cullingMask = 1u << 4;
    Cull(parameters);
    EXPECT_TRUE(output.empty()) << "layer 3 is not in the mask";
    parameters.cullingMask = 1u << 3;
    Cull(parameters);
    EXPECT_EQ(1u, output.size());
    // The receiver counts over all three culls, so 1 means that the two masked culls sent nothing.
    EXPECT_EQ(1, receiver->received);
}

TEST(LayerDistanceTest, SphericalAndPlanarDistances)
{
    CullingParameters parameters = BoxFrustum();
    parameters.layerCullOrigin = Vector3f(0, 0, 0);
    // Spherical mode measures to the box's centre: (6, 0, 8.1) is about 10.08 away and is culled
    // at 10, though part of the box is nearer. Planar mode looks at depth and extent: a centre at
    // 11.5 starts at 10.5 and is culled, one at 10.5 starts at 9.5 and stays.
    struct Case { int mode; float distance; Vector3f center; bool culled; };
    // Planar: the far plane's normal with the layer's distance term; 0 from the camera means the
    // camera's own far distance (the camera writes far base + far clip, here 10).
    const Case cases[] = {
        {kLayerCullSpherical, 10.0f, Vector3f(0, 0, 9.9f), false},
        {kLayerCullSpherical, 10.0f, Vector3f(6, 0, 8.1f), true},
        {kLayerCullSpherical, 0.0f, Vector3f(0, 0, 500), false},
        {kLayerCullPlanar, 10.0f, Vector3f(6, 0, 8.1f), false},
        {kLayerCullPlanar, 10.0f, Vector3f(0, 0, 11.5f), true},
        {kLayerCullPlanar, 10.0f, Vector3f(0, 0, 10.5f), false},
        {kLayerCullNone, 1.0f, Vector3f(0, 0, 500), false},
    };
    for (const Case& c : cases)
    {
        parameters.layerCullMode = c.mode;
        parameters.layerCullDistances[5] = c.distance;
        EXPECT_EQ(c.culled, LayerDistanceCulled(5, AABB(c.center, Vector3f(1, 1, 1)), parameters))
            << c.mode << " " << c.center.x << "," << c.center.z;
        // Only layer 5 was given a distance. The check is confined to spherical mode, where 0
        // means no limit; in planar mode the camera has to supply its far distance first.
        EXPECT_FALSE(LayerDistanceCulled(6, AABB(c.center, Vector3f(1, 1, 1)), parameters) && c.mode == kLayerCullSpherical)
            << "layer 6 has no limit";
    }
}

TEST_F(CullingTest, AReceiverThatMovesItsObjectRefreshesItsNode)
{
    TestRenderer* renderer = RendererAt(Vector3f(0, 0, 5));
    RendererAt(Vector3f(1, 0, 5));
    WillRenderReceiver* receiver = AddWillRenderReceiver(*renderer);
    // Runs in the middle of the cull, when the object has already been found visible. The new
    // position is still inside the box, so the object stays in the list whichever position is
    // tested.
    receiver->onWillRender = [](WillRenderReceiver& self) {
        GetTransformOf(*self.GetGameObject())->SetLocalPosition(Vector3f(2, 3, 4));
    };
    Cull(BoxFrustum());
    ASSERT_EQ(2u, output.size());
    EXPECT_EQ(1u, culler.GetReceivers().size()) << "the object without a receiver is not one";
    EXPECT_EQ(1, receiver->received);
    for (const VisibleNode& node : output)
    {
        if (node.renderer != renderer)
            continue;
        // The height was 0 before the handler ran. Bounds and matrix are both checked, since a
        // node that refreshed just one of them would be drawn inconsistently.
        EXPECT_FLOAT_EQ(3.0f, node.transform.worldAABB.GetCenter().y);
        EXPECT_FLOAT_EQ(3.0f, node.transform.worldMatrix.GetPosition().y);
    }
}

TEST_F(CullingTest, RecursiveCullingWithTheSameCullerEndsEmpty)
{
    TestRenderer* renderer = RendererAt(Vector3f(0, 0, 5));
    WillRenderReceiver* receiver = AddWillRenderReceiver(*renderer);
    // What a handler that renders the same camera does: the camera empties its list and culls.
    receiver->onWillRender = [this](WillRenderReceiver&) {
        output.clear();
        CullingParameters inner = BoxFrustum();
        culler.Cull(inner, nullptr, output);
    };
    LogCapture log;
    Cull(BoxFrustum());
    EXPECT_EQ(1, log.Count("Recursive culling with the same camera is not possible"));
    EXPECT_TRUE(output.empty());
    // The refusal must not leave state behind: the nesting count is back at zero and the culler
    // can be used again.
    EXPECT_EQ(0, GetRenderNesting());
    EXPECT_FALSE(culler.IsBusy());
}

TEST_F(CullingTest, AFlushWhileRenderingWaitsUntilTheCameraIsDone)
{
    RendererAt(Vector3f(0, 0, 5));
    Cull(BoxFrustum());
    ASSERT_EQ(1u, output.size());

    // Marks a camera render as in progress, the state in which a flush must be put off because the
    // nodes are still in use.
    SetRenderNesting(true);
    {
        LogCapture log;
        culler.Flush();
        GetSubsystemHooks().FlushCulling();
        EXPECT_EQ(2, log.Count(kFlushWhileRendering)) << "once by the culler, once by the flush of all";
        EXPECT_EQ(1u, output.size()) << "the nodes stay while the camera renders";
        EXPECT_TRUE(culler.IsFlushPending());
    }
    // Leaving the render runs the pending flush: the list empties here with no further call to
    // Flush.
    SetRenderNesting(false);
    EXPECT_TRUE(output.empty());
    EXPECT_FALSE(culler.IsFlushPending());

    // Outside rendering the flush is immediate and silent.
    Cull(BoxFrustum());
    // Capturing starts after the cull, so the count of zero speaks for the flush alone.
    LogCapture log;
    culler.Flush();
    EXPECT_TRUE(output.empty());
    EXPECT_EQ(0u, log.Count());
}
} // namespace

namespace
{
class CameraCullingTest : public CullingTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first; the camera is created on top of it and destroyed before the
        // base is torn down.
        CullingTest::SetUp();
        camera = NewComponent<Camera>("culling camera");
        // Far enough for the layer 6 object at 50, which has no distance of its own and is limited
        // by this plane.
        camera->SetFar(100.0f);
    }
    void TearDown() override
    {
        DestroyWithGameObject(camera);
        CullingTest::TearDown();
    }
    Camera* camera = nullptr;
};

TEST_F(CameraCullingTest, LayerDistancesFromTheCamera)
{
    // Layer 5 objects 8 and 12 units ahead, and one off to the side (distance 10.3, depth 9.5).
    TestRenderer* near = RendererAt(Vector3f(0, 0, 8), 5);
    TestRenderer* far = RendererAt(Vector3f(0, 0, 12), 5);
    // The object that tells the modes apart: its depth of 9.5 passes the planar limit of 10, while
    // its distance, the root of 16 + 90.25, fails the spherical one.
    TestRenderer* side = RendererAt(Vector3f(4, 0, 9.5f), 5);
    TestRenderer* otherLayer = RendererAt(Vector3f(0, 0, 50), 6);
    // Zero-initialised with one entry per layer, so layers other than 5 keep the camera's far
    // distance.
    float distances[Camera::kLayerCount] = {};
    distances[5] = 10.0f;
    camera->SetLayerCullDistances(distances);

    struct Case { bool spherical; bool near, far, side; };
    for (const Case& c : {Case{false, true, false, true}, Case{true, true, false, false}})
    {
        camera->SetLayerCullSpherical(c.spherical);
        // Computed anew in each pass, after the mode is set, because the parameters take the mode
        // over from the camera.
        CullingParameters parameters;
        CalculateCullingParameters(*camera, parameters, false);
        EXPECT_EQ(c.spherical ? kLayerCullSpherical : kLayerCullPlanar, parameters.layerCullMode);
        // Emptied so that nodes of the planar pass can't be mistaken for results of the spherical
        // one.
        output.clear();
        Cull(parameters);
        EXPECT_EQ(c.near, Visible(near)) << c.spherical;
        EXPECT_EQ(c.far, Visible(far)) << c.spherical;
        EXPECT_EQ(c.side, Visible(side)) << c.spherical;
        EXPECT_TRUE(Visible(otherLayer)) << "layer 6 keeps the far plane (0 distance)";
    }
}
} // namespace
