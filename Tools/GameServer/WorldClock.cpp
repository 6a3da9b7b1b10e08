#include "Tools/GameServer/WorldClock.h"

#include <chrono>

#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

int64_t NowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int64_t Today() { return NowSeconds() / kDaySeconds; }

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace gameserver
