/*
 * Checks the path from parsed render state to device calls. FromParsed turns a ParserState into a
 * ShaderState and collects the property names it refers to; Apply later resolves those references
 * against a property sheet and sends the results to the recording device. Programs are attached
 * separately with SetProgram and are reference counted. The tests change the global graphics
 * capabilities and the scene fog mode, which the fixture puts back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "External/vorsel/Library/ParserState.h"
#include "External/vorsel/Library/Program.h"
#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/ShaderErrorList.h"
#include "External/vorsel/Library/ShaderState.h"
#include "External/vorsel/Library/SubProgram.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Tests/Native/Shaders/ShaderTestSupport.h"

using namespace Vorsel;

namespace
{
class ShaderStateTest : public ShaderSystemTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because it installs the device and starts the shader system.
        // The capabilities are copied after it, so what is restored is what the test body started
        // with.
        ShaderSystemTest::SetUp();
        savedCaps = gGraphicsCaps;
    }
    void TearDown() override
    {
        // Undone in reverse order: the globals changed here first, the shader system last.
        gGraphicsCaps = savedCaps;
        SetSceneFogMode(kFogDisabled);
        ShaderSystemTest::TearDown();
    }
    // A state made from a parsed state with the given blend factors and operations.
    bool Supported(int src, int dst, int srcAlpha, int dstAlpha, int op, int opAlpha)
    {
        ParserState parsed;
        parsed.srcBlend = src;
        parsed.dstBlend = dst;
        parsed.srcBlendAlpha = srcAlpha;
        parsed.dstBlendAlpha = dstAlpha;
        parsed.blendOp = op;
        parsed.blendOpAlpha = opAlpha;
        ShaderState state;
        UsedProperties used;
        // The capabilities in force during this helper decide the answer, so a caller has to set
        // gGraphicsCaps beforehand. State and property list are new for each call, so one refused
        // case cannot mark the next.
        ShaderState::FromParsed(state, parsed, used);
        return state.IsSupported();
    }
    // The caller owns the one reference the new program starts with and must call Release. The
    // only variant is registered for the empty keyword set.
    Program* NewVertexProgram()
    {
        ShaderErrorList errors;
        Program* program = new Program(1);
        program->AddSubProgram(new SubProgram("!!GLES void main() {}", errors), ShaderKeywordSet());
        return program;
    }

    // A whole copy, since the tests overwrite single fields of the global.
    GraphicsCaps savedCaps;
};

TEST_F(ShaderStateTest, BlendStatesNeedTheirCapabilities)
{
    // One bit per capability, so counting from 0 to 15 visits each combination of the four once.
    enum Caps { kColor = 1, kSeparate = 2, kSubtract = 4, kMinMax = 8, kAll = 15 };
    struct Case
    {
        int src, dst, srcAlpha, dstAlpha, op, opAlpha;
        int needs; // the capabilities without which it is refused
    };
    // A colour factor costs nothing when it is the other side's colour: DstColor as source needs
    // no capability, but as destination it needs kColor, and so does SrcColor as source. Alpha
    // factors or an alpha operation that differ from the colour ones need kSeparate. The last row
    // needs two bits at once, since its operations differ and one of them is Max.
    const Case cases[] = {
        {kBlendDstColor, kBlendZero, kBlendDstColor, kBlendZero, kBlendOpAdd, kBlendOpAdd, 0},
        {kBlendOne, kBlendDstColor, kBlendOne, kBlendDstColor, kBlendOpAdd, kBlendOpAdd, kColor},
        {kBlendSrcColor, kBlendOne, kBlendSrcColor, kBlendOne, kBlendOpAdd, kBlendOpAdd, kColor},
        {kBlendSrcAlpha, kBlendOneMinusSrcAlpha, kBlendOne, kBlendZero, kBlendOpAdd, kBlendOpAdd, kSeparate},
        {kBlendSrcAlpha, kBlendOneMinusSrcAlpha, kBlendSrcAlpha, kBlendOneMinusSrcAlpha, kBlendOpAdd, kBlendOpAdd, 0},
        {kBlendOne, kBlendOne, kBlendOne, kBlendOne, kBlendOpRevSub, kBlendOpRevSub, kSubtract},
        {kBlendOne, kBlendOne, kBlendOne, kBlendOne, kBlendOpMin, kBlendOpMin, kMinMax},
        {kBlendOne, kBlendOne, kBlendOne, kBlendOne, kBlendOpAdd, kBlendOpMax, kSeparate | kMinMax},
    };
    for (const Case& c : cases)
        for (int caps = 0; caps <= kAll; ++caps)
        {
            gGraphicsCaps.hasBlendColorFactors = (caps & kColor) != 0;
            gGraphicsCaps.hasSeparateAlphaBlend = (caps & kSeparate) != 0;
            gGraphicsCaps.hasBlendSubtract = (caps & kSubtract) != 0;
            gGraphicsCaps.hasBlendMinMax = (caps & kMinMax) != 0;
            // Supported exactly when no needed bit is missing. For the last row needs is 2 | 8 =
            // 10, so caps 10, 11, 14 and 15 pass, while caps 8 gives 8 and is refused.
            EXPECT_EQ(Supported(c.src, c.dst, c.srcAlpha, c.dstAlpha, c.op, c.opAlpha), (caps & c.needs) == c.needs)
                << c.src << " " << c.dst << " " << c.srcAlpha << " " << c.dstAlpha << " " << c.op << " " << c.opAlpha
                << " caps " << caps;
        }
    // Unsupported set by an unusable program overrides everything.
    ShaderState state;
    Program* unusable = new Program(1);
    // The only variant is null, so the program has nothing that can run. SetProgram then returns
    // 0, marks the state unsupported and does not keep the pointer.
    unusable->AddSubProgram(nullptr, ShaderKeywordSet());
    EXPECT_EQ(state.SetProgram(kGpuProgramVertex, unusable), 0u);
    EXPECT_FALSE(state.IsSupported());
    EXPECT_EQ(state.GetProgram(kGpuProgramVertex), nullptr);
    unusable->Release();
}

TEST_F(ShaderStateTest, ApplyingAFixedFunctionPassWithGlobalFog)
{
    ParserState parsed;
    ShaderState state;
    UsedProperties used;
    ShaderState::FromParsed(state, parsed, used);
    // Cleared after FromParsed, so the recorded list holds what Apply alone sends.
    device.ClearCalls();
    SetSceneFogMode(kFogDisabled);
    // Apply returns the channel bindings of the vertex program; a state without one returns null.
    EXPECT_EQ(state.Apply(nullptr), nullptr);
    // Compared as a whole, so an added, missing or reordered device call fails the test.
    // ApplyMaterialColors is absent because this pass has neither lighting nor a vertex program.
    const std::vector<std::string> withoutFog = {"DisableFog", "BindGpuPrograms", "SetLightingAndColorMaterial",
                                                 "ApplyFixedColor", "ApplyBlendState", "ApplyDepthState",
                                                 "ApplyRasterState"};
    EXPECT_EQ(device.Calls(), withoutFog);

    // Scene fog on: the pass's fog references resolve through the global sheet and built-ins.
    SetSceneFogMode(kFogExp2);
    // The state was built before these values and the fog mode were set, yet it picks them up: fog
    // is resolved at each Apply and not frozen by FromParsed.
    device.GetBuiltinParamValues().SetVectorParam(kShaderVecFogDensity, Vector4f(0.5f, 0, 0, 0));
    device.GetBuiltinParamValues().SetVectorParam(kShaderVecFogColor, Vector4f(1, 0.5f, 0, 1));
    device.ClearCalls();
    state.Apply(nullptr);
    EXPECT_EQ(device.Calls()[0], "EnableFog");
    EXPECT_EQ(device.lastFog.mode, kFogExp2);
    EXPECT_EQ(device.lastFog.density, 0.5f);
    EXPECT_EQ(device.lastFog.color.g, 0.5f);

    // Fog Off never fogs.
    ParserState off;
    // The scene mode is still kFogExp2 here, so only the pass's own setting can be what disables
    // the fog.
    off.fogMode = kFogDisabled;
    ShaderState offState;
    ShaderState::FromParsed(offState, off, used);
    device.ClearCalls();
    offState.Apply(nullptr);
    EXPECT_EQ(device.Calls()[0], "DisableFog");
}

TEST_F(ShaderStateTest, MaterialColoursGoOnlyWithLightingOrAVertexProgram)
{
    ParserState parsed;
    parsed.fogMode = kFogDisabled;
    UsedProperties used;
    ShaderState lit;
    parsed.lighting = true;
    ShaderState::FromParsed(lit, parsed, used);
    device.ClearCalls();
    lit.Apply(nullptr);
    EXPECT_EQ(device.CountOf("ApplyMaterialColors"), 1);

    ShaderState programmed;
    // Lighting goes off so that the vertex program is the only possible cause of the material
    // colours below.
    parsed.lighting = false;
    ShaderState::FromParsed(programmed, parsed, used);
    Program* program = NewVertexProgram();
    program->GetVariant(0)->GetChannels().Bind(0, 1);
    // The state takes a reference of its own, so the count goes from 1 to 2 and the program would
    // outlive a Release by the test.
    EXPECT_EQ(programmed.SetProgram(kGpuProgramVertex, program), 1u);
    EXPECT_EQ(program->GetRefCount(), 2);
    device.ClearCalls();
    const VertexChannelBindings* bindings = programmed.Apply(nullptr);
    // The result points into the variant and is no copy, so it is valid only while the program
    // lives.
    EXPECT_EQ(bindings, &program->GetVariant(0)->GetChannels());
    EXPECT_EQ(device.boundPrograms[kGpuProgramVertex], program->GetVariant(0));
    EXPECT_EQ(device.CountOf("ApplyMaterialColors"), 1);
    // Gives back the state's reference, 2 to 1; the Release below drops the last one.
    programmed.ReleasePrograms();
    EXPECT_EQ(program->GetRefCount(), 1);
    program->Release();
}

TEST_F(ShaderStateTest, ParsedReferencesKeepTheirPropertiesInOrder)
{
    ParserState parsed;
    FastPropertyName shine("_Shininess"), color("_Color"), a("_A"), cutoff("_Cutoff");
    parsed.shininess = ShaderFloatRef(shine);
    parsed.color = ShaderVectorRef(color);
    // Set on a vector that already names _Color. The property wins and the 7 is dropped, which the
    // check for 0 below shows.
    parsed.color.x = ShaderFloatRef(7.0f);
    // Here the vector itself names no property, only its x component does, so _A has to be
    // collected from the component.
    parsed.matDiffuse.x = ShaderFloatRef(a);
    parsed.alphaTestRef = ShaderFloatRef(cutoff);
    parsed.alphaTestCompare = kFuncGreater;
    parsed.depthCompare = kFuncLess;
    parsed.offsetFactor = 2.0f;
    parsed.offsetUnits = 3.0f;
    ShaderState state;
    UsedProperties used;
    // _Color is in the list before the conversion. It keeps its first place and is not added a
    // second time, although parsed.color refers to it.
    AddUsedProperty(used, color);
    ShaderState::FromParsed(state, parsed, used);

    std::vector<std::string> names;
    for (FastPropertyName name : used)
        names.push_back(name.GetName());
    // The order is that in which FromParsed visits the fields, not that of the assignments above.
    // The four fog names come from the default fog settings, which this test leaves untouched.
    EXPECT_EQ(names, (std::vector<std::string>{"_Color", "_Shininess", "_A", "tarnu_FogStart", "tarnu_FogEnd",
                                               "tarnu_FogDensity", "tarnu_FogColor", "_Cutoff"}));
    // A vector property keeps only the property.
    EXPECT_EQ(state.color.name, color);
    EXPECT_EQ(state.color.x.val, 0.0f);
    EXPECT_EQ(state.blendState->sourceState.alphaTest, kFuncGreater);
    EXPECT_EQ(state.depthState->sourceState.depthFunc, kFuncLess);
    // offsetUnits ends up as the constant bias and offsetFactor as the slope-scaled one; the
    // different values 3 and 2 would reveal a swap.
    EXPECT_EQ(state.rasterState->sourceState.depthBias, 3.0f);
    EXPECT_EQ(state.rasterState->sourceState.slopeScaledDepthBias, 2.0f);
}

TEST_F(ShaderStateTest, AMixedVectorReferenceResolvesEachComponent)
{
    PropertySheet* sheet = new PropertySheet();
    FastPropertyName a("_A");
    sheet->SetFloatValue(a, 0.25f);
    ShaderVectorRef ref(0.0f, 0.0f, 0.0f, 1.0f);
    ref.x = ShaderFloatRef(a);
    EXPECT_EQ(ref.Resolve(sheet), Vector4f(0.25f, 0, 0, 1));
    // Without the sheet nothing gives _A a value, so x becomes 0, while the constant w stays 1.
    EXPECT_EQ(ref.Resolve(nullptr), Vector4f(0, 0, 0, 1));
    ShaderMatrixRef matrix;
    matrix.matrix.Get(0, 3) = 5.0f;
    EXPECT_EQ(matrix.Resolve(sheet).Get(0, 3), 5.0f);
    // Once a name is set, the constant matrix is no fallback: a missing property gives 0 at this
    // element, not the 5 stored before.
    matrix.name = FastPropertyName("_Missing");
    EXPECT_EQ(matrix.Resolve(sheet).Get(0, 3), 0.0f);
    sheet->Release();
}

TEST_F(ShaderStateTest, TheDeviceReceivesTheResolvedValues)
{
    PropertySheet* sheet = new PropertySheet();
    FastPropertyName cutoff("_Cutoff"), tint("_Tint"), shine("_Shine");
    sheet->SetFloatValue(cutoff, 0.5f);
    sheet->SetVectorValue(tint, Vector4f(0.25f, 0.5f, 0.75f, 1));
    // Set only in the global sheet, so the shininess check passes only if a name missing from the
    // given sheet is looked up there.
    GlobalPropertySheet()->SetFloatValue(shine, 0.125f);
    ParserState parsed;
    parsed.fogMode = kFogDisabled;
    // Needed for the diffuse and shininess checks: without lighting or a vertex program the
    // material colours would not be sent.
    parsed.lighting = true;
    parsed.alphaTestRef = ShaderFloatRef(cutoff);
    parsed.color = ShaderVectorRef(tint);
    parsed.matDiffuse = ShaderVectorRef(tint);
    parsed.shininess = ShaderFloatRef(shine);
    ShaderState state;
    UsedProperties used;
    ShaderState::FromParsed(state, parsed, used);
    state.Apply(sheet);
    EXPECT_EQ(device.lastAlphaRef, 0.5f);
    EXPECT_EQ(device.lastFixedColor.b, 0.75f);
    EXPECT_EQ(device.lastDiffuse.g, 0.5f);
    EXPECT_EQ(device.lastShininess, 0.125f);
    sheet->Release();
}

TEST_F(ShaderStateTest, ASharedObjectPlacedUnderALabelIsFreedWithTheLastReference)
{
    void* memory = LabeledAlloc(sizeof(PropertySheet), kMemShader, false, __FILE__, __LINE__);
    PropertySheet* sheet = new (memory) PropertySheet();
    // The count goes 1, 2, then 1 after the first drop. The second drop destroys the object and
    // frees its block under the label it was allocated with, so the pointer must not be used
    // afterwards.
    sheet->AddRef();
    sheet->DropReference(kMemShader);
    EXPECT_EQ(sheet->GetRefCount(), 1);
    sheet->DropReference(kMemShader);
}
} // namespace
