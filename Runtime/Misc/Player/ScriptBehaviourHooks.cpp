/*
 * Connects script behaviours to the rendering, GUI, physics, audio and download code by forwarding
 * each request to the system concerned. GUI state and audio filters cross this boundary as void
 * pointers and are cast back to their real types here, so a pointer must go back only to the
 * methods meant for its kind. A GUI pass starts with BeginOnGUI and finishes with one of the two
 * end methods, depending on whether the script threw.
 */
#include "Runtime/Mono/ScriptBehaviourHooks.h"

#include "Runtime/Audio/AudioCustomFilter.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Dynamics/Collision.h"
#include "Runtime/ExportGenerated/CollisionToManaged.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/IMGUI/GUIEventDispatcher.h"
#include "Runtime/IMGUI/GUIGlobalState.h"
#include "Runtime/IMGUI/GUILayoutCaches.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Streaming/WWW.h"

namespace
{
// The filter function of script behaviours: their "OnRenderImage".
void InvokeRenderImage(Object* component, RenderTexture* source, RenderTexture* destination)
{
    // The cast is unchecked; it holds because AddImageFilter below registers this function
    // together with a MonoBehaviour.
    static_cast<MonoBehaviour*>(component)->RenderImageFilter(source, destination);
}
}

void ScriptBehaviourHooks::AddToRenderObjectList(BehaviourListNode& node)
{
    if (RenderManager* manager = RenderManagerInstance())
        manager->AddOnRenderObject(node);
}

// The execution order is not used: the dispatcher receives the node alone.
void ScriptBehaviourHooks::AddToGUIManager(BehaviourListNode& node, int executionOrder)
{
    (void)executionOrder;
    if (GUIEventDispatcher* dispatcher = GetGUIEventDispatcherPtr())
        dispatcher->AddGUIBehaviour(node);
}

void ScriptBehaviourHooks::BeginOnGUI(void*& state)
{
    GUIGlobalState& gui = GetGUIGlobalState();
    gui.m_ClipStack.BeginOnGUI(gui.GetCurrentEvent());
    // The state slot stands for a GUIControlIDList, the type that DeleteGUIState later deletes.
    gui.BeginOnGUI(GUIControlIDListOf(state));
}

void ScriptBehaviourHooks::EndOnGUI()
{
    GUIGlobalState& gui = GetGUIGlobalState();
    gui.m_ClipStack.EndOnGUI(gui.GetCurrentEvent());
    gui.EndOnGUI();
}

void ScriptBehaviourHooks::EndOnGUIThroughException()
{
    GUIGlobalState& gui = GetGUIGlobalState();
    // A script that threw may have left clips pushed without popping them, so the stack is emptied
    // outright instead of being closed by its normal end call. The global GUI state is ended in
    // both cases.
    gui.m_ClipStack.Clear();
    gui.EndOnGUI();
}

void ScriptBehaviourHooks::DeleteGUIState(void* state, int instanceID)
{
    // The cast gives delete the real type, so the destructor runs. A null state is allowed, and
    // the layout cache, which is found by instance ID, is released either way.
    delete static_cast<GUIControlIDList*>(state);
    ReleaseGUILayoutCache(instanceID);
}

bool ScriptBehaviourHooks::IsCurrentEventUsed()
{
    return GetGUIGlobalState().GetCurrentEvent().type == kEventUsed;
}

void ScriptBehaviourHooks::AddImageFilter(Tarnu::Component& camera, MonoBehaviour& behaviour, bool transformsToLDR, bool opaque)
{
    static_cast<Camera&>(camera).AddImageFilter(ImageFilter{ &behaviour, InvokeRenderImage, transformsToLDR, opaque });
}

void ScriptBehaviourHooks::RemoveImageFilter(Tarnu::Component& camera, MonoBehaviour& behaviour)
{
    // Behaviour and function together identify the filter, so they must be the same pair that
    // AddImageFilter passed; the two flags are not needed for removal.
    static_cast<Camera&>(camera).RemoveImageFilter(&behaviour, InvokeRenderImage);
}

ScriptingObject* ScriptBehaviourHooks::CollisionToManaged(void* collision)
{
    return collision != nullptr ? ::CollisionToManaged(*static_cast<const Collision*>(collision)) : nullptr;
}

void* ScriptBehaviourHooks::CreateAudioFilter(MonoBehaviour& behaviour)
{
    // The caller owns the filter and must hand it back to DestroyAudioFilter, the only place here
    // that deletes it.
    return new AudioCustomFilter(behaviour);
}

void* ScriptBehaviourHooks::GetAudioFilterDSP(void* filter)
{
    return filter != nullptr ? static_cast<AudioCustomFilter*>(filter)->GetUnit() : nullptr;
}

void ScriptBehaviourHooks::SetAudioFilterBypass(void* filter, bool bypass)
{
    if (filter != nullptr)
        static_cast<AudioCustomFilter*>(filter)->SetBypass(bypass);
}

void ScriptBehaviourHooks::DestroyAudioFilter(void* filter)
{
    delete static_cast<AudioCustomFilter*>(filter);
}

bool ScriptBehaviourHooks::WaitForDownload(ScriptingObject* www, Continuation* continuation, Object* owner, void* userData,
                                           Cleanup* cleanup)
{
    WWW* download = static_cast<WWW*>(ScriptingObjectNativeRecord(www));
    // False means that nothing was registered: the continuation will not be called through this
    // request, and the user data has not been handed over to the download code.
    if (download == nullptr)
        return false;
    CallWhenWWWDone(download, continuation, owner, userData, cleanup);
    return true;
}

void* ScriptBehaviourHooks::DownloadWaitPollCallback() { return reinterpret_cast<void*>(WWWDoneCheckCallback()); }
