// The forward render loop on the recording device: the passes and lights each object is drawn
// with, batching of compatible draws, renderables between queues, and the pass orders.

#include <algorithm>
#include <random>
#include <tuple>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/ForwardRenderLoop.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/Renderable.h"
#include "Runtime/Camera/VertexLitRenderLoop.h"
#include "Runtime/Filters/Mesh/MeshFilter.h"
#include "Runtime/Filters/Mesh/MeshRenderer.h"
#include "Runtime/Graphics/TempRenderTexturePool.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Shaders/ShaderKeywords.h"
#include "Tests/Native/SceneRendering/RenderLoopTestSupport.h"
#include "Tests/Native/Support/ScopedBuildSettings.h"

using Tarnu::Material;

namespace
{
// The passes a loop holds are those of its last run, the transparent range: the objects whose
// passes a test reads are transparent.
const char kLitShader[] = "Shader \"Lit\" { SubShader { Pass { Tags { \"LightMode\"=\"ForwardBase\" } }"
                          " Pass { Tags { \"LightMode\"=\"ForwardAdd\" } } } }";

// The cast is to a reference, so a loop of another type throws std::bad_cast at once and gives no
// null to check. The passes read through the result are those of the latest run only and change
// with the next Draw.
ForwardRenderLoop& ForwardLoopOf(Camera& camera)
{
    return dynamic_cast<ForwardRenderLoop&>(*camera.GetRenderLoop().forwardLoop);
}

// Reduces the recorded draws, in the order they were made, to the light keyword each was drawn
// with. Draw starts a new record, so the list covers the latest Draw only.
std::vector<int> LightKeywords()
{
    std::vector<int> keywords;
    for (const ProbeDraw& draw : ProbeDraws())
        keywords.push_back(draw.lightKeyword);
    return keywords;
}

class ForwardRenderLoopTest : public RenderLoopTest
{
};

// Each light has a colour channel of its own, so the colour recorded with a draw tells which light
// it was drawn for.
TEST_F(ForwardRenderLoopTest, ABasePassWithTheMainLightThenOneAdditivePassPerPixelLight)
{
    NewLight(kLightDirectional, Vector3f(0, 0, 0), ColorRGBAf(1, 0, 0, 1));
    NewLight(kLightPoint, Vector3f(0, 2, 10), ColorRGBAf(0, 1, 0, 1));
    // Three units from the object where the green light is two, so it has to come second among the
    // additive draws.
    NewLight(kLightPoint, Vector3f(0, -3, 10), ColorRGBAf(0, 0, 1, 1), kLightRenderModeAuto, 0.5f);
    // Queue 3000 puts the object in the transparent range, whose passes are still held by the loop
    // when GetPasses is read below.
    AddObject("lit", {NewMaterial(kLitShader, 3000)}, Vector3f(0, 0, 10));
    Draw(kRenderPathForward);

    const std::vector<int> expected = {ShaderKeywords::kKeywordDirectional, ShaderKeywords::kKeywordPoint, ShaderKeywords::kKeywordPoint};
    EXPECT_EQ(expected, LightKeywords());
    ASSERT_EQ(ProbeDraws().size(), 3u);
    EXPECT_GT(ProbeDraws()[0].lightColor0.r, 0.0f);
    EXPECT_FALSE(ProbeDraws()[0].vertexLightOn);
    EXPECT_GT(ProbeDraws()[1].lightColor0.g, 0.0f) << "the more important point light first";
    EXPECT_GT(ProbeDraws()[2].lightColor0.b, 0.0f);

    // Three draws come from two queued passes: the additive pass is queued once and repeated for
    // each of its lights while drawing.
    const dynamic_array<QueuedPass>& passes = ForwardLoopOf(*camera).GetPasses();
    ASSERT_EQ(passes.size(), 2u);
    // The low byte of a key is the index of the pass in the shader and the pass type sits above it
    // from bit 8. Only the first pass carries the first-pass flag, while both carry the flag for
    // an object with several passes.
    EXPECT_EQ(passes[0].key, 0u | (kPassForwardBase << 8) | kForwardKeyFirstPass | kForwardKeySeveralPasses);
    EXPECT_EQ(passes[1].key, 1u | (kPassForwardAdd << 8) | kForwardKeySeveralPasses);
}

TEST_F(ForwardRenderLoopTest, WithoutPixelLightsOnlyImportantLightsGetAdditivePasses)
{
    // With no pixel lights allowed, the directional light still lights the base pass, and the
    // point light, which is not marked important, falls back to vertex lighting.
    SetPixelLightCount(0);
    NewLight(kLightDirectional, Vector3f(0, 0, 0), ColorRGBAf(1, 0, 0, 1));
    Light* point = NewLight(kLightPoint, Vector3f(0, 2, 10), ColorRGBAf(0, 1, 0, 1));
    AddObject("lit", {NewMaterial(kLitShader, 3000)}, Vector3f(0, 0, 10));
    Draw(kRenderPathForward);
    ASSERT_EQ(ProbeDraws().size(), 1u) << "the point light goes to the vertex side";
    EXPECT_TRUE(ProbeDraws()[0].vertexLightOn);
    EXPECT_EQ(ForwardLoopOf(*camera).GetPasses().size(), 1u) << "no additive pass is queued without additive lights";

    // An important light gets its additive pass even with the pixel light count at 0. It then
    // leaves the vertex side, so it is not counted twice.
    point->SetRenderMode(kLightRenderModeImportant);
    Draw(kRenderPathForward);
    EXPECT_EQ(LightKeywords(), (std::vector<int>{ShaderKeywords::kKeywordDirectional, ShaderKeywords::kKeywordPoint}));
    EXPECT_FALSE(ProbeDraws()[0].vertexLightOn);
}

// Registered at a queue with the render manager; records its call among the draws.
class MarkerRenderable : public Renderable
{
public:
    // Adds an entry named "renderable" to the same record the probe renderers write to, which lets
    // DrawnObjects show where among the draws the call came. The other values are fillers.
    void RenderRenderable(bool) override { ProbeDraws().push_back(ProbeDraw{"renderable", 0, -1, ColorRGBAf(), false, 0}); }
};

// The objects' queues lie on either side of 3000. The queue is compared before the distance, so
// "early" comes first although "late" is further away and would lead within a single queue.
TEST_F(ForwardRenderLoopTest, ARenderableAtQueue3000RunsOnceBeforeTheFirstEntryAtOrAboveIt)
{
    RenderManager* manager = static_cast<RenderManager*>(NewLevelManager(ClassID_RenderManager, ManagerContext_RenderManager));
    MarkerRenderable marker;
    // The manager is given the address of a local, so it has to be deleted, as at the end of the
    // test, before the marker goes out of scope.
    manager->AddRenderable(3000, &marker);
    AddObject("early", {NewMaterial(kLitShader, 2600)}, Vector3f(0, 0, 10));
    AddObject("late", {NewMaterial(kLitShader, 3100)}, Vector3f(0, 0, 12));
    Draw(kRenderPathForward);
    EXPECT_EQ(DrawnObjects(), (std::vector<std::string>{"early", "renderable", "late"}));

    // No entry that high: after the last one.
    nodes.pop_back();
    // The node just removed is "late", the last one added, which leaves only queue 2600; the
    // renderable must still run, after the loop has gone through its entries.
    Draw(kRenderPathForward);
    EXPECT_EQ(DrawnObjects(), (std::vector<std::string>{"early", "renderable"}));

    // Renderables are not called when the record suppresses them.
    ProbeDraws().clear();
    // Calls the loop directly to pass true for the suppressing argument, which is why the record
    // had to be cleared by hand first.
    DoRenderLoop(camera->GetRenderLoop(), kRenderPathForward, nodes, true, nullptr, std::string());
    EXPECT_EQ(DrawnObjects(), (std::vector<std::string>{"early"}));
    // Cleared before the deletion, so that the table never holds a deleted manager.
    ManagerTable::Instance().Set(ManagerContext_RenderManager, nullptr);
    DeleteObject(manager);
}

// A registered quad mesh (four vertices, two triangles), deleted with the test.
struct QuadMesh
{
    QuadMesh() : mesh(static_cast<Mesh*>(ProduceObjectHelper<Mesh>(kMemGeometry, CreationModeDefault)))
    {
        // The mesh filters refer to the mesh through a PPtr, which works by instance id, so the
        // mesh is registered before it is handed to them.
        RegisterObjectWithNewInstanceID(mesh);
        const Vector3f positions[] = {Vector3f(-1, -1, 0), Vector3f(1, -1, 0), Vector3f(1, 1, 0), Vector3f(-1, 1, 0)};
        mesh->SetVertices(positions, 4);
        const uint32_t indices[] = {0, 1, 2, 0, 2, 3};
        mesh->SetIndices(0, indices, 6, 0, 0);
    }
    ~QuadMesh() { DeleteObject(mesh); }
    Mesh* mesh;
};

// Uses real mesh renderers in place of probes, so the result is read from the device's calls: a
// batch shows as one dynamic chunk, separate draws as one DrawVBO each.
TEST_F(ForwardRenderLoopTest, SamePassMeshesBatchButObjectsWithTwoPassesNeverDo)
{
    ScopedBuildSettings settings(true);
    QuadMesh quad;
    Material* onePass = NewMaterial("Shader \"One\" { SubShader { Pass { } } }");
    Material* twoPasses = NewMaterial("Shader \"Two\" { SubShader { Pass { } Pass { } } }");
    std::vector<MeshRenderer*> renderers;
    for (int i = 0; i < 2; ++i)
    {
        Tarnu::GameObject* object = CreateGameObject("quad", "Transform", "MeshFilter", "MeshRenderer", nullptr);
        static_cast<MeshFilter*>(object->FindComponentExact(ClassID_MeshFilter))->SetSharedMesh(PPtr<Mesh>(quad.mesh));
        MeshRenderer* renderer = static_cast<MeshRenderer*>(object->FindComponentExact(ClassID_MeshRenderer));
        // Makes room for the material that is stored at index 0 in the loop below.
        renderer->SetMaterialCount(1);
        renderers.push_back(renderer);
        // Hands the renderer to the fixture's list of owned ones, as the test does not destroy it
        // itself.
        owned.push_back(renderer);
        AddNode(*renderer, Vector3f(float(i) * 3, 0, 10));
    }
    // The same two quads are drawn with each material in turn, so the number of passes in the
    // shader is the only difference between the two rounds.
    for (Material* material : {onePass, twoPasses})
    {
        for (MeshRenderer* renderer : renderers)
            renderer->StoreMaterialAt(PPtr<Material>(material), 0);
        // Starts the counts from zero in each round; otherwise the batch of the first would show
        // up in the second.
        device.ClearCalls();
        Draw(kRenderPathForward);
        if (material == onePass)
        {
            EXPECT_EQ(device.CountOf("DynamicVBO::DrawChunk"), 1) << "one batch of both quads";
            EXPECT_EQ(device.CountOf("VBO::DrawVBO"), 0);
        }
        else
        {
            EXPECT_EQ(device.CountOf("DynamicVBO::DrawChunk"), 0);
            // Two objects with two passes each make four draws, even though the mesh and material
            // are the same.
            EXPECT_EQ(device.CountOf("VBO::DrawVBO"), 4) << "each pass of each object alone";
        }
    }
}

TEST(ForwardPassFilter, PassTypesByLightingAndOptions)
{
    struct Case
    {
        // Bit masks: a pass is drawn only if its required bits are enabled. Required 1 with
        // enabled 0 is skipped, and with enabled 1 it is drawn.
        uint32_t enabled, required;
        int type;
        bool lightmapped, rgbm, fallback, additive, drawn;
    };
    // Without the fallback, base passes are drawn and additive ones only when asked for. With it,
    // base passes drop out and the vertex types take over, one for each lighting case: plain for
    // no lightmap, LM for a lightmap without RGBM, LMRGBM for one with it. A shadow caster pass is
    // refused even with additive passes on.
    const Case cases[] = {
        {0, 0, kPassAlways, false, false, false, false, true},
        {0, 0, kPassForwardBase, false, false, false, false, true},
        {0, 0, kPassForwardAdd, false, false, false, false, false},
        {0, 0, kPassForwardAdd, false, false, false, true, true},
        {0, 1, kPassForwardBase, false, false, false, false, false},
        {1, 1, kPassForwardBase, false, false, false, false, true},
        {0, 0, kPassVertex, false, false, false, false, false},
        {0, 0, kPassVertex, false, false, true, false, true},
        {0, 0, kPassVertex, true, false, true, false, false},
        {0, 0, kPassVertexLM, true, false, true, false, true},
        {0, 0, kPassVertexLM, true, true, true, false, false},
        {0, 0, kPassVertexLMRGBM, true, true, true, false, true},
        {0, 0, kPassForwardBase, false, false, true, false, false},
        {0, 0, kPassShadowCaster, false, false, false, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.drawn, ForwardPassFilter(c.enabled, c.required, c.type, c.lightmapped, c.rgbm, c.fallback, c.additive))
            << "type " << c.type << " fallback " << c.fallback << " lightmapped " << c.lightmapped;
}

// Random entries and passes sorted by the loops' comparators against the orders written out as
// lexicographic keys; every pass is distinct, so both sorts must agree exactly.
class PassOrderTest : public RenderLoopTest
{
};

// std::sort does not keep the order of equal elements, so passes that compared equal could change
// places from run to run. Each order therefore has to end in a tie-break that separates any two
// passes.
TEST_F(PassOrderTest, ComparatorsMatchReferenceOrdersAndAreTotal)
{
    std::vector<Shader*> shaders;
    std::vector<Material*> materials;
    for (int i = 0; i < 3; ++i)
    {
        materials.push_back(NewMaterial("Shader \"S" + std::to_string(i) + "\" { SubShader { Pass { } } }"));
        shaders.push_back(materials.back()->ShaderOrFallback());
    }
    // The fixed seed gives the same sequence on each run and platform, since the standard defines
    // the output of this generator, so a failure can be repeated.
    std::mt19937 random(7);
    auto pick = [&](int n) { return int(random() % uint32_t(n)); };
    RenderQueueEntries entries;
    std::vector<QueuedPass> passes;
    // Each field takes only two to four different values over sixty entries. Ties in the leading
    // fields are therefore common, and the comparison often gets as far as the later ones.
    for (int i = 0; i < 60; ++i)
    {
        RenderQueueEntry entry = {};
        // Material and shader are picked independently, so an entry's shader need not be that of
        // its material; this tells an order by shader apart from an order by material.
        entry.material = materials[size_t(pick(3))];
        entry.shader = shaders[size_t(pick(3))];
        entry.queue = 2000 + pick(2);
        entry.lightmapIndex = pick(3) == 2 ? 255 : pick(2);
        // Gives 0, 5 or 10, where 0 stands for an entry outside any static batch.
        entry.staticBatchIndex = pick(3) * 5;
        entry.materialIndex = pick(3);
        // Runs from 0 down to -3, a negated distance: ascending order puts the furthest first, as
        // transparent objects need, and the opaque keys negate it again to put the nearest first.
        entry.sortDistance = -float(pick(4));
        entries.push_back(entry);
        // Each pass index is kept about half the time and at most once for each entry, so the
        // entry and the low byte of the key identify a pass. The first-pass flags of both loops
        // are set together, so that one list serves all four comparators.
        for (int pass = 0; pass < 3; ++pass)
            if (pick(2) == 0)
                passes.push_back(QueuedPass{i, uint32_t(pass) | (pick(2) ? kForwardKeyFirstPass | kVertexLitKeyFirstPass : 0u)});
    }
    // Taken only once the list is complete, because adding entries can move the storage.
    // Comparators and keys both look entries up through it by entryIndex.
    const RenderQueueEntry* list = entries.data();
    // Gives 0 when the flag is set, so that first passes sort ahead of the others.
    auto first = [](const QueuedPass& p, uint32_t bit) { return (p.key & bit) ? 0 : 1; };
    // The material index counts only for entries outside a static batch. Within one it becomes 0,
    // so that it cannot pull apart entries of the same batch.
    auto batchMaterial = [](const RenderQueueEntry& e) { return e.staticBatchIndex == 0 ? e.materialIndex : 0; };
    // State that is costly to change comes before distance. The batch index is negated, which
    // gives 10, 5, 0 and so puts entries without a batch last among otherwise equal ones.
    auto opaqueKey = [&](const QueuedPass& p) {
        const RenderQueueEntry& e = list[p.entryIndex];
        return std::make_tuple(e.queue, first(p, kForwardKeyFirstPass), e.lightmapIndex, -e.staticBatchIndex, batchMaterial(e),
                               e.shader->GetInstanceID(), e.material->GetInstanceID(), int(p.key & 0xFF), -e.sortDistance, p.entryIndex);
    };
    // Distance comes straight after the queue, since blending needs back to front; the state
    // fields only order entries at the same distance.
    auto transparentKey = [&](const QueuedPass& p) {
        const RenderQueueEntry& e = list[p.entryIndex];
        return std::make_tuple(e.queue, e.sortDistance, first(p, kForwardKeyFirstPass), e.lightmapIndex, -e.staticBatchIndex,
                               batchMaterial(e), e.shader->GetInstanceID(), e.material->GetInstanceID(), int(p.key & 0xFF), p.entryIndex);
    };
    // Differs from the forward order in two ways: the batch index ascends, so entries without a
    // batch come first, and the shader is not compared.
    auto vertexOpaqueKey = [&](const QueuedPass& p) {
        const RenderQueueEntry& e = list[p.entryIndex];
        return std::make_tuple(e.queue, first(p, kVertexLitKeyFirstPass), e.lightmapIndex, e.staticBatchIndex, batchMaterial(e),
                               e.material->GetInstanceID(), int(p.key & 0xFF), -e.sortDistance, p.entryIndex);
    };
    auto vertexTransparentKey = [&](const QueuedPass& p) {
        const RenderQueueEntry& e = list[p.entryIndex];
        return std::make_tuple(e.queue, e.sortDistance, first(p, kVertexLitKeyFirstPass), e.lightmapIndex, e.staticBatchIndex,
                               batchMaterial(e), e.material->GetInstanceID(), int(p.key & 0xFF), p.entryIndex);
    };
    // Sorts one copy with the loop's comparator and one by the written-out key. Since no two
    // passes are equal, both must give the same sequence, and the first position that differs ends
    // the check.
    auto check = [&](const char* name, auto less, auto key) {
        std::vector<QueuedPass> sorted = passes;
        std::sort(sorted.begin(), sorted.end(), [&](const QueuedPass& a, const QueuedPass& b) { return less(list, a, b); });
        std::vector<QueuedPass> reference = passes;
        std::sort(reference.begin(), reference.end(), [&](const QueuedPass& a, const QueuedPass& b) { return key(a) < key(b); });
        for (size_t i = 0; i < sorted.size(); ++i)
            ASSERT_TRUE(sorted[i].entryIndex == reference[i].entryIndex && sorted[i].key == reference[i].key) << name << " at " << i;
        // For two different passes exactly one of the two comparisons must be true. Both false
        // would be a tie and both true a contradiction, and either would make the sort's result
        // unreliable.
        for (const QueuedPass& a : passes)
            for (const QueuedPass& b : passes)
                if (&a != &b)
                    ASSERT_NE(less(list, a, b), less(list, b, a)) << name << ": not a total order";
    };
    check("forward opaque", ForwardOpaquePassLess, opaqueKey);
    check("forward transparent", ForwardTransparentPassLess, transparentKey);
    check("vertex-lit opaque", VertexLitOpaquePassLess, vertexOpaqueKey);
    check("vertex-lit transparent", VertexLitTransparentPassLess, vertexTransparentKey);
}
// A forward-base shader with a shadow-caster pass.
const char kShadowedShader[] = "Shader \"Shadowed\" { SubShader { Pass { Tags { \"LightMode\"=\"ForwardBase\" } }"
                               " Pass { Name \"ShadowCaster\" Tags { \"LightMode\"=\"ShadowCaster\" } } } }";

TEST_F(ForwardRenderLoopTest, TheMainLightsShadowReachesOpaqueReceiversButNeverTransparentOnes)
{
    ScopedShadowCaps caps;
    // Receivers sample the map directly, as on the OpenGL ES 2.0 device.
    gGraphicsCaps.hasShadowCollectorPass = false;
    quality->m_QualitySettings[quality->m_CurrentQuality].shadows = 1;
    Light* sun = NewLight(kLightDirectional, Vector3f(0, 0, 0), ColorRGBAf(1, 1, 1, 1));
    sun->GetWritableShadows().m_Type = kLightShadowsHard;
    ProbeRenderer* opaque = AddObject("opaque", {NewMaterial(kShadowedShader, 2000)}, Vector3f(0, 0, 10));
    ProbeRenderer* transparent = AddObject("transparent", {NewMaterial(kShadowedShader, 3000)}, Vector3f(0, 1, 10));
    // The transforms are moved to where the nodes were placed, and the queued renderer updates run
    // after that, so that the first Draw already works with the new positions.
    Tarnu::GetTransformOf(*opaque->GetGameObject())->SetLocalPosition(Vector3f(0, 0, 10));
    Tarnu::GetTransformOf(*transparent->GetGameObject())->SetLocalPosition(Vector3f(0, 1, 10));
    UpdateQueuedRenderers();

    // A reference to the live counters, so the checks below see what each Draw adds. The caster
    // count is set to zero by hand before each measured Draw.
    GfxDeviceStats::FrameCounters& counters = device.GetFrameStats().Counters();
    counters.shadowCasterCount = 0;
    Draw(kRenderPathForward);
    // Both cast into the opaque range's map first.
    ASSERT_EQ(DrawnObjects(), (std::vector<std::string>{"opaque", "transparent", "opaque", "transparent"}));
    EXPECT_EQ(counters.shadowCasterCount, 2);
    // Entries 0 and 1 of the record are the two caster draws; 2 and 3 are the objects themselves,
    // the opaque one first.
    EXPECT_TRUE(ProbeDraws()[2].shadowed);
    EXPECT_FALSE(ProbeDraws()[3].shadowed) << "a transparent entry is never considered for shadows";
    EXPECT_EQ(GetTempRenderTexturePool()->HandedOutCount(), 0u) << "the map goes back to the pool";

    // Only the transparent object left: no receivers, so no shadow map at all.
    nodes.erase(nodes.begin());
    // The opaque object was added first, so it is the one just erased. The transparent object
    // could still cast, which shows that it is the lack of a receiver that leaves the map out.
    counters.shadowCasterCount = 0;
    Draw(kRenderPathForward);
    ASSERT_EQ(DrawnObjects(), (std::vector<std::string>{"transparent"}));
    EXPECT_FALSE(ProbeDraws()[0].shadowed);
    EXPECT_EQ(counters.shadowCasterCount, 0);

    // An object that does not receive shadows grows no receiver bounds: no map, drawn plain.
    nodes.clear();
    AddNode(*opaque, Vector3f(0, 0, 10));
    opaque->SetReceiveShadows(false);
    Draw(kRenderPathForward);
    // A single entry also proves that no caster pass ran, since that would have recorded "opaque"
    // a second time.
    ASSERT_EQ(DrawnObjects(), (std::vector<std::string>{"opaque"}));
    EXPECT_FALSE(ProbeDraws()[0].shadowed);
}

} // namespace
