// The vertex-lit and the replacement-shader loops on the recording device: which passes and
// subshaders draw, the fixed-function lights, and the inverse scale of replacement draws.

#include <algorithm>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/ForwardRenderLoop.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/ReplacementRenderLoop.h"
#include "Runtime/Camera/VertexLitRenderLoop.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Tests/Native/SceneRendering/RenderLoopTestSupport.h"

using Tarnu::Material;

namespace
{
// Pass 0 is the plain vertex-lit one and pass 1 the lightmapped one; the tests read that index
// from the low byte of a queued pass's key.
const char kVertexShader[] = "Shader \"VL\" { SubShader { Pass { Tags { \"LightMode\"=\"Vertex\" } }"
                             " Pass { Tags { \"LightMode\"=\"VertexLM\" } } } }";
const char kForwardOnlyShader[] = "Shader \"Fwd\" { SubShader { Pass { Tags { \"LightMode\"=\"ForwardBase\" } } } }";

// The result refers to the loop's own list, so it has to be read before that loop runs again.
const dynamic_array<QueuedPass>& PassesOf(RenderLoopPass& loop)
{
    // The pointer cast gives null for another type and lets the code go on; the reference cast
    // below throws std::bad_cast if the loop is neither of the two.
    if (VertexLitRenderLoop* vertexLit = dynamic_cast<VertexLitRenderLoop*>(&loop))
        return vertexLit->GetPasses();
    return dynamic_cast<ForwardRenderLoop&>(loop).GetPasses();
}

class VertexLitRenderLoopTest : public RenderLoopTest
{
};

// One object with lightmap index 3 goes through both loops, which answer differently: vertex-lit
// chooses pass 0, forward chooses pass 1.
TEST_F(VertexLitRenderLoopTest, ALightmapIndexPastTheListDrawsTheVertexPass)
{
    // Transparent: the passes a loop holds are those of its last run, the transparent range.
    ProbeRenderer* renderer = AddObject("object", {NewMaterial(kVertexShader, 3000)}, Vector3f(0, 0, 10));
    renderer->SetLightmapIndex(3);
    Draw(kRenderPathVertexLit);
    const dynamic_array<QueuedPass>& vertexLit = PassesOf(*camera->GetRenderLoop().vertexLitLoop);
    ASSERT_EQ(vertexLit.size(), 1u);
    EXPECT_EQ(vertexLit[0].key & 0xFFu, 0u) << "VERTEX: no lightmap texture at index 3";
    // Comparing the whole key also shows that no bits are set besides the first-pass flag.
    EXPECT_EQ(vertexLit[0].key, kVertexLitKeyFirstPass);
    EXPECT_EQ(DrawnObjects().size(), 1u);

    // The forward loop takes any index below 254 as lightmapped (its vertex-lit fallback).
    Draw(kRenderPathForward);
    const dynamic_array<QueuedPass>& forward = PassesOf(*camera->GetRenderLoop().forwardLoop);
    ASSERT_EQ(forward.size(), 1u);
    EXPECT_EQ(forward[0].key & 0xFFu, 1u) << "VERTEXLM";
}

// The shader has neither a Vertex nor a VertexLM pass. An empty list shows that nothing was
// queued, and the probe that nothing was drawn.
TEST_F(VertexLitRenderLoopTest, AForwardOnlyShaderDrawsNothing)
{
    AddObject("object", {NewMaterial(kForwardOnlyShader, 3000)}, Vector3f(0, 0, 10));
    Draw(kRenderPathVertexLit);
    EXPECT_TRUE(PassesOf(*camera->GetRenderLoop().vertexLitLoop).empty());
    EXPECT_TRUE(ProbeDraws().empty());
}

// Nine lights compete for eight places. Their intensities fall from 1.0 to 0.2 in steps of 0.1, so
// the last one created is the one to be dropped.
TEST_F(VertexLitRenderLoopTest, MoreThanEightLightsKeepTheEightMostImportant)
{
    // The capabilities are global, so the old limit is kept and put back for the tests that
    // follow.
    const int savedMaxLights = gGraphicsCaps.maxLights;
    gGraphicsCaps.maxLights = 8;
    // The lights form a 3 x 3 grid one unit in front of the object: light 4, for example, stands
    // at (1, 1, 9) with intensity 0.6.
    for (int i = 0; i < 9; ++i)
        NewLight(kLightPoint, Vector3f(float(i % 3), float(i / 3), 9), ColorRGBAf(1, 1, 1, 1), kLightRenderModeAuto, 1.0f - 0.1f * float(i));
    AddObject("object", {NewMaterial(kVertexShader)}, Vector3f(0, 0, 10));
    // Clearing here makes the count below cover this one draw.
    device.ClearCalls();
    Draw(kRenderPathVertexLit);
    EXPECT_EQ(device.CountOf("ApplyLight"), 8);
    ASSERT_EQ(device.enabledLights.size(), 8u);
    // This is 0.2 and the next light has 0.3, so the limit of 0.25 separates them despite
    // rounding. The lights are white, so red stands for the intensity.
    const float weakest = 1.0f - 0.1f * 8;
    for (const DeviceLightRecord& record : device.enabledLights)
        EXPECT_GT(record.color.r, weakest + 0.05f) << "the least important light is left out";
    gGraphicsCaps.maxLights = savedMaxLights;
}

// Adds a render manager whose current camera is the test's camera, which the replacement draws run
// with.
class ReplacementRenderLoopTest : public RenderLoopTest
{
protected:
    void SetUp() override
    {
        RenderLoopTest::SetUp();
        manager = static_cast<RenderManager*>(NewLevelManager(ClassID_RenderManager, ManagerContext_RenderManager));
        manager->SetCurrentCamera(camera);
    }
    void TearDown() override
    {
        // The table entry is cleared before the manager is deleted, so it does not point at a dead
        // object; the base tear-down comes last, mirroring SetUp.
        ManagerTable::Instance().Set(ManagerContext_RenderManager, nullptr);
        DeleteObject(manager);
        RenderLoopTest::TearDown();
    }
    Material* Tagged(const char* renderType)
    {
        return NewMaterial(std::string("Shader \"T\" { SubShader { Tags { \"RenderType\"=\"") + renderType + "\" } Pass { } } }");
    }
    // Gives the submesh of each draw in drawing order. Submesh i uses material i of the AddObject
    // list, so the numbers identify the materials, and a material with two passes appears twice.
    std::vector<int> DrawnSubMeshes() const
    {
        std::vector<int> subMeshes;
        for (const ProbeDraw& draw : ProbeDraws())
            subMeshes.push_back(draw.subMesh);
        return subMeshes;
    }

    RenderManager* manager = nullptr;
};

TEST_F(ReplacementRenderLoopTest, MaterialsDrawWithTheSubshaderOfTheirTagAtInverseScaleOne)
{
    // Subshader 0 has one pass, subshader 1 two: the draws show which one each material used.
    Shader* replacement = assets->NewShader("Shader \"Replace\" { SubShader { Tags { \"RenderType\"=\"Transparent\" } Pass { } }"
                                            " SubShader { Tags { \"RenderType\"=\"Opaque\" } Pass { } Pass { } } }");
    // The materials take submeshes 0 to 3: two with a matching tag, one with an unmatched value
    // and one without the tag.
    AddObject("object", {Tagged("Opaque"), Tagged("Transparent"), Tagged("Unknown"), NewMaterial("Shader \"U\" { SubShader { Pass { } } }")},
              Vector3f(0, 0, 10), 3.0f);
    RenderWithReplacementShader(nodes, *replacement, "RenderType");
    // Submesh 1 matches subshader 0 and draws its one pass; submesh 0 matches subshader 1 and
    // draws its two, hence 1, 0, 0.
    EXPECT_EQ(DrawnSubMeshes(), (std::vector<int>{1, 0, 0})) << "subshader 0 first; untagged and unmatched materials skipped";
    for (const ProbeDraw& draw : ProbeDraws())
        EXPECT_EQ(draw.inverseScale, 1.0f);

    // Without a tag every material draws once with subshader 0.
    ProbeDraws().clear();
    RenderWithReplacementShader(nodes, *replacement, "");
    std::vector<int> all = DrawnSubMeshes();
    // Sorting leaves the order among the materials open; what counts is that each submesh occurs
    // once.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3}));
}

// The far object is added first, so the expected order cannot come from insertion order.
TEST_F(ReplacementRenderLoopTest, NearerNodesDrawFirstWithinASubshader)
{
    Shader* replacement = assets->NewShader("Shader \"Replace\" { SubShader { Pass { } } }");
    Material* material = Tagged("Opaque");
    AddObject("far", {material}, Vector3f(0, 0, 30));
    AddObject("near", {material}, Vector3f(0, 0, 5));
    RenderWithReplacementShader(nodes, *replacement, "");
    EXPECT_EQ(DrawnObjects(), (std::vector<std::string>{"near", "far"}));
}
} // namespace
