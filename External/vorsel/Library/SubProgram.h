#pragma once
// Vorsel::SubProgram: one compiled variant of a pass's program: the device's program object, its
// parameter sets (one, or four when the program asks for separate sets) and the vertex channels it
// reads.

#include <memory>
#include <string>

#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Runtime/Shaders/GpuProgramParamSet.h"

class GpuProgram;
class ShaderErrorList;

namespace Vorsel
{
class SubProgram
{
public:
    enum { kParamSetSlots = 4 };

    // One parameter set, default bindings; then the preferred device creates the program from the
    // text (it may bind channels and ask for separate sets). Errors go to errors.
    SubProgram(const std::string& programText, ShaderErrorList& errors);
    // Deletes the program object, then the parameter sets.
    ~SubProgram();
    SubProgram(const SubProgram&) = delete;
    SubProgram& operator=(const SubProgram&) = delete;

    // Four sets when separate, else one that all four slots share.
    void SetParamSetCount(bool separate);
    GpuProgramParamSet& GetParamSet(int slot) { return *m_ParamSetSlots[slot]; }
    int GetParamSetCount() const { return m_ParamSetCount; }
    VertexChannelBindings& GetChannels() { return m_Channels; }
    const VertexChannelBindings& GetChannels() const { return m_Channels; }
    GpuProgram* GetGpuProgram() const { return m_GpuProgram; }

private:
    std::unique_ptr<GpuProgramParamSet[]> m_ParamSets;
    int m_ParamSetCount = 0;
    GpuProgramParamSet* m_ParamSetSlots[kParamSetSlots] = {};
    VertexChannelBindings m_Channels;
    GpuProgram* m_GpuProgram = nullptr;
};

// Frees a sub-program through the device (or directly without one); null is ignored.
void DisposeSubProgram(SubProgram* subProgram);
} // namespace Vorsel
