#include "Runtime/Misc/PlayerLoopHooks.h"

namespace
{
PlayerLoopHooks gEmptyHooks;
PlayerLoopHooks* gHooks = &gEmptyHooks;
}

void SetPlayerLoopHooks(PlayerLoopHooks* hooks)
{
    gHooks = hooks != nullptr ? hooks : &gEmptyHooks;
}

PlayerLoopHooks& GetPlayerLoopHooks()
{
    return *gHooks;
}
