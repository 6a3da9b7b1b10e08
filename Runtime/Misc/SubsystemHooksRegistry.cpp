#include "Runtime/Misc/SubsystemHooks.h"

namespace
{
SubsystemHooks* gEngineHooks = nullptr;
SubsystemHooks* gHooks = nullptr;
}

void SetEngineSubsystemHooks(SubsystemHooks* hooks) { gEngineHooks = hooks; }

void SetSubsystemHooks(SubsystemHooks* hooks) { gHooks = hooks; }

SubsystemHooks& GetSubsystemHooks() { return gHooks != nullptr ? *gHooks : *gEngineHooks; }
