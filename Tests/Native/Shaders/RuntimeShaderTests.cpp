// Runtime passes, subshaders and the runtime shader: light modes, vertex channels, support
// pruning, fallbacks, the active and best subshaders and render queues.

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "External/vorsel/Library/IntShader.h"
#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/TexEnv.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Shaders/ShaderTagId.h"
#include "Tests/Native/Shaders/ShaderTestSupport.h"
#include "Tests/Native/Support/ConsoleCapture.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
using namespace Vorsel;

// Key and value are both stored as interned tag ids. Those ids ignore letter case, so tests can
// spell either one in any case.
void SetTag(ShaderTagMap& tags, const char* name, const char* value)
{
    tags[ShaderTagId(name).id] = ShaderTagId(value).id;
}

// A null light mode leaves the tag out, which is not the same as an unknown mode. The caller has
// to release the pass unless it hands it to a subshader through AddPass.
Pass* MakePass(const char* lightMode, Pass::Type type = Pass::kNormal)
{
    Pass* pass = new Pass(type);
    if (lightMode)
        SetTag(pass->tags, "LightMode", lightMode);
    return pass;
}

// Makes one pass for each list entry, in order. A null entry gives an untagged pass, so {nullptr}
// is a subshader with a single plain pass, not an empty one.
SubShader* MakeSubShader(const std::vector<const char*>& lightModes, int lod = 0)
{
    SubShader* subShader = new SubShader();
    subShader->lod = lod;
    for (const char* mode : lightModes)
        subShader->AddPass(MakePass(mode));
    return subShader;
}

// The recording device grants combiner sets, so plain passes are supported.
class RuntimeShaderTest : public ShaderSystemTest
{
protected:
    void SetUp() override
    {
        ShaderSystemTest::SetUp();
        device.grantCombinerSets = true;
    }
    void TearDown() override
    {
        device.grantCombinerSets = false;
        ShaderSystemTest::TearDown();
    }
};

// The word packs the mode into the upper 16 bits and the soft vegetation option into bit 0. Mode 5
// with the option is therefore (5 << 16) | 1 = 327681.
TEST_F(RuntimeShaderTest, LightModesFromTags)
{
    struct LightCase
    {
        const char* lightMode; // null: no tag
        bool lighting;
        const char* options;
        int mode;
        int word;
    };
    // Without a tag, lighting decides between modes 1 and 0. With a tag, lighting is not
    // consulted: "Sideways" gives 0 even though lighting is on. The option is found among other
    // words and in any letter case.
    const LightCase cases[] = {
        {"FORWARDBASE", false, nullptr, 4, 4 << 16},
        {"forwardbase", false, nullptr, 4, 4 << 16},
        {"ForwardAdd", false, "x SoftVegetation", 5, (5 << 16) | 1},
        {nullptr, true, nullptr, 1, 1 << 16},
        {nullptr, false, "SOFTVEGETATION", 0, 1},
        {"ShadowCollector", false, "none", 9, 9 << 16},
        {"Sideways", true, nullptr, 0, 0},
    };
    for (const LightCase& test : cases)
    {
        LogCapture log;
        Pass* pass = MakePass(test.lightMode);
        pass->state.lighting = test.lighting;
        if (test.options)
            SetTag(pass->tags, "RequireOptions", test.options);
        EXPECT_EQ(pass->ComputeLightMode(), test.mode) << (test.lightMode ? test.lightMode : "no tag");
        EXPECT_EQ(pass->GetLightModeWord(), test.word);
        // Mode 0 is also the normal result for an untagged, unlit pass, so the message is expected
        // only when a tag was given and did not match.
        EXPECT_EQ(log.Contains("Invalid lightMode: Sideways"), test.mode == 0 && test.lightMode);
        pass->Release();
    }
}

// Lighting brings in the normal, source 1, at target 3. Stage 0 has a texture whose coordinates
// are generated, so unit 0 at target 5 gets no binding, while stage 1 reads texture coordinates,
// source 3, at target 6. The sources are 1 + 2 + 8 = 11 and the targets 2 + 8 + 64 = 74.
TEST_F(RuntimeShaderTest, DefaultChannelsFollowLightingAndTexGen)
{
    ScopedShaderTexture texture;
    PropertySheet* sheet = new PropertySheet();
    TexEnvStage stages[2];
    stages[0].textureProperty = FastPropertyName("_Cube");
    // Nothing is stored in the sheet for this name, and the stage must still receive ordinary
    // texture coordinates.
    stages[1].textureProperty = FastPropertyName("_Plain");
    sheet->SetTextureValue(stages[0].textureProperty, texture.texture);
    sheet->FindTexEnvOnly(stages[0].textureProperty)->SetTexGen(kTexGenCubeReflect);

    Pass* pass = MakePass(nullptr);
    pass->state.lighting = true;
    pass->SetTextureStages(stages, 2);
    EXPECT_EQ(pass->ComputeChannels(sheet), (1u << 0) | (1u << 1) | (1u << 3));
    EXPECT_EQ(pass->channels.GetTargetMask(), (1u << 1) | (1u << 3) | (1u << 6));
    EXPECT_EQ(pass->channels.GetSourceForTarget(3), 1);
    EXPECT_EQ(pass->channels.GetSourceForTarget(6), 3);
    pass->Release();
    sheet->Release();
}

// Target 4 stands for all texture units at once. Computing the channels replaces it with one
// binding per stage, here targets 5 and 6, and leaves 255 in its place to mark it as unbound.
TEST_F(RuntimeShaderTest, AllTexCoordsBindingIsSpreadOverTheStages)
{
    ScopedShaderTexture texture;
    PropertySheet* sheet = new PropertySheet();
    TexEnvStage stages[2];
    stages[0].textureProperty = FastPropertyName("_A");
    stages[1].textureProperty = FastPropertyName("_B");
    for (const TexEnvStage& stage : stages)
        sheet->SetTextureValue(stage.textureProperty, texture.texture);

    Pass* pass = MakePass(nullptr);
    pass->SetTextureStages(stages, 2);
    pass->channels.Bind(3, 4);
    // An extra channel is added to the sources that the pass needs but is not bound to a target.
    // Bit 5 therefore shows up in the result, 1 + 8 + 32 = 41, and source 5 has no binding.
    pass->extraChannels = 1u << 5;
    EXPECT_EQ(pass->ComputeChannels(sheet), (1u << 3) | (1u << 0) | (1u << 5));
    EXPECT_EQ(pass->channels.GetTargetMask(), (1u << 1) | (1u << 5) | (1u << 6));
    EXPECT_EQ(pass->channels.GetSourceForTarget(4), 255);
    EXPECT_FALSE(pass->channels.IsDefault()); // texture coordinates to unit 1 are not a default pair
    pass->Release();
    sheet->Release();
}

TEST(VertexChannelBindings, AllDefaultFlagFollowsBindAndUnbind)
{
    VertexChannelBindings channels;
    EXPECT_TRUE(channels.IsDefault());
    channels.Bind(1, 3);
    EXPECT_TRUE(channels.IsDefault());
    channels.Bind(5, 8);
    EXPECT_FALSE(channels.IsDefault());
    // Removing the only pair that is not a default one must turn the flag back on, so the flag has
    // to follow the bindings that are left.
    channels.Unbind(8);
    EXPECT_TRUE(channels.IsDefault());
    EXPECT_EQ(channels.GetSourceMask(), (1u << 1) | (1u << 5)); // sources stay marked
    EXPECT_EQ(channels.GetTargetMask(), 1u << 3);
    channels.Bind(5, 7); // tangent to unit 2 is a default pair
    EXPECT_TRUE(channels.IsDefault());
}

// A plain pass needs a combiner set to count as supported, and applying it returns the address of
// its own channels, which is valid only as long as the pass lives. A use pass is neither supported
// nor applied.
TEST_F(RuntimeShaderTest, SupportAndApplyByPassType)
{
    Pass* normal = MakePass(nullptr);
    Pass* usePass = MakePass(nullptr, Pass::kUsePass);
    EXPECT_TRUE(normal->IsSupported(nullptr));
    EXPECT_NE(normal->GetCombinerSet(), nullptr);
    EXPECT_FALSE(usePass->IsSupported(nullptr));
    EXPECT_EQ(usePass->Apply(nullptr), nullptr);
    EXPECT_EQ(normal->Apply(nullptr), &normal->channels);
    normal->ReleaseGpuResources();
    EXPECT_EQ(normal->GetCombinerSet(), nullptr);
    normal->Release();
    usePass->Release();

    // A grab pass needs render textures of any size, at least without mip maps.
    const GraphicsCaps saved = gGraphicsCaps;
    Pass* grab = MakePass(nullptr, Pass::kGrab);
    gGraphicsCaps.hasRenderToTexture = true;
    // Restricted support is enough for a grab pass. Only the complete lack of it, tested next,
    // rules the pass out.
    gGraphicsCaps.npotRenderTextureSupport = kNPOTRestricted;
    EXPECT_TRUE(grab->IsSupported(nullptr));
    gGraphicsCaps.npotRenderTextureSupport = kNPOTNone;
    EXPECT_FALSE(grab->IsSupported(nullptr));
    EXPECT_EQ(grab->Apply(nullptr), nullptr); // no camera: nothing drawn
    // The capabilities are global, so they are put back for later tests. The EXPECT checks above
    // do not leave the function when they fail, so this line is still reached.
    gGraphicsCaps = saved;
    grab->Release();
}

// A queue is a known name plus an optional signed offset, as in "Geometry-20", 2000 - 20 = 1980.
// Number parsing stops at the first character that is not a digit, so "Geometry+1abc" gives 2001.
// The sum is held between 0 and 4999: 3000 + 40000 becomes 4999 and 1000 - 5000 becomes 0. An
// unknown name is logged and gives 2000.
TEST_F(RuntimeShaderTest, RenderQueuesFromTheQueueTag)
{
    struct QueueCase
    {
        const char* value;
        int queue;
        bool undefined;
    };
    const QueueCase cases[] = {
        {"Transparent", 3000, false},
        {"transparent+1", 3001, false},
        {"Geometry-20", 1980, false},
        {"AlphaTest", 2450, false},
        {"Overlay", 4000, false},
        {"Background", 1000, false},
        {"TransparentX", 2000, true},
        {"Geometry+1abc", 2001, false},
        {"Transparent+40000", 4999, false},
        {"Background-5000", 0, false},
    };
    for (const QueueCase& test : cases)
    {
        LogCapture log;
        IntShader shader;
        shader.AddSubShader(MakeSubShader({nullptr}));
        SetTag(shader.subShaders[0]->tags, "Queue", test.value);
        // The queue is worked out during this call, so the tag has to be set before it.
        shader.SelectActiveSubShader();
        EXPECT_EQ(shader.renderQueue, test.queue) << test.value;
        EXPECT_EQ(log.Contains(std::string("Undefined Queue: '") + test.value + "'"), test.undefined) << test.value;
    }
}

TEST_F(RuntimeShaderTest, ActiveSubShaderByLevelOfDetail)
{
    struct LodCase
    {
        int limit;
        int active;
    };
    // The first subshader whose level is within the limit wins: 300 skips 600 and 400 and takes
    // 200 at index 2. When none fits, as with 100, index 0 is used. A limit of -1 does not
    // restrict the choice.
    const LodCase cases[] = {{-1, 0}, {300, 2}, {100, 0}, {450, 1}};
    for (const LodCase& test : cases)
    {
        IntShader shader;
        for (int lod : {600, 400, 200})
            shader.AddSubShader(MakeSubShader({nullptr}, lod));
        shader.maximumLOD = test.limit;
        shader.SelectActiveSubShader();
        EXPECT_EQ(shader.activeSubShader, test.active) << test.limit;
    }
    // The global limit has to be at its largest value for the results above to depend on the
    // shader's own limit alone.
    EXPECT_EQ(GlobalMaximumLOD, INT_MAX);
}

// For each render path the shader keeps the index of the subshader to draw with, or -1. Order
// matters: with "ForwardBase" first, slot 2 takes index 0 and slot 0 takes index 1, but with
// "Vertex" first, slot 2 stays at -1 although a forward subshader follows.
TEST_F(RuntimeShaderTest, BestSubShaderPerRenderPath)
{
    struct PathCase
    {
        std::vector<std::vector<const char*>> subShaders;
        int best[kRenderPathCount];
        uint32_t firstFlags;
    };
    // Flags hold one bit per path. An untagged pass together with an "Always" pass gives 5, bits 0
    // and 2, which matches the two slots filled in that row. A shadow caster alone serves no path.
    const PathCase cases[] = {
        {{{"ForwardBase"}, {"Vertex"}}, {1, -1, 0, -1}, kRenderPathForward},
        {{{"Vertex"}, {"ForwardBase"}}, {0, -1, -1, -1}, kRenderPathVertexLit},
        {{{nullptr, "Always"}}, {0, -1, 0, -1}, 5},
        {{{"PrepassBase", "PrepassFinal"}, {"VertexLM"}}, {-1, 1, -1, 0}, kRenderPathDeferred},
        {{{"ShadowCaster"}}, {-1, -1, -1, -1}, 0},
    };
    for (const PathCase& test : cases)
    {
        IntShader shader;
        for (const auto& modes : test.subShaders)
            shader.AddSubShader(MakeSubShader(modes));
        shader.SelectActiveSubShader();
        EXPECT_EQ(shader.subShaders[0]->renderPathFlags, test.firstFlags);
        for (int path = 0; path < kRenderPathCount; ++path)
            EXPECT_EQ(shader.bestSubShader[path], test.best[path]) << "path " << path;
    }
}

// Removal has to run before the flags are computed, because the search for the shadow caster
// covers only the usable passes. An unsupported shadow caster stays stored behind them, so the
// total is 2 while the usable count is 1.
TEST_F(RuntimeShaderTest, ShadowPassesAndShadowCasting)
{
    SubShader subShader;
    subShader.AddPass(MakePass("ForwardBase"));
    subShader.AddPass(MakePass("ShadowCaster", Pass::kUsePass)); // never supported
    EXPECT_TRUE(subShader.RemoveUnsupportedPasses(nullptr));
    EXPECT_EQ(subShader.passCount, 1);
    EXPECT_EQ(subShader.GetTotalPassCount(), 2);
    subShader.ComputeRenderPathFlags();
    EXPECT_EQ(subShader.shadowCasterPass, nullptr); // beyond the usable count
    EXPECT_TRUE(subShader.castsShadows);

    SubShader caster;
    caster.AddPass(MakePass("shadowcaster"));
    caster.AddPass(MakePass("VertexLMRGBM", Pass::kUsePass)); // unsupported: dropped alone
    EXPECT_TRUE(caster.RemoveUnsupportedPasses(nullptr));
    EXPECT_EQ(caster.GetTotalPassCount(), 1);
    // The tag only turns casting off. The shadow caster pass is still found and kept.
    SetTag(caster.tags, "ForceNoShadowCasting", "True");
    caster.ComputeRenderPathFlags();
    EXPECT_EQ(caster.shadowCasterPass, caster.GetPass(0));
    EXPECT_FALSE(caster.castsShadows);
}

// Answers lookups with one fixed shader, which it does not own, and records the names asked for so
// that a test can check both which lookups were made and their order.
class MapLookup : public ShaderLookup
{
public:
    IntShader* FindShader(const std::string& name) override
    {
        asked.push_back(name);
        return name == "Found" ? found : nullptr;
    }
    IntShader* found = nullptr;
    std::vector<std::string> asked;
};

// Fallback subshaders are added after the shader's own, so they are chosen only for paths that the
// own ones leave open. The passes are shared and counted, not copied: the fallback's pass ends up
// with two references.
TEST_F(RuntimeShaderTest, FallbackSubShadersAreAppendedSharedAndPruned)
{
    IntShader fallback;
    fallback.AddSubShader(MakeSubShader({"Vertex"}, 100));
    SubShader* unsupported = new SubShader();
    // A use pass is never supported, which makes this whole subshader a candidate for pruning once
    // it has been appended.
    unsupported->AddPass(MakePass(nullptr, Pass::kUsePass));
    fallback.AddSubShader(unsupported);

    MapLookup lookup;
    lookup.found = &fallback;
    IntShader shader;
    shader.AddSubShader(MakeSubShader({"ForwardBase"}));
    shader.fallbackName = "Found";
    shader.dependencies.push_back(std::make_pair("Detail", "Missing"));
    shader.AddFallbackSubShaders(lookup);
    ASSERT_EQ(shader.subShaders.size(), 3u);
    EXPECT_EQ(shader.subShaders[1]->GetPass(0), fallback.subShaders[0]->GetPass(0));
    EXPECT_EQ(shader.subShaders[1]->lod, 100);
    EXPECT_EQ(fallback.subShaders[0]->GetPass(0)->GetRefCount(), 2);

    ConsoleCapture console;
    // Appending left all three subshaders in place. Pruning happens here, after the fallback has
    // been added, and drops the unsupported one. A missing dependency is reported but does not
    // stop the rest.
    shader.ResolveDependenciesAndPrune(lookup);
    EXPECT_TRUE(console.Contains("dependency 'Detail' shader 'Missing' not found"));
    EXPECT_EQ(shader.subShaders.size(), 2u);
    EXPECT_EQ(lookup.asked, (std::vector<std::string>{"Found", "Missing"}));
    EXPECT_EQ(shader.subShaders[1]->channels, 1u); // vertex position only
    shader.SelectActiveSubShader();
    EXPECT_EQ(shader.bestSubShader[2], 0);
    // The own subshader handles only forward rendering, so slot 0 goes to the one taken from the
    // fallback.
    EXPECT_EQ(shader.bestSubShader[0], 1);

    IntShader orphan;
    orphan.fallbackName = "Nowhere";
    orphan.AddFallbackSubShaders(lookup);
    EXPECT_TRUE(orphan.subShaders.empty());
    EXPECT_TRUE(console.Contains("fallback shader 'Nowhere' not found"));
}

TEST_F(RuntimeShaderTest, TagValuesFromTheActiveOrFirstSubShader)
{
    IntShader shader;
    shader.AddSubShader(MakeSubShader({nullptr}));
    shader.AddSubShader(MakeSubShader({nullptr}));
    SetTag(shader.subShaders[1]->tags, "RenderType", "Opaque");
    SetTag(shader.subShaders[0]->tags, "IgnoreProjector", "TRUE");
    shader.SelectActiveSubShader();
    EXPECT_TRUE(shader.ignoreProjector);
    const int32_t renderType = ShaderTagId("RenderType").id;
    // The active subshader is the first one, which lacks the tag, so asking for the active one
    // alone gives -1. With false the search goes on to the second subshader.
    EXPECT_EQ(shader.GetTagValue(renderType, true), -1);
    EXPECT_EQ(shader.GetTagValue(renderType, false), ShaderTagId("Opaque").id);
}
} // namespace
