/*
 * Forwards both setters and the getter to one registry, which is given the engine's own hooks
 * separately from those installed by SetScriptBehaviourHooks.
 */
#include "Runtime/Mono/ScriptBehaviourHooks.h"

#include "Runtime/Utilities/HookRegistry.h"

namespace
{
HookRegistry<ScriptBehaviourHooks> gScriptBehaviourHooks;
}

void SetEngineScriptBehaviourHooks(ScriptBehaviourHooks* hooks) { gScriptBehaviourHooks.SetEngineHooks(hooks); }
void SetScriptBehaviourHooks(ScriptBehaviourHooks* hooks) { gScriptBehaviourHooks.SetHooks(hooks); }
ScriptBehaviourHooks& GetScriptBehaviourHooks() { return gScriptBehaviourHooks.GetHooks(); }
