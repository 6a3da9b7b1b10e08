/*
 * Owns one device program and its parameter sets, and routes disposal through the device when
 * there is one.
 */
#include "External/vorsel/Library/SubProgram.h"

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GpuProgram.h"

namespace Vorsel
{
SubProgram::SubProgram(const std::string& programText, ShaderErrorList& errors)
{
    // The slots are null until this runs, so it must come before the device receives *this.
    SetParamSetCount(false);
    if (HasCurrentGfxDevice())
        m_GpuProgram = PreferredRenderGfxDevice().CreateGpuProgramFromSource(*this, programText, errors);
}

SubProgram::~SubProgram()
{
    delete m_GpuProgram;
}

void SubProgram::SetParamSetCount(bool separate)
{
    m_ParamSetCount = separate ? kParamSetSlots : 1;
    // Replaces the old sets, so references obtained earlier from GetParamSet become invalid.
    m_ParamSets.reset(new GpuProgramParamSet[m_ParamSetCount]);
    for (int slot = 0; slot < kParamSetSlots; ++slot)
        m_ParamSetSlots[slot] = &m_ParamSets[separate ? slot : 0];
}

void DisposeSubProgram(SubProgram* subProgram)
{
    if (subProgram == nullptr)
        return;
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().DisposeSubProgram(subProgram);
    else
        delete subProgram;
}
} // namespace Vorsel
