/*
 * Keeps one file-local HookRegistry and forwards three free functions to it, so both setters and
 * the getter share it.
 */
#include "Runtime/Misc/PlayerLoopHooks.h"

#include "Runtime/Utilities/HookRegistry.h"

namespace
{
HookRegistry<PlayerLoopHooks> gPlayerLoopHooks;
}

void SetEnginePlayerLoopHooks(PlayerLoopHooks* hooks) { gPlayerLoopHooks.SetEngineHooks(hooks); }
void SetPlayerLoopHooks(PlayerLoopHooks* hooks) { gPlayerLoopHooks.SetHooks(hooks); }
PlayerLoopHooks& GetPlayerLoopHooks() { return gPlayerLoopHooks.GetHooks(); }
