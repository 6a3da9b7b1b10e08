// Shader assets on the recording device: the error shader, failed and replaced sources, lookups by
// name for fallbacks (baked dependencies, the ScriptMapper, deferred and cyclic parses), shadow
// casting, and the ScriptMapper's lookups and serialized form.

#include <gtest/gtest.h>

#include "External/vorsel/Library/IntShader.h"
#include "External/vorsel/Library/ShaderParseDriver.h"
#include "External/vorsel/Library/VorselParser.h"
#include "Runtime/Shaders/ShaderTagId.h"
#include "Tests/Native/Shaders/ShaderAssetSupport.h"
#include "Tests/Native/Shaders/ShaderTestSupport.h"
#include "Tests/Native/Support/ConsoleCapture.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/SerializedBytes.h"

namespace
{
// Runs shader assets against a test graphics device, with a fresh ShaderAssets per test that owns
// the shaders, materials and mapper made through it. The tests feed shader source in through
// NewShader, NewDeferredShader or SetScriptText and then look at the resulting IntShader, its
// passes, the error list or the console. Two device switches decide what can run:
// grantCombinerSets lets fixed-function passes through, and refuseGlslPrograms makes GLSL ones
// fail. Both must be set before the parse they are meant to affect. Fallback names resolve through
// a shader's own dependency list or through the installed ScriptMapper, so shaders have to be
// listed before the parse that needs them.
class ShaderAssetTest : public ShaderSystemTest
{
protected:
    void SetUp() override
    {
        ShaderSystemTest::SetUp();
        device.grantCombinerSets = true;
        assets.reset(new ShaderAssets());
    }
    void TearDown() override
    {
        // The assets go before the base teardown, while what the base SetUp prepared is still in
        // place. The switches are then put back so that a refusal set by one test cannot carry
        // over on the device.
        assets.reset();
        device.grantCombinerSets = false;
        device.refuseGlslPrograms = false;
        ShaderSystemTest::TearDown();
    }

    std::unique_ptr<ShaderAssets> assets;
};

const char kPlain[] = "Shader \"Plain\" { SubShader { Pass { } } }";
// The only pass depends on a GLSL program and there is no fallback, so refusing GLSL on the device
// leaves this shader with nothing to run.
const char kNeedsGlsl[] = "Shader \"Needs GLSL\" { SubShader { Pass { Program \"vp\" { SubProgram \"gles \" {"
                          " \"!!GLES void main() {}\" } } } } }";

TEST_F(ShaderAssetTest, TheErrorShaderParsesCleanlyAndDrawsMagentaWithoutCulling)
{
    std::vector<PPtr<Shader>> none;
    ShaderErrorList errors;
    // Finds nothing, so the error shader's source has to parse without the help of any other
    // shader.
    class NoShaders : public Vorsel::ShaderLookup
    {
        Vorsel::IntShader* FindShader(const std::string&) override { return nullptr; }
    } lookup;
    Vorsel::ParserShader* parsed = nullptr;
    std::unique_ptr<Vorsel::IntShader> shader(
        Vorsel::ParseShaderSource(kErrorShaderSource, strlen(kErrorShaderSource), lookup, parsed, errors, kGfxRendererOpenGLES20));
    // The parsed form comes back through the reference argument and belongs to the caller. It is
    // not needed once the IntShader has been made.
    delete parsed;
    // Pins the exact text: changing even a space in the source fails here.
    EXPECT_EQ(strlen(kErrorShaderSource), 150u);
    ASSERT_NE(shader, nullptr);
    EXPECT_TRUE(errors.Entries().empty());
    ASSERT_EQ(shader->subShaders.size(), 1u);
    const Vorsel::Pass& pass = *shader->subShaders[0]->GetPass(0);
    ASSERT_EQ(pass.GetStageCount(), 1);
    EXPECT_TRUE(pass.GetStage(0).hasConstantColor);
    EXPECT_FLOAT_EQ(pass.GetStage(0).constantColor.x.val, 1.0f);
    EXPECT_FLOAT_EQ(pass.GetStage(0).constantColor.y.val, 0.0f);

    Shader* fallback = FallbackErrorShader();
    EXPECT_EQ(fallback, FallbackErrorShader()) << "made once";
    // The error shader has an IntShader but still reports no usable code, so HasUsableCode answers
    // the same for it as for a shader that has borrowed it.
    EXPECT_FALSE(fallback->HasUsableCode());
    EXPECT_EQ(fallback->GetHideFlags(), 13);
    EXPECT_STREQ(fallback->GetName(), "Default");
}

TEST_F(ShaderAssetTest, AShaderThatCannotRunIsUnsupportedAndUsesTheErrorShader)
{
    // Set before NewShader, because a registered shader is parsed as it is made.
    device.refuseGlslPrograms = true;
    ConsoleCapture console;
    Shader* shader = assets->NewShader(kNeedsGlsl);
    EXPECT_TRUE(console.Contains("Unsupported: Needs GLSL\n")) << console.Text();
    EXPECT_STREQ(shader->GetName(), "Needs GLSL");
    EXPECT_FALSE(shader->HasUsableCode());
    // The same pointer, not an equal copy: a failed shader borrows the error shader's IntShader. A
    // null test on GetIntShader therefore does not reveal the failure, while HasUsableCode does.
    EXPECT_EQ(shader->GetIntShader(), FallbackErrorShader()->GetIntShader());
    bool warned = false;
    for (const ShaderError& entry : shader->GetErrors().Entries())
        warned = warned || entry.message == "No subshaders can run on this graphics card";
    EXPECT_TRUE(warned);
}

TEST_F(ShaderAssetTest, ReplacingTheTextKeepsTheUsersAndTheirSheets)
{
    Shader* shader = assets->NewShader(kPlain);
    Tarnu::Material* material = assets->NewMaterial(shader);
    // Called for its effect, with the result ignored: the material then has a property sheet and
    // counts as one user of the shader.
    material->GetProperties();
    ASSERT_EQ(shader->UserCount(), 1);
    EXPECT_TRUE(shader->SetScriptText(EngineString("Shader \"Replaced\" { SubShader { Pass { } Pass { } } }"), false));
    EXPECT_STREQ(shader->GetName(), "Replaced");
    EXPECT_EQ(shader->ActivePassCount(), 2);
    // The replacement must neither lose the material nor count it twice, and the sheet made before
    // it has to survive.
    EXPECT_EQ(shader->UserCount(), 1);
    EXPECT_TRUE(material->HasPropertySheet());

    device.refuseGlslPrograms = true;
    // The return value reports whether the new text can run, so text that parses but has no
    // runnable subshader gives false.
    EXPECT_FALSE(shader->SetScriptText(EngineString(kNeedsGlsl), false));
}

// No mapper entry is made here, so the fallback can only come from the dependency list. The wanted
// shader is second in that list, which shows that the match goes by name and not by position:
// \"Alpha/Diffuse\" is the old name of \"Transparent/Diffuse\".
TEST_F(ShaderAssetTest, ABakedShaderFindsItsFallbackAmongItsDependenciesByTheOldName)
{
    Shader* transparent = assets->NewShader("Shader \"Transparent/Diffuse\" { SubShader { Pass { } } }");
    Shader* other = assets->NewShader("Shader \"Other\" { SubShader { Pass { } } }");
    Shader* user = assets->NewShader(kPlain);
    user->GetDependencies() = {PPtr<Shader>(other), PPtr<Shader>(transparent)};
    // Has to be set, together with the list, before the new text is parsed, since that parse does
    // the fallback lookup.
    user->SetBaked(true);
    EXPECT_TRUE(user->SetScriptText(EngineString("Shader \"User\" { SubShader { Pass { } } Fallback \"Alpha/Diffuse\" }"), false));
    // One subshader of its own plus one from the fallback. The fallback's pass is shared by
    // pointer.
    ASSERT_EQ(user->GetIntShader()->subShaders.size(), 2u);
    EXPECT_EQ(user->GetIntShader()->subShaders[1]->GetPass(0), transparent->GetIntShader()->subShaders[0]->GetPass(0));
    EXPECT_EQ(user->GetDependencies().size(), 2u) << "a baked list is final";
}

TEST_F(ShaderAssetTest, AForceNoShadowCastingSubShaderCastsNoShadowsEvenWithAFallbackCaster)
{
    Shader* caster = assets->NewShader(
        "Shader \"Caster\" { SubShader { Pass { } Pass { Name \"ShadowCaster\" Tags { \"LightMode\" = \"ShadowCaster\" } } } }");
    // Listed before \"Quiet\" is made, because NewShader parses at once and looks the fallback up
    // then.
    assets->Mapper().AddShader(caster, "Caster");
    Shader* shader = assets->NewShader("Shader \"Quiet\" { SubShader { Tags { \"ForceNoShadowCasting\" = \"true\" } Pass { } }"
                                       " Fallback \"Caster\" }");
    ASSERT_EQ(shader->GetIntShader()->subShaders.size(), 2u);
    // The argument is a subshader index. Index 0 is the shader's own, silenced by its tag, and
    // index 1 came from \"Caster\" with its ShadowCaster pass, so the tag does not spread to the
    // fallback's subshaders.
    EXPECT_FALSE(shader->CanCastShadows(0));
    EXPECT_TRUE(shader->CanCastShadows(1));
    EXPECT_TRUE(caster->CanCastShadows(0));
    EXPECT_EQ(shader->GetDependencies().size(), 1u) << "the mapper's find is recorded";
    EXPECT_EQ(shader->GetDependencies()[0].GetInstanceID(), caster->GetInstanceID());
}

TEST_F(ShaderAssetTest, AFallbackCycleThroughADeferredShaderLoadsBoth)
{
    Shader* b = assets->NewDeferredShader("Shader \"B\" { SubShader { Pass { Name \"FROMB\" } } Fallback \"A\" }");
    EXPECT_EQ(b->GetIntShader(), nullptr) << "parsed on first lookup";
    Shader* a = assets->NewDeferredShader("Shader \"A\" { SubShader { Pass { Name \"FROMA\" } } Fallback \"B\" }");
    assets->Mapper().AddShader(a, "A");
    assets->Mapper().AddShader(b, "B");

    ConsoleCapture console;
    // Starts the chain: A's parse looks up B, B is parsed on the spot, and B's own lookup of A
    // meets a shader still being parsed and gives up with a warning. B ends with 1 subshader and A
    // with 2, its own and B's.
    a->PostLoadAwake(kDidLoadFromDisk);
    ASSERT_TRUE(a->HasUsableCode());
    ASSERT_TRUE(b->HasUsableCode()) << "parsed on the spot by A's fallback lookup";
    EXPECT_EQ(b->GetIntShader()->subShaders.size(), 1u) << "A was being parsed: not found";
    EXPECT_TRUE(console.Contains("Shader 'B': fallback shader 'A' not found"));
    ASSERT_EQ(a->GetIntShader()->subShaders.size(), 2u);
    EXPECT_EQ(a->GetIntShader()->subShaders[1]->GetPass(0)->name, "FROMB");
    EXPECT_EQ(Vorsel::VorselLastShaderName(), "A") << "restored around the nested parse";
}

TEST_F(ShaderAssetTest, ReloadingParsesEveryShaderAgainAndFallbacksFindTheReloadedOnes)
{
    Shader* a = assets->NewShader("Shader \"A\" { SubShader { Pass { } } Fallback \"B\" }");
    Shader* b = assets->NewShader("Shader \"B\" { SubShader { Pass { Name \"FROMB\" } } }");
    assets->Mapper().AddShader(a, "A");
    assets->Mapper().AddShader(b, "B");
    // A was first parsed before B existed, so it needs a second parse, with both listed, to gain
    // the fallback subshader.
    a->Reparse();
    ASSERT_EQ(a->GetIntShader()->subShaders.size(), 2u);
    Tarnu::Material* material = assets->NewMaterial(a);
    // The refusal covers only this one shader and is lifted before the reload, so the reload can
    // turn the failure into a success.
    device.refuseGlslPrograms = true;
    Shader* failed = assets->NewShader(kNeedsGlsl);
    device.refuseGlslPrograms = false;

    ReloadAllShaders();
    ASSERT_TRUE(a->HasUsableCode());
    ASSERT_EQ(a->GetIntShader()->subShaders.size(), 2u);
    // Compares with B's current pass, so the check fails if A still holds the pass B had before
    // the reload.
    EXPECT_EQ(a->GetIntShader()->subShaders[1]->GetPass(0), b->GetIntShader()->subShaders[0]->GetPass(0))
        << "shares the reloaded B's pass";
    EXPECT_TRUE(failed->HasUsableCode()) << "a failed shader is parsed again too";
    EXPECT_FALSE(FallbackErrorShader()->HasUsableCode());
    EXPECT_EQ(a->UserCount(), 1);
    EXPECT_TRUE(material->PropertiesChanged());
}

TEST_F(ShaderAssetTest, FindSubShaderWithTag)
{
    Shader* shader = assets->NewShader("Shader \"Tagged\" { SubShader { Tags { \"RenderType\" = \"Opaque\" } Pass { } }"
                                       " SubShader { Tags { \"RenderType\" = \"Transparent\" } Pass { } } }");
    // The result is a subshader index, here the second of two, or -1 when no subshader has that
    // value for the tag.
    EXPECT_EQ(shader->FindSubShaderWithTag(ShaderTagId("RenderType").id, ShaderTagId("Transparent").id), 1);
    EXPECT_EQ(shader->FindSubShaderWithTag(ShaderTagId("RenderType").id, ShaderTagId("Cutout").id), -1);
}

class ScriptMapperTest : public ShaderAssetTest
{
};

TEST_F(ScriptMapperTest, AProjectShaderWinsOverAHiddenOneInEitherOrder)
{
    // The rounds differ in which shader is created first. The hidden one is added to the mapper
    // first in both, so neither age nor a later add may decide the winner.
    for (bool hiddenFirst : {true, false})
    {
        Shader* hidden = nullptr;
        Shader* project = nullptr;
        if (hiddenFirst)
            hidden = assets->NewShader(kPlain, 13);
        project = assets->NewShader(kPlain);
        if (!hiddenFirst)
            hidden = assets->NewShader(kPlain, 13);
        ScriptMapper mapper(kMemBaseObject, CreationModeDefault);
        mapper.AddShader(hidden, "Diffuse");
        mapper.AddShader(project, "Diffuse");
        EXPECT_EQ(mapper.FindShader("Diffuse"), project) << hiddenFirst;

        // Being hidden only lowers the priority: with no rival under that name the shader is still
        // found.
        ScriptMapper hiddenOnly(kMemBaseObject, CreationModeDefault);
        hiddenOnly.AddShader(hidden, "Diffuse");
        EXPECT_EQ(hiddenOnly.FindShader("Diffuse"), hidden);
    }
}

TEST_F(ScriptMapperTest, NamesAreExactAndOldNamesFindTheCurrentShader)
{
    Shader* diffuse = assets->NewShader(kPlain);
    Shader* transparent = assets->NewShader(kPlain);
    ScriptMapper mapper(kMemBaseObject, CreationModeDefault);
    mapper.AddShader(diffuse, "Diffuse");
    mapper.AddShader(transparent, "Transparent/Diffuse");
    // These two ids belong to no object, so the entries are listed but lead to no shader.
    mapper.AddShader(PPtr<Shader>(-424242), "Gone");
    mapper.AddShader(PPtr<Shader>(-424244), "Alpha/Diffuse");
    // A leading space is ignored, whereas a difference in case is not.
    EXPECT_EQ(mapper.FindShader(" Diffuse"), diffuse);
    EXPECT_EQ(mapper.FindShader("Diffuse"), diffuse);
    EXPECT_EQ(mapper.FindShader("diffuse"), nullptr);
    EXPECT_EQ(mapper.FindShader("Gone"), nullptr);
    mapper.AddShader(diffuse, "ignored: already listed");
    EXPECT_EQ(mapper.FindShader("Alpha/Diffuse"), transparent) << "its only entry is missing: the old-name table";
    EXPECT_STREQ(ShaderOldNameTable("Hidden/TerrainEngine/Splatmap/Lightmap-FirstPass"), "Nature/Terrain/Diffuse");
    EXPECT_EQ(ShaderOldNameTable("VertexLit"), nullptr);
}

TEST_F(ScriptMapperTest, WriteReadWriteIsByteIdenticalAndReadingRebuildsTheIndex)
{
    Shader* first = assets->NewShader(kPlain);
    Shader* second = assets->NewShader(kPlain);
    ScriptMapper mapper(kMemBaseObject, CreationModeDefault);
    mapper.AddShader(first, "Odd length");
    mapper.AddShader(second, "Even");
    dynamic_array<uint8_t> bytes = WriteObjectBytes(mapper);

    ScriptMapper copy(kMemBaseObject, CreationModeDefault);
    ReadObjectBytes(copy, bytes);
    EXPECT_EQ(copy.FindShader("Odd length"), first);
    EXPECT_EQ(copy.FindShader("Even"), second);
    dynamic_array<uint8_t> again = WriteObjectBytes(copy);
    // Asserted first so that memcmp never reads past the end of a shorter second buffer.
    ASSERT_EQ(again.size(), bytes.size());
    EXPECT_EQ(memcmp(again.data(), bytes.data(), bytes.size()), 0);
}

TEST_F(ScriptMapperTest, ATruncatedMapperReadsWithoutACrash)
{
    ScriptMapper mapper(kMemBaseObject, CreationModeDefault);
    mapper.AddShader(assets->NewShader(kPlain), "Some name");
    dynamic_array<uint8_t> bytes = WriteObjectBytes(mapper);
    LogCapture log;
    // Tries every proper prefix, from 0 bytes up to one byte short of the whole, so each field
    // gets cut at each of its bytes.
    for (size_t cut = 0; cut < bytes.size(); ++cut)
    {
        dynamic_array<uint8_t> part(kMemDynamicArray);
        part.assign(bytes.begin(), bytes.begin() + cut);
        ScriptMapper copy(kMemBaseObject, CreationModeDefault);
        ReadObjectBytes(copy, part);
        // One entry was written, so a cut stream may give that entry or none, but never more.
        EXPECT_LE(copy.GetShaders().m_ObjectToName.size(), 1u);
    }
    EXPECT_GT(log.CountContaining("Position out of bounds"), 0u);
}
} // namespace
