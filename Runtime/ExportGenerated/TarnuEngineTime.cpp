// Internal calls of TarnuEngine.Time: the clocks of the time manager, read as they stand.
#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// Scripts may run before the time manager exists (or after it is gone): the readers then give
// the values of a fresh clock, and setting the scale is refused with a logged error.
TimeManager* Clock() { return TimeManagerInstance(); }

float Time_get_time() { return Clock() != nullptr ? static_cast<float>(Clock()->GetCurTime()) : 0.0f; }
// Added in double precision: the level-load offset (levelStartOffset, m_LevelStartOffset) holds the negated time of the last load.
float Time_get_timeSinceLevelLoad() { return Clock() != nullptr ? static_cast<float>(Clock()->GetTimeSinceLevelLoad()) : 0.0f; }
float Time_get_deltaTime() { return Clock() != nullptr ? Clock()->GetDeltaTime() : 0.0f; }
// The fixed clock's step (fixedClock, m_FixedClock).
float Time_get_fixedDeltaTime() { return Clock() != nullptr ? Clock()->GetFixedDeltaTime() : 0.0f; }
float Time_get_smoothDeltaTime() { return Clock() != nullptr ? Clock()->GetSmoothDeltaTime() : 0.0f; }
float Time_get_timeScale() { return Clock() != nullptr ? Clock()->GetTimeScale() : 1.0f; }
// Out-of-range scales are refused and logged by the time manager.
void Time_set_timeScale(float scale)
{
    ERROR_RETURN_VOID_IF(Clock() == nullptr, "Time.timeScale cannot be set: there is no time manager yet");
    Clock()->SetTimeScale(scale);
}
int Time_get_frameCount() { return Clock() != nullptr ? Clock()->GetFrameCount() : 0; }
float Time_get_realtimeSinceStartup() { return Clock() != nullptr ? static_cast<float>(Clock()->GetRealtimeSinceStartup()) : 0.0f; }
}

void RegisterTarnuEngineTimeBindings()
{
    RegisterInternalCall("TarnuEngine.Time::get_time", reinterpret_cast<const void*>(Time_get_time));
    RegisterInternalCall("TarnuEngine.Time::get_timeSinceLevelLoad", reinterpret_cast<const void*>(Time_get_timeSinceLevelLoad));
    RegisterInternalCall("TarnuEngine.Time::get_deltaTime", reinterpret_cast<const void*>(Time_get_deltaTime));
    RegisterInternalCall("TarnuEngine.Time::get_fixedDeltaTime", reinterpret_cast<const void*>(Time_get_fixedDeltaTime));
    RegisterInternalCall("TarnuEngine.Time::get_smoothDeltaTime", reinterpret_cast<const void*>(Time_get_smoothDeltaTime));
    RegisterInternalCall("TarnuEngine.Time::get_timeScale", reinterpret_cast<const void*>(Time_get_timeScale));
    RegisterInternalCall("TarnuEngine.Time::set_timeScale", reinterpret_cast<const void*>(Time_set_timeScale));
    RegisterInternalCall("TarnuEngine.Time::get_frameCount", reinterpret_cast<const void*>(Time_get_frameCount));
    RegisterInternalCall("TarnuEngine.Time::get_realtimeSinceStartup", reinterpret_cast<const void*>(Time_get_realtimeSinceStartup));
}
