/*
 * Keeps the current hooks behind a pointer that is never null, so callers need no check, and
 * supplies the base operations for render lists and collisions.
 */
#include "Runtime/Mono/ScriptBehaviourHooks.h"

#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Dynamics/Collision.h"
#include "Runtime/ExportGenerated/CollisionToManaged.h"

namespace
{
ScriptBehaviourHooks gEmptyHooks;
ScriptBehaviourHooks* gHooks = &gEmptyHooks;
}

void SetScriptBehaviourHooks(ScriptBehaviourHooks* hooks) { gHooks = hooks != nullptr ? hooks : &gEmptyHooks; }

ScriptBehaviourHooks& GetScriptBehaviourHooks() { return *gHooks; }

void ScriptBehaviourHooks::AddToRenderObjectList(BehaviourListNode& node)
{
    // Without a RenderManager the node joins no list.
    if (RenderManager* manager = RenderManagerInstance())
        manager->AddOnRenderObject(node);
}

ScriptingObject* ScriptBehaviourHooks::CollisionToManaged(void* collision)
{
    return collision != nullptr ? ::CollisionToManaged(*static_cast<const Collision*>(collision)) : nullptr;
}
