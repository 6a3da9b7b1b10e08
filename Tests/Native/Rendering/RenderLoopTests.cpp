// The render-loop dispatcher: queue entries built from visible nodes, handed to a recording loop.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/Camera/BuiltinRenderLoops.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Shaders/Material.h"
#include "Tests/Native/Rendering/RenderingTestSupport.h"
#include "Tests/Native/Shaders/ShaderAssetSupport.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"
#include "Tests/Native/Support/LogCapture.h"

using Tarnu::Material;

namespace
{
struct RecordedRun
{
    std::string loop;
    bool opaque;
    int queueStart, queueEnd;
    std::vector<RenderQueueEntry> entries;
};

class RecordingPass : public RenderLoopPass
{
public:
    RecordingPass(const char* name, std::vector<RecordedRun>& runs) : m_Name(name), m_Runs(runs) {}
    void Run(RenderLoop& loop, RenderQueueEntries& entries, bool opaque, bool) override
    {
        m_Runs.push_back(RecordedRun{m_Name, opaque, loop.queueStart, loop.queueEnd, std::vector<RenderQueueEntry>(entries.begin(), entries.end())});
    }

private:
    std::string m_Name;
    std::vector<RecordedRun>& m_Runs;
};

class RecordingFactory : public RenderLoopFactory
{
public:
    std::unique_ptr<RenderLoopPass> CreateForwardRenderLoop(RenderLoop&) override { return std::make_unique<RecordingPass>("forward", runs); }
    std::unique_ptr<RenderLoopPass> CreateVertexLitRenderLoop(RenderLoop&) override
    {
        return std::make_unique<RecordingPass>("vertex", runs);
    }
    std::vector<RecordedRun> runs;
};

const char kReplacement[] = "Shader \"Replace\" { SubShader { Tags { \"RenderType\"=\"Transparent\" } Pass { } }"
                            " SubShader { Tags { \"RenderType\"=\"Opaque\" } Pass { } } }";

// A camera at the origin looking down +z drawing through recording loops, and renderers at
// (0, 0, z) with materials of the given queues.
class RenderLoopTest : public GLES2DeviceTest
{
protected:
    void SetUp() override
    {
        GLES2DeviceTest::SetUp();
        VorselInitialize();
        assets = std::make_unique<ShaderAssets>();
        SetRenderLoopFactory(&factory);
        Tarnu::GameObject* gameObject = NewGameObject("Looping camera");
        camera = static_cast<Camera*>(AddComponentByName(*gameObject, "Camera", nullptr));
        SetRenderLoopFactory(&BuiltinRenderLoopFactory());
    }
    void TearDown() override
    {
        DestroyGameObjectHierarchy(*camera->GetGameObject());
        for (TestRenderer* renderer : renderers)
            DestroyRendererObject(renderer);
        assets.reset();
        VorselCleanup();
        GLES2DeviceTest::TearDown();
    }
    Material* NewMaterial(int queue, const char* renderType = nullptr)
    {
        std::string tags = renderType != nullptr ? std::string("Tags { \"RenderType\"=\"") + renderType + "\" } " : "";
        Material* material = assets->NewMaterial(assets->NewShader("Shader \"S\" { SubShader { " + tags + "Pass { } } }"));
        material->SetCustomRenderQueue(queue);
        return material;
    }
    void AddNode(const std::vector<Material*>& materials, float z, float invScale = 1.0f)
    {
        TestRenderer* renderer = NewRendererObject("Drawn");
        renderer->SetMaterialCount(int(materials.size()));
        for (size_t i = 0; i < materials.size(); ++i)
            renderer->StoreMaterialAt(PPtr<Material>(materials[i]), int(i));
        renderers.push_back(renderer);
        VisibleNode node;
        node.renderer = renderer;
        node.transform.worldMatrix.MakeTranslation(Vector3f(0, 0, z));
        node.transform.worldAABB = AABB(Vector3f(0, 0, z), Vector3f(1, 1, 1));
        node.transform.localAABB = AABB(Vector3f(0, 0, 0), Vector3f(1, 1, 1));
        node.transform.invScale = invScale;
        node.transform.transformType = 0;
        nodes.push_back(node);
    }
    void Draw(int path, Shader* replacement = nullptr, const std::string& tag = std::string())
    {
        factory.runs.clear();
        DoRenderLoop(camera->GetRenderLoop(), path, nodes, false, replacement, tag);
    }

    RecordingFactory factory;
    std::unique_ptr<ShaderAssets> assets;
    Camera* camera = nullptr;
    std::vector<TestRenderer*> renderers;
    VisibleNodes nodes;
};

TEST_F(RenderLoopTest, EntriesSplitAtQueue2500AndRunOpaqueThenTransparent)
{
    Material* opaque = NewMaterial(2500);
    Material* transparent = NewMaterial(2501);
    Material* geometry = NewMaterial(2000);
    AddNode({opaque, transparent, geometry}, 5.0f);
    AddNode({geometry}, 8.0f, std::numeric_limits<float>::infinity());
    Draw(kRenderPathForward);
    ASSERT_EQ(factory.runs.size(), 2u);
    const RecordedRun& first = factory.runs[0];
    EXPECT_EQ(first.loop, "forward");
    EXPECT_TRUE(first.opaque);
    EXPECT_EQ(first.queueStart, 0);
    EXPECT_EQ(first.queueEnd, 2501);
    ASSERT_EQ(first.entries.size(), 2u);
    EXPECT_EQ(first.entries[0].material, opaque);
    EXPECT_EQ(first.entries[0].materialIndex, 0);
    EXPECT_EQ(first.entries[1].materialIndex, 2);
    EXPECT_EQ(first.entries[1].subMeshIndex, 2);
    EXPECT_EQ(first.entries[0].subShaderIndex, -1);
    EXPECT_FLOAT_EQ(first.entries[0].negViewDepth, 5.0f);
    // Perspective: the negated squared distance.
    EXPECT_FLOAT_EQ(first.entries[0].sortDistance, -25.0f);
    const RecordedRun& second = factory.runs[1];
    EXPECT_FALSE(second.opaque);
    EXPECT_EQ(second.queueStart, 2501);
    EXPECT_EQ(second.queueEnd, 5000);
    ASSERT_EQ(second.entries.size(), 1u);
    EXPECT_EQ(second.entries[0].material, transparent);
    EXPECT_EQ(second.entries[0].materialIndex, 1);

    // Orthographic with sort mode 0: by view depth.
    camera->SetOrthographic(true);
    Draw(kRenderPathVertexLit);
    ASSERT_EQ(factory.runs.size(), 2u);
    EXPECT_EQ(factory.runs[0].loop, "vertex");
    EXPECT_EQ(factory.runs[1].loop, "vertex");
    EXPECT_FLOAT_EQ(factory.runs[0].entries[0].sortDistance, factory.runs[0].entries[0].negViewDepth * -1.0f);
}

TEST_F(RenderLoopTest, PrePassLogsAndDrawsOnlyTheTransparentQueuesForward)
{
    AddNode({NewMaterial(2000), NewMaterial(3000)}, 5.0f);
    LogCapture log;
    Draw(kRenderPathPrePass);
    EXPECT_EQ(log.Count("Pre-pass rendering loop should never happen on this platform!"), 1);
    ASSERT_EQ(factory.runs.size(), 1u);
    EXPECT_EQ(factory.runs[0].loop, "forward");
    EXPECT_FALSE(factory.runs[0].opaque);
}

TEST_F(RenderLoopTest, ReplacementShadersChooseSubshadersByTag)
{
    Shader* replacement = assets->NewShader(kReplacement);
    Material* tagged = NewMaterial(2000, "Opaque");
    AddNode({tagged, NewMaterial(2000), NewMaterial(2000, "Unknown")}, 5.0f);
    Draw(kRenderPathForward, replacement, "RenderType");
    ASSERT_EQ(factory.runs[0].entries.size(), 1u);
    EXPECT_EQ(factory.runs[0].entries[0].material, tagged);
    EXPECT_EQ(factory.runs[0].entries[0].subShaderIndex, 1);
    EXPECT_EQ(factory.runs[0].entries[0].shader, replacement);

    // Without a tag every material draws with the replacement's first subshader.
    Draw(kRenderPathForward, replacement, "");
    ASSERT_EQ(factory.runs[0].entries.size(), 3u);
    for (const RenderQueueEntry& entry : factory.runs[0].entries)
        EXPECT_EQ(entry.subShaderIndex, 0);
}
}

namespace
{
TEST_F(RenderLoopTest, CameraShaderValuesForNear03AndFar1000)
{
    camera->SetNear(0.3f);
    camera->SetFar(1000.0f);
    camera->SetCameraShaderProps();
    int index = 0;
    ASSERT_TRUE(LookupBuiltinVectorParam("_ZBufferParams", index));
    const Vector4f z = Device().GetBuiltinParamValues().GetVectorParam(index);
    EXPECT_NEAR(z.x, -3332.3333f, 1e-2f);
    EXPECT_NEAR(z.y, 3333.3333f, 1e-2f);
    EXPECT_NEAR(z.z, -3.3323333f, 1e-5f);
    EXPECT_NEAR(z.w, 3.3333333f, 1e-5f);
    ASSERT_TRUE(LookupBuiltinVectorParam("_ProjectionParams", index));
    const Vector4f projection = Device().GetBuiltinParamValues().GetVectorParam(index);
    EXPECT_NEAR(projection.y, 0.3f, 1e-6f);
    EXPECT_NEAR(projection.z, 1000.0f, 1e-3f);
    // The frame time clamped into 0.005 .. 0.2 s.
    ASSERT_TRUE(LookupBuiltinVectorParam("tarnu_DeltaTime", index));
    const float dt = TimeManagerInstance() != nullptr ? std::clamp(GetTimeManager().GetDeltaTime(), 0.005f, 0.2f) : 0.005f;
    EXPECT_NEAR(Device().GetBuiltinParamValues().GetVectorParam(index).x, dt, 1e-6f);
    EXPECT_NEAR(Device().GetBuiltinParamValues().GetVectorParam(index).y, 1.0f / dt, 1e-3f);
}
}
