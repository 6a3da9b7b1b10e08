// The OpenGL ES 2.0 device's GPU programs and texture combiners: GLSL programs made for "!!GLES"
// texts, the bound program of a pass, and the combiner stages of fixed-function passes.
#include <algorithm>

#include "External/vorsel/Library/SubProgram.h"
#include "External/vorsel/Library/TexEnv.h"
#include "External/vorsel/Library/TexEnvStage.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/opengles20/GlslGpuProgramGLES20.h"

// A pass's stages, not copied: the pass outlives its combiner set.
struct TextureCombinersSet
{
    // May exceed the units the device can use; ApplyCombinerSet clamps it when the set is applied.
    int stageCount;
    const TexEnvStage* stages;
};

// The caller receives a newly allocated program and becomes responsible for deleting it.
GpuProgram* GfxDeviceGLES20::CreateGlslGpuProgram(Vorsel::SubProgram& owner, const std::string& glslSource)
{
    return new GlslGpuProgramGLES20(owner, glslSource);
}

// Looks only at the vertex slot. A missing array, sub-program or program, or one of another type,
// leaves activeProgram null, which makes ApplyProgramForDraw take the fixed-function path.
void GfxDeviceGLES20::BindGpuPrograms(Vorsel::SubProgram* const programs[kGpuProgramKindCount],
                                      const Vorsel::PropertySheet* sheet)
{
    const Vorsel::SubProgram* vertex = programs != nullptr ? programs[kGpuProgramVertex] : nullptr;
    GpuProgram* program = vertex != nullptr ? vertex->GetGpuProgram() : nullptr;
    // The type test is what makes the static_cast valid.
    m_State.activeProgram = program != nullptr && program->GetGpuProgramType() == kGpuProgramTypeGLSLES20
                                ? static_cast<GlslGpuProgramGLES20*>(program)
                                : nullptr;
    // Kept even without a program, because the fixed-function path resolves its values from this
    // sheet too. Only the pointer is stored, so the sheet has to stay alive until the draws are
    // done.
    m_State.activeProgramSheet = sheet;
}

void GfxDeviceGLES20::DisposeSubProgram(Vorsel::SubProgram* subProgram)
{
    if (subProgram == nullptr)
        return;
    // A bound program must not outlive its sub-program.
    if (m_State.activeProgram != nullptr && subProgram->GetGpuProgram() == m_State.activeProgram)
    {
        m_State.activeProgram = nullptr;
        // The indices lie inside the program's parameter set and would dangle after the delete
        // below.
        SetBuiltinParamIndices(kGpuProgramVertex, nullptr);
    }
    delete subProgram;
}

// Returns null for a pass with too many stages. ApplyCombinerSet ignores a null set and
// DeleteCombinerSet accepts one.
TextureCombinersSet* GfxDeviceGLES20::CreateCombinerSet(int stageCount, const TexEnvStage* stages,
                                                        const Vorsel::PropertySheet*, bool, bool)
{
    // Position, colour and normal take three attributes; each stage needs one more.
    if (stageCount + 3 >= gGraphicsCaps.maxVertexAttribs)
        return nullptr;
    return new TextureCombinersSet{stageCount, stages};
}

// Frees the set but not the stages it points to, and clears the caller's pointer so a second call
// does nothing.
void GfxDeviceGLES20::DeleteCombinerSet(TextureCombinersSet*& set)
{
    delete set;
    set = nullptr;
}

void GfxDeviceGLES20::ApplyCombinerSet(TextureCombinersSet* set, const Vorsel::PropertySheet* sheet)
{
    if (set == nullptr)
        return;
    const int maxUnits = std::min(gGraphicsCaps.maxTexUnits, int(kMaxTextureUnitsGLES20));
    const int count = std::min(set->stageCount, maxUnits);
    // ApplyProgramForDraw and TextureMatrix use this count to tell which units are active.
    m_State.textureCount = count;
    for (int unit = 0; unit < count; ++unit)
    {
        const TexEnvStage& stage = set->stages[unit];
        // When no texture environment resolves, the unit keeps its earlier binding, but its colour
        // and combiners below are still updated.
        if (TexEnv* texEnv = ResolveTexEnvRef(stage, sheet))
        {
            TexEnvBinding binding;
            TexEnv::PrepareBinding(*texEnv, unit, sheet, binding);
            ApplyTexEnvBinding(unit, unit, binding);
        }
        TextureUnitStateGLES20& state = m_State.textures[unit];
        state.constantColor = stage.constantColor.Resolve(sheet);
        state.color = stage.colorCombiner;
        state.alpha = stage.alphaCombiner;
    }
    // Units beyond the last stage lose their generation bits from an earlier pass. With 2 stages
    // and 4 units, bits 2 and 3 are cleared.
    for (int unit = count; unit < maxUnits; ++unit)
    {
        m_State.positionTexGen &= ~(1u << unit);
        m_State.normalTexGen &= ~(1u << unit);
    }
    // Fixed-function drawing follows.
    m_State.activeProgram = nullptr;
    ActivateTextureUnit(0);
}
