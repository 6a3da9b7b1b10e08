#include "Runtime/Mono/ScriptBehaviourHooks.h"

namespace
{
ScriptBehaviourHooks gEmptyHooks;
ScriptBehaviourHooks* gHooks = &gEmptyHooks;
}

void SetScriptBehaviourHooks(ScriptBehaviourHooks* hooks) { gHooks = hooks != nullptr ? hooks : &gEmptyHooks; }

ScriptBehaviourHooks& GetScriptBehaviourHooks() { return *gHooks; }
