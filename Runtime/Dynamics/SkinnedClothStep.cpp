// The pre-render step of the physics manager: skinned cloth scenes stepped on the job workers
// between skinning and drawing.
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Misc/TimeManager.h"

void PhysicsManager::PreRenderUpdate()
{
    const float delta = GetTimeManager().GetDeltaTime();
    m_SmoothedDeltaTime = m_SmoothedDeltaTime == 0.0f ? delta : m_SmoothedDeltaTime * 0.99f + delta * 0.01f;
}
