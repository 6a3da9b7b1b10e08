#pragma once
// What a MonoBehaviour needs of subsystems built later: the GUI manager and GUI state, the render
// manager's OnRenderObject list, cameras' image filters, audio filters and download waits. Each
// subsystem overrides its operations when it lands; the base versions do nothing, so a script
// behaviour runs whole without them (the collision conversion, already built, is the physics
// bindings'). Main thread only.

#include "Runtime/Scripting/ScriptingTypes.h"

class BehaviourListNode;
class Object;
class MonoBehaviour;
namespace Tarnu { class Component; }

class ScriptBehaviourHooks
{
public:
    virtual ~ScriptBehaviourHooks() = default;

    // Lists of behaviours with OnGUI and with OnRenderObject; a node leaves by unlinking itself.
    // The GUI event dispatcher's list, when the GUI is initialised.
    virtual void AddToGUIManager(BehaviourListNode& node, int executionOrder);
    // The RenderManager's list, when it is loaded.
    virtual void AddToRenderObjectList(BehaviourListNode& node);

    // The GUI pass around one OnGUI call: the clip stack and the behaviour's own GUI state
    // (created on first use into `state`). That state (ObjectGUIState) is the behaviour's control
    // id list, begun and ended by the global state's BeginOnGUI and EndOnGUI (BeginObjectGUI,
    // EndObjectGUI); after an exception the clip stack is cleared (GUIClipStack::EndThroughException).
    virtual void BeginOnGUI(void*& state);
    virtual void EndOnGUI();
    virtual void EndOnGUIThroughException();
    // The behaviour's GUI state goes, with its managed layout cache.
    virtual void DeleteGUIState(void* state, int instanceID);
    // The current GUI event was used (type 12).
    virtual bool IsCurrentEventUsed();

    // The camera's image filter calling MonoBehaviour::RenderImageFilter.
    virtual void AddImageFilter(Tarnu::Component& camera, MonoBehaviour& behaviour, bool transformsToLDR, bool opaque);
    virtual void RemoveImageFilter(Tarnu::Component& camera, MonoBehaviour& behaviour);

    // The audio filter running OnAudioFilterRead (an AudioCustomFilter) and its kit unit; the
    // unit is null while the audio kit is stopped.
    virtual void* CreateAudioFilter(MonoBehaviour& behaviour);
    virtual void* GetAudioFilterDSP(void* filter);
    virtual void SetAudioFilterBypass(void* filter, bool bypass);
    virtual void DestroyAudioFilter(void* filter);

    // The managed Collision of a collision record (a Collision of the physics integration).
    virtual ScriptingObject* CollisionToManaged(void* collision);

    // A managed WWW with its engine download; continuation(owner, userData) runs when it is done
    // (cleanup(userData) either way). False when the object has no engine download.
    typedef void Continuation(Object* owner, void* userData);
    typedef void Cleanup(void* userData);
    virtual bool WaitForDownload(ScriptingObject* www, Continuation* continuation, Object* owner, void* userData, Cleanup* cleanup);
    // The delayed-call callback that polls download waits, cancelled with an owner's coroutines.
    virtual void* DownloadWaitPollCallback();
};

// Installs the hooks (not owned); null restores the engine's own.
void SetScriptBehaviourHooks(ScriptBehaviourHooks* hooks);
// The engine's own hooks (not owned), which the engine's wiring installs (InstallEngineHooks).
void SetEngineScriptBehaviourHooks(ScriptBehaviourHooks* hooks);
ScriptBehaviourHooks& GetScriptBehaviourHooks();
