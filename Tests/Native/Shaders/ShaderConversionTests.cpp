// The parse driver and the conversion of parsed shaders, passes and programs into runtime shaders,
// on the recording device, with other shaders found through a table of runtime shaders by name.

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "External/vorsel/Library/PassConversion.h"
#include "External/vorsel/Library/Program.h"
#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/ShaderErrorList.h"
#include "External/vorsel/Library/ShaderParseDriver.h"
#include "External/vorsel/Library/SubProgram.h"
#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Tests/Native/Shaders/ShaderTestSupport.h"

using namespace Vorsel;

namespace
{
// Runtime shaders by name, owned.
class TableLookup : public ShaderLookup
{
public:
    // Returns null for a name not in the table. The table keeps ownership of what it returns, so a
    // caller must not delete it.
    IntShader* FindShader(const std::string& name) override
    {
        std::map<std::string, std::unique_ptr<IntShader>>::iterator found = shaders.find(name);
        return found == shaders.end() ? nullptr : found->second.get();
    }

    std::map<std::string, std::unique_ptr<IntShader>> shaders;
};

// Parses source text straight to an IntShader, with no Shader asset involved. A test first fills
// the lookup table with the shaders that others refer to, then parses the one it is about and
// reads the result and the error list. Tests may change gGraphicsCaps freely, because the fixture
// saves and restores it around each one.
class ShaderConversionTest : public ShaderSystemTest
{
protected:
    void SetUp() override
    {
        ShaderSystemTest::SetUp();
        // Copied after the base SetUp, so that the restored values include whatever that set.
        m_SavedCaps = gGraphicsCaps;
        device.grantCombinerSets = true;
    }
    void TearDown() override
    {
        // The table is a member and would otherwise outlive TearDown. Clearing it here releases
        // its shaders before the base class takes its setup down.
        lookup.shaders.clear();
        gGraphicsCaps = m_SavedCaps;
        device.grantCombinerSets = false;
        ShaderSystemTest::TearDown();
    }

    // The runtime shader of source (null when none), its parsed form discarded.
    IntShader* Parse(const std::string& source)
    {
        ParserShader* parsed = nullptr;
        IntShader* shader = ParseShaderSource(source.data(), source.size(), lookup, parsed, errors, kGfxRendererOpenGLES20);
        delete parsed;
        return shader;
    }
    // Parses source into the lookup table under name.
    void Register(const std::string& name, const std::string& source)
    {
        IntShader* shader = Parse(source);
        // A fatal assertion leaves only this helper, not the test that called it. On failure
        // nothing is stored under the name.
        ASSERT_NE(shader, nullptr) << name;
        lookup.shaders[name].reset(shader);
    }
    bool HasMessage(const std::string& message, int line, bool warning) const
    {
        for (const ShaderError& entry : errors.Entries())
            if (entry.message == message && entry.line == line && entry.warning == warning)
                return true;
        return false;
    }

    TableLookup lookup;
    ShaderErrorList errors;

private:
    GraphicsCaps m_SavedCaps;
};

TEST_F(ShaderConversionTest, ASelfFallbackWarnsWithTheNameAndIsDropped)
{
    std::unique_ptr<IntShader> shader(Parse("Shader \"Self\" { SubShader { Pass { } } Fallback \"Self\" }"));
    ASSERT_NE(shader, nullptr);
    // Clearing the name means that no later step can look the shader up as its own fallback.
    EXPECT_TRUE(shader->fallbackName.empty());
    EXPECT_TRUE(HasMessage("can't fallback to the same shader name 'Self'", 0, true));

    // \"Elsewhere\" is not in the table, yet its name is kept and no message is added: a fallback
    // that is not found is no error at this level.
    std::unique_ptr<IntShader> other(Parse("Shader \"Other\" { SubShader { Pass { } } Fallback \"Elsewhere\" }"));
    EXPECT_EQ(other->fallbackName, "Elsewhere");
    EXPECT_TRUE(errors.Entries().empty()) << "the list holds only this parse's messages";
}

TEST_F(ShaderConversionTest, UsePassReferencesCopyNamedPassesOrDropTheirSubShader)
{
    // Passes 0 and 2 share a name with a differently named one between them, so a reference has to
    // collect every match and skip pass 1.
    Register("Base", "Shader \"Base\" { SubShader { Pass { Name \"ShadowCaster\" Tags { \"LightMode\" = \"ShadowCaster\" } }"
                     " Pass { Name \"Plain\" } Pass { Name \"ShadowCaster\" } } }");
    IntShader& base = *lookup.FindShader("Base");
    struct Case
    {
        const char* usePass;
        int subShaders;   // of "SubShader { LOD 300 UsePass ... } SubShader { LOD 100 Pass { } }"
        int copiedPasses; // into the first subshader
        const char* error;
    };
    // Pass names are stored in upper case and references are compared exactly, so \"SHADOWCASTER\"
    // matches and \"shadowcaster\" does not. An unknown pass or shader drops the subshader without
    // an expected message, while a reference with no slash, or with nothing before it, is expected
    // to log an error.
    const Case cases[] = {
        {"Base/SHADOWCASTER", 2, 2, nullptr},
        {"Base/shadowcaster", 1, 0, nullptr},
        {"Missing/SHADOWCASTER", 1, 0, nullptr},
        {"NoSlash", 1, 0, "UsePass: unable to separate shader/passname part in 'NoSlash'"},
        {"/SHADOWCASTER", 1, 0, "UsePass: unable to separate shader/passname part in '/SHADOWCASTER'"},
    };
    for (const Case& test : cases)
    {
        std::unique_ptr<IntShader> shader(Parse(std::string("Shader \"User\" { SubShader { LOD 300 UsePass \"") + test.usePass +
                                                "\" } SubShader { LOD 100 Pass { } } }"));
        ASSERT_NE(shader, nullptr) << test.usePass;
        // A UsePass that cannot be resolved removes its whole subshader but not the shader: of the
        // two written, only the LOD 100 one is left.
        ASSERT_EQ(int(shader->subShaders.size()), test.subShaders) << test.usePass;
        EXPECT_EQ(shader->subShaders.back()->lod, 100) << "the other subshader stays";
        if (test.copiedPasses > 0)
        {
            SubShader& user = *shader->subShaders[0];
            EXPECT_EQ(user.passCount, test.copiedPasses);
            EXPECT_EQ(user.GetPass(0), base.subShaders[0]->GetPass(0)) << "shared, not copied";
            EXPECT_EQ(user.GetPass(1), base.subShaders[0]->GetPass(2));
            // One reference is held by Base and one by this shader. Shaders from earlier rounds
            // are already gone, since each is destroyed at the end of its round.
            EXPECT_EQ(user.GetPass(0)->GetRefCount(), 2);
        }
        // With no error expected both sides are false, and the short circuit keeps the null
        // pointer from being turned into a std::string.
        EXPECT_EQ(test.error != nullptr && HasMessage(test.error, -1, false), test.error != nullptr) << test.usePass;
    }
}

TEST_F(ShaderConversionTest, AShaderNameOverTwoHundredFiftyFiveCharactersIsAUsePassError)
{
    const std::string longName(300, 'n');
    // Registered under the very name that is used, so the failure comes from the length of the
    // name and not from a missing shader, which would give no such message.
    lookup.shaders[longName].reset(Parse("Shader \"Long\" { SubShader { Pass { Name \"P\" } } }"));
    std::unique_ptr<IntShader> shader(
        Parse("Shader \"User\" { SubShader { UsePass \"" + longName + "/P\" } SubShader { Pass { } } }"));
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->subShaders.size(), 1u);
    EXPECT_TRUE(HasMessage("UsePass: unable to separate shader/passname part in '" + longName + "/P'", -1, false));
}

TEST_F(ShaderConversionTest, NothingLeftToRunWarnsUnlessTheFallbackIsOff)
{
    device.grantCombinerSets = false; // fixed-function passes cannot run
    // The result is null here and in the Fallback Off case below. Only the warning differs, so a
    // caller has to test the pointer rather than the error list.
    EXPECT_EQ(Parse("Shader \"None\" { SubShader { Pass { } } }"), nullptr);
    EXPECT_TRUE(HasMessage("No subshaders can run on this graphics card", -1, true));

    // The empty list afterwards also shows that the warning from the previous parse was cleared.
    EXPECT_EQ(Parse("Shader \"None\" { SubShader { Pass { } } Fallback Off }"), nullptr);
    EXPECT_TRUE(errors.Entries().empty());
}

TEST_F(ShaderConversionTest, WarningsConvertAndErrorsStopTheShader)
{
    // A warning adds an entry without making HasErrors true, so conversion goes on. An error makes
    // the parse return null, although the subshader itself is fine.
    std::unique_ptr<IntShader> warned(Parse("Shader \"W\" {\n#warning careful\nSubShader { Pass { } } }"));
    EXPECT_NE(warned, nullptr);
    EXPECT_FALSE(errors.HasErrors());
    EXPECT_FALSE(errors.Entries().empty());

    EXPECT_EQ(Parse("Shader \"E\" {\n#error broken\nSubShader { Pass { } } }"), nullptr);
    EXPECT_TRUE(errors.HasErrors());
}

TEST(ShaderErrorListTest, AMessageRepeatedAtOneLineIsStoredOnce)
{
    ShaderErrorList errors;
    errors.Add("same", 3);
    errors.Add("same", 3, true);
    errors.Add("same", 4);
    errors.Add("kept", 1, false, true);
    EXPECT_EQ(errors.Entries().size(), 3u);
    errors.ClearNonPersistent();
    ASSERT_EQ(errors.Entries().size(), 1u);
    EXPECT_EQ(errors.Entries().begin()->message, "kept");
}

TEST_F(ShaderConversionTest, AProgramTextLargerThanTheTextBlockParses)
{
    const std::string body(40000, ' ');
    std::unique_ptr<IntShader> shader(Parse("Shader \"Big\" { SubShader { Pass { Program \"vp\" { SubProgram \"gles \" { \"!!GLES" +
                                            body + "void main() {}\" } } } } }"));
    // The failure message looks at the first entry only when there is one, since the list may be
    // empty even if the parse fails.
    ASSERT_NE(shader, nullptr) << (errors.Entries().empty() ? "" : errors.Entries().begin()->message);
    Program* program = shader->subShaders[0]->GetPass(0)->state.GetProgram(kGpuProgramVertex);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->GetVariantCount(), 1);
    // The \"!!GLES\" marker is removed before the source reaches the device, and the padding is
    // kept whole: 40000 spaces plus the 14 characters of the main function make 40014.
    EXPECT_EQ(device.lastGlslSource.size(), body.size() + strlen("void main() {}"));
}

TEST_F(ShaderConversionTest, PropertyDefaultsFillTheDefaultSheet)
{
    std::unique_ptr<IntShader> shader(Parse(
        "Shader \"P\" { Properties { _Color (\"c\", Color) = (0.5,0.25,1,1) _Dir (\"d\", Vector) = (1,2,3,4)"
        " _Gloss (\"g\", Range(0,1)) = 0.75 _MainTex (\"t\", 2D) = \"white\" { TexGen SphereMap } }"
        " SubShader { Pass { } } }"));
    ASSERT_NE(shader, nullptr);
    const PropertySheet& sheet = *shader->propertyDefaults;
    // A Color property is marked as sRGB and a Vector is not, although both are read back through
    // FindVector.
    EXPECT_TRUE(sheet.IsSRGB(FastPropertyName("_Color")));
    EXPECT_FALSE(sheet.IsSRGB(FastPropertyName("_Dir")));
    EXPECT_FLOAT_EQ(sheet.FindVector(FastPropertyName("_Color"))->y, 0.25f);
    EXPECT_FLOAT_EQ(sheet.FindVector(FastPropertyName("_Dir"))->w, 4.0f);
    EXPECT_FLOAT_EQ(*sheet.FindFloat(FastPropertyName("_Gloss")), 0.75f);
    const TexEnvEntry* texture = sheet.FindTexEnv(FastPropertyName("_MainTex"));
    ASSERT_NE(texture, nullptr);
    // The SphereMap mode is stored as 1, and the default texture is kept by name.
    EXPECT_EQ(texture->texEnv->GetTexGen(), 1);
    EXPECT_EQ(texture->texEnv->GetDefaultTextureName(), FastPropertyName("white"));
    EXPECT_NE(texture->scaleOffset, nullptr);
    // A texture property also fills a vector under its own name with _ST added, beside the
    // scaleOffset of its entry.
    EXPECT_NE(sheet.FindVector(FastPropertyName("_MainTex_ST")), nullptr);
}

TEST_F(ShaderConversionTest, UsedPropertiesAreListedOnceInFirstSeenOrder)
{
    // Two passes with the same references, so each property is met twice. The first pass mentions
    // _Tint, then _Rot, then _C, and the list must keep that order.
    std::unique_ptr<IntShader> shader(Parse(
        "Shader \"U\" { SubShader { Pass { Color [_Tint] SetTexture [_MainTex] { Matrix [_Rot] ConstantColor [_C]"
        " combine constant } } Pass { Color [_Tint] SetTexture [_MainTex] { Matrix [_Rot] ConstantColor [_C] combine constant } } } }"));
    ASSERT_NE(shader, nullptr);
    const UsedProperties& used = shader->subShaders[0]->usedProperties;
    std::vector<FastPropertyName> wanted = {FastPropertyName("_Tint"), FastPropertyName("_Rot"), FastPropertyName("_C")};
    std::vector<size_t> positions;
    for (FastPropertyName name : wanted)
    {
        int count = 0;
        for (size_t i = 0; i < used.size(); ++i)
            if (used[i] == name)
            {
                ++count;
                positions.push_back(i);
            }
        EXPECT_EQ(count, 1) << name.GetName();
    }
    // The counts above are checked without stopping the test, so this guards the indexing below.
    // Positions were gathered in the wanted order, so rising values mean that the list has the
    // same order.
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_LT(positions[0], positions[1]);
    EXPECT_LT(positions[1], positions[2]);
    const TexEnvStage& stage = shader->subShaders[0]->GetPass(0)->GetStage(0);
    // A constant colour given as a property still sets the flag, with the property's name stored
    // in the value.
    EXPECT_TRUE(stage.hasConstantColor);
    EXPECT_EQ(stage.constantColor.name, FastPropertyName("_C"));
    EXPECT_EQ(stage.matrixProperty, FastPropertyName("_Rot"));
}

TEST_F(ShaderConversionTest, ANativeShadowVariantIsLeftOutWithoutNativeShadowMaps)
{
    const std::string source = "Shader \"S\" { SubShader { Pass { Program \"vp\" { SubProgram \"gles \" {"
                               " Keywords { \"SHADOWS_NATIVE\" } \"!!GLES void main() {}\" } } } } Fallback Off }";
    gGraphicsCaps.hasNativeShadowMap = false;
    // Parsed once and converted under both capability settings, which shows that the variant is
    // left out in conversion and that the parsed form is not changed by it.
    ParserShader* parsed = ParseShaderToIntermediate(source.data(), source.size(), kGfxRendererOpenGLES20, errors);
    ASSERT_NE(parsed, nullptr);
    const ParserPass& parsedPass = static_cast<const ParserPass&>(*parsed->subShaders[0]->passes[0]);
    Program* program = ConvertParsedProgram(*parsedPass.programs[kGpuProgramVertex], errors);
    // The program object exists even when its only variant was left out. Callers have to ask
    // IsUsable, because the pointer is not null.
    EXPECT_EQ(program->GetVariantCount(), 0);
    EXPECT_FALSE(program->IsUsable());
    program->Release();
    UsedProperties used;
    // One level up, the pass drops the empty program and is marked unsupported instead.
    Pass* pass = ConvertParsedPass(parsedPass, errors, used);
    EXPECT_TRUE(pass->state.unsupported);
    EXPECT_EQ(pass->state.GetProgram(kGpuProgramVertex), nullptr);
    pass->Release();

    gGraphicsCaps.hasNativeShadowMap = true;
    program = ConvertParsedProgram(*parsedPass.programs[kGpuProgramVertex], errors);
    EXPECT_EQ(program->GetVariantCount(), 1);
    program->Release();
    // Deleted last, because parsedPass refers into it and is used by each conversion above.
    delete parsed;
}

TEST_F(ShaderConversionTest, SubProgramBindingsAndTextureUnits)
{
    // The limit the cases are built around: two textures just fit and a third does not.
    gGraphicsCaps.maxTexImageUnits = 2;
    struct Case
    {
        const char* body;
        uint32_t targetMask;
        bool supported;
    };
    // Without a Bind the mask has bit 1 set, value 2. Binding \"normal\" to Normal gives bit 3,
    // value 8, in its place. Texture slots leave the mask alone.
    const Case cases[] = {
        {"\"!!GLES void main() {}\"", 1u << 1, true},
        {"Bind \"normal\" Normal \"!!GLES void main() {}\"", 1u << 3, true},
        {"\"!!GLES void main() {}\" SetTexture 0 [_A] 2D SetTexture 1 [_B] 2D", 1u << 1, true},
        {"\"!!GLES void main() {}\" SetTexture 0 [_A] 2D SetTexture 1 [_B] 2D SetTexture 2 [_C] 2D", 1u << 1, false},
    };
    for (const Case& test : cases)
    {
        const std::string source = std::string("Shader \"B\" { SubShader { Pass { Program \"vp\" { SubProgram \"gles \" { ") +
                                   test.body + " } } } } }";
        ParserShader* parsed = ParseShaderToIntermediate(source.data(), source.size(), kGfxRendererOpenGLES20, errors);
        ASSERT_NE(parsed, nullptr) << test.body;
        const ParserPass& pass = static_cast<const ParserPass&>(*parsed->subShaders[0]->passes[0]);
        SubProgram* subProgram = ConvertParsedSubProgram(*pass.programs[kGpuProgramVertex]->subPrograms[0], errors);
        ASSERT_NE(subProgram, nullptr);
        EXPECT_EQ(subProgram->GetChannels().GetTargetMask(), test.targetMask) << test.body;
        // Using too many texture units still yields a subprogram with a GPU program. Only
        // IsSupported tells it apart, so a null test is not enough.
        ASSERT_NE(subProgram->GetGpuProgram(), nullptr);
        EXPECT_EQ(subProgram->GetGpuProgram()->IsSupported(), test.supported) << test.body;
        DisposeSubProgram(subProgram);
        delete parsed;
    }
}

TEST_F(ShaderConversionTest, AProgramTextForAnotherRendererMakesNoVariant)
{
    ParserSubProgram parsed;
    parsed.text = "!!ARBvp1.0 END";
    // Text whose marker belongs to another renderer gives null rather than an unsupported
    // subprogram, and no device call or error list check is needed to see it.
    EXPECT_EQ(ConvertParsedSubProgram(parsed, errors), nullptr);
}

TEST_F(ShaderConversionTest, GrabPassesTakeTheirTextureNameWhenGiven)
{
    // Set by hand before the parse, so the result does not depend on the capabilities left by
    // SetUp.
    gGraphicsCaps.hasRenderToTexture = true;
    gGraphicsCaps.npotRenderTextureSupport = kNPOTRestricted;
    std::unique_ptr<IntShader> shader(Parse(
        "Shader \"G\" { SubShader { GrabPass { } GrabPass { Name \"Named\" \"_Refraction\" Tags { \"Q\" = \"R\" } } Pass { } } }"));
    ASSERT_NE(shader, nullptr);
    const SubShader& subShader = *shader->subShaders[0];
    ASSERT_EQ(subShader.passCount, 3);
    EXPECT_EQ(subShader.GetPass(0)->GetType(), Pass::kGrab);
    // Without a quoted texture name the property stays invalid, which is how an unnamed grab is
    // told from one with its own texture.
    EXPECT_FALSE(subShader.GetPass(0)->grabTextureProperty.IsValid());
    EXPECT_EQ(subShader.GetPass(1)->grabTextureProperty, FastPropertyName("_Refraction"));
    // The name is turned to upper case on the way in, the form that UsePass references have to
    // use.
    EXPECT_EQ(subShader.GetPass(1)->name, "NAMED");
    EXPECT_EQ(subShader.GetPass(1)->tags.size(), 1u);
}
} // namespace
