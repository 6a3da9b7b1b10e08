#include "Runtime/Misc/PlayerLoopHooks.h"

namespace
{
PlayerLoopHooks* gEngineHooks = nullptr;
PlayerLoopHooks* gHooks = nullptr;
}

void SetEnginePlayerLoopHooks(PlayerLoopHooks* hooks) { gEngineHooks = hooks; }

void SetPlayerLoopHooks(PlayerLoopHooks* hooks) { gHooks = hooks; }

PlayerLoopHooks& GetPlayerLoopHooks() { return gHooks != nullptr ? *gHooks : *gEngineHooks; }
