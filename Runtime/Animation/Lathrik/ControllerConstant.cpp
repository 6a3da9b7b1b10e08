/*
 * Finds a state's blend tree for a motion set through the index array, checking both indices
 * before use and answering null otherwise.
 */
#include "Runtime/Animation/Lathrik/ControllerConstant.h"

namespace lathrik
{
const BlendTreeConstant* StateBlendTree(const StateConstant& state, uint32_t motionSet)
{
    if (motionSet >= state.m_MotionSetCount)
        return nullptr;
    const int32_t index = state.m_BlendTreeConstantIndexArray[motionSet];
    if (index < 0 || static_cast<uint32_t>(index) >= state.m_BlendTreeCount)
        return nullptr;
    return state.m_BlendTreeConstantArray[index].Get();
}
}
