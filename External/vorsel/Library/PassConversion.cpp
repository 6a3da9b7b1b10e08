/*
 * Builds runtime passes, programs and sub-programs from their parsed forms. ConvertParsedPass
 * calls ConvertParsedProgram for each filled slot, which calls ConvertParsedSubProgram for each
 * variant it keeps. Failure travels back up that chain: a variant marked unsupported makes its
 * program unusable, and an unusable program marks the pass's state unsupported instead of stopping
 * the conversion. A converted pass or program carries one reference for the caller.
 */
#include "External/vorsel/Library/PassConversion.h"

#include <vector>

#include "External/vorsel/Library/Program.h"
#include "External/vorsel/Library/SubProgram.h"
#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Shaders/ShaderKeywords.h"

namespace Vorsel
{
namespace
{
// A target needs both its mask bit and a source: one whose bit is set while its source is still -1
// is skipped. The 29 targets fit the 32-bit mask.
void CopyBindings(VertexChannelBindings& into, const ParserChannelBindings& from)
{
    for (int target = 0; target < ParserChannelBindings::kTargetCount; ++target)
        if ((from.targetMask & (1u << target)) && from.source[target] >= 0)
            into.Bind(from.source[target], target);
}
} // namespace

Pass* ConvertParsedPass(const ParserPass& parsed, ShaderErrorList& errors, UsedProperties& used)
{
    Pass* pass = new Pass(Pass::kNormal);
    ShaderState::FromParsed(pass->state, parsed.state, used);
    CopyBindings(pass->channels, parsed.state.channels);
    pass->tags.insert(parsed.state.tags.begin(), parsed.state.tags.end());
    pass->name = parsed.state.name;

    for (int type = 0; type < ParserPass::kProgramSlots; ++type)
    {
        if (!parsed.programs[type])
            continue;
        // A program whose variants were all left out is unusable too, since none was added; one
        // such slot marks the whole state unsupported.
        Program* program = ConvertParsedProgram(*parsed.programs[type], errors);
        if (program->IsUsable())
            pass->extraChannels |= pass->state.SetProgram(type, program);
        else
            pass->state.unsupported = true;
        // Drops the reference that came from ConvertParsedProgram, so the state keeps a usable
        // program through the reference SetProgram took.
        program->Release();
    }

    std::vector<TexEnvStage> stages(parsed.stages.size());
    for (size_t i = 0; i < parsed.stages.size(); ++i)
    {
        const ParserTextureStage& source = parsed.stages[i];
        TexEnvStage& stage = stages[i];
        stage.textureProperty = source.textureProperty;
        stage.matrixProperty = source.matrixProperty;
        AddUsedProperty(used, source.matrixProperty);
        stage.colorCombiner = source.colorCombiner;
        stage.alphaCombiner = source.alphaCombiner;
        if (source.hasConstantColor)
        {
            stage.constantColor = CopyVectorRef(source.constantColor, used);
            stage.hasConstantColor = true;
        }
    }
    pass->SetTextureStages(stages.data(), int(stages.size()));
    return pass;
}

Pass* ConvertParsedGrabPass(const ParserGrabPass& parsed)
{
    Pass* pass = new Pass(Pass::kGrab);
    pass->name = parsed.name;
    pass->tags.insert(parsed.tags.begin(), parsed.tags.end());
    // An empty name leaves the property unset, and ApplyGrab then publishes under the shared grab
    // name.
    if (!parsed.textureName.empty())
        pass->grabTextureProperty = FastPropertyName(parsed.textureName.c_str());
    return pass;
}

Program* ConvertParsedProgram(const ParserProgram& parsed, ShaderErrorList& errors)
{
    static const int kShadowsNative = ShaderKeywords::LookupOrAdd("SHADOWS_NATIVE");
    Program* program = new Program(int(parsed.subPrograms.size()));
    for (const std::unique_ptr<ParserSubProgram>& subProgram : parsed.subPrograms)
    {
        const ShaderKeywordSet keywords(subProgram->keywordMask);
        // Skipped before conversion, so that a failure in a variant the device has no use for
        // can't mark the program failed.
        if (!gGraphicsCaps.hasNativeShadowMap && keywords.IsEnabled(kShadowsNative))
            continue;
        program->AddSubProgram(ConvertParsedSubProgram(*subProgram, errors), keywords);
    }
    return program;
}

SubProgram* ConvertParsedSubProgram(const ParserSubProgram& parsed, ShaderErrorList& errors)
{
    if (!IsGpuProgramSupported(parsed.text))
        return nullptr;
    SubProgram* subProgram = new SubProgram(parsed.text, errors);
    VertexChannelBindings& channels = subProgram->GetChannels();
    // Bindings already present in the new sub-program win over the parsed ones; when neither names
    // a target, the position is bound.
    if (channels.GetTargetMask() == 0)
        CopyBindings(channels, parsed.channels);
    if (channels.GetTargetMask() == 0)
        channels.Bind(kSourceVertex, kTargetVertex);

    GpuProgramParamSet& params = subProgram->GetParamSet(0);
    for (const ParserSubProgram::Parameter& vector : parsed.vectorParams)
        params.AddVectorParam(vector.index, vector.count, vector.name.c_str());
    for (const ParserSubProgram::Parameter& matrix : parsed.matrixParams)
        params.AddMatrixParam(matrix.index, matrix.name.c_str(), matrix.count, 4);
    params.SortForLookup();
    for (const ParserSubProgram::TextureParameter& texture : parsed.textureParams)
        params.AddTextureParam(texture.index, texture.samplerUnit, texture.name.c_str(), texture.dimension);
    for (const ParserSubProgram::NamedIndex& buffer : parsed.bufferParams)
        params.AddNamedIndexParam(buffer.index, buffer.name.c_str());

    GpuProgram* gpuProgram = subProgram->GetGpuProgram();
    // With a limit of 16 units, a variant with 17 textures is marked here, then refused by
    // AddSubProgram, which in turn makes its program unusable.
    if (gpuProgram && int(params.GetTextureParams().size()) > gGraphicsCaps.maxTexImageUnits)
        gpuProgram->MarkNotSupported();
    return subProgram;
}
} // namespace Vorsel
