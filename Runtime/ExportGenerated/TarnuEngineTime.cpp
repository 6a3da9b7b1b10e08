// Internal calls of TarnuEngine.Time: the clocks of the time manager, read as they stand.
#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/ExportGenerated/InternalCallRegistry.h"
#include "Runtime/Misc/TimeManager.h"

namespace
{
float Time_get_time() { return static_cast<float>(GetTimeManager().GetCurTime()); }
// Added in double precision: the level-load offset holds the negated time of the last load.
float Time_get_timeSinceLevelLoad() { return static_cast<float>(GetTimeManager().GetTimeSinceLevelLoad()); }
float Time_get_deltaTime() { return GetTimeManager().GetDeltaTime(); }
float Time_get_fixedDeltaTime() { return GetTimeManager().GetFixedDeltaTime(); }
float Time_get_smoothDeltaTime() { return GetTimeManager().GetSmoothDeltaTime(); }
float Time_get_timeScale() { return GetTimeManager().GetTimeScale(); }
// Out-of-range scales are refused and logged by the time manager.
void Time_set_timeScale(float scale) { GetTimeManager().SetTimeScale(scale); }
int Time_get_frameCount() { return GetTimeManager().GetFrameCount(); }
float Time_get_realtimeSinceStartup() { return static_cast<float>(GetTimeManager().GetRealtimeSinceStartup()); }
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
