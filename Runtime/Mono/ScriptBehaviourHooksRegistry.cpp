#include "Runtime/Mono/ScriptBehaviourHooks.h"

namespace
{
ScriptBehaviourHooks* gEngineHooks = nullptr;
ScriptBehaviourHooks* gHooks = nullptr;
}

void SetEngineScriptBehaviourHooks(ScriptBehaviourHooks* hooks) { gEngineHooks = hooks; }

void SetScriptBehaviourHooks(ScriptBehaviourHooks* hooks) { gHooks = hooks; }

ScriptBehaviourHooks& GetScriptBehaviourHooks() { return gHooks != nullptr ? *gHooks : *gEngineHooks; }
