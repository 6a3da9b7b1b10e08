/*
 * Ties a native behaviour to its managed instance and turns engine events into script calls.
 * Assigning a script builds the instance and takes the method table from the retained script
 * cache; attaching then enters the behaviour in the lists for which its class has methods and runs
 * Awake and Enable, while Start waits for a delayed call or the first message. Flags keep Awake,
 * Start and the destroy calls from running twice. Script code can disable or destroy the behaviour
 * during a call, so results and liveness are checked before going on.
 */
#include "Runtime/Mono/MonoBehaviour.h"

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Mono/Coroutine.h"
#include "Runtime/Mono/MonoBehaviourCalls.h"
#include "Runtime/Mono/MonoBehaviourScriptFields.h"
#include "Runtime/Mono/MonoScriptingServices.h"
#include "Runtime/Mono/ScriptBehaviourHooks.h"
#include "Runtime/Scripting/ScriptingExceptionReport.h"
#include "Runtime/Scripting/ScriptingInvocation.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TransferFunctions/TransferNameConversions.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

using Tarnu::GameObject;

// A null next marks a node that is in no list, so unlinking twice does nothing. Both pointers are
// cleared at the end to keep that mark true.
void CoroutineListNode::Unlink()
{
    if (next == nullptr)
        return;
    prev->next = next;
    next->prev = prev;
    prev = next = nullptr;
}

// Leaves the node's present list first, so it is never in two. In a circular list, inserting
// before the head appends at the end. The position must be a linked node other than this one,
// since its prev is followed after the unlink.
void CoroutineListNode::InsertBefore(CoroutineListNode& position)
{
    Unlink();
    prev = position.prev;
    next = &position;
    position.prev->next = this;
    position.prev = this;
}

namespace
{
constexpr int kDelayedStartModes = kRunAfterFixedStep | kRunDynamicFrameRate | kRunStartOfFrame;

void DelayedStartCallback(Object* object, void*)
{
    static_cast<MonoBehaviour*>(object)->DelayedStart();
}

bool IsActiveGameObject(GameObject* gameObject) { return gameObject != nullptr && gameObject->IsActiveInHierarchy(); }
}

MonoBehaviour::MonoBehaviour(MemoryLabel label, ObjectCreationMode mode)
    : Behaviour(label, mode), m_ScriptCache(nullptr), m_Methods(nullptr), m_UpdateNode(this), m_FixedUpdateNode(this),
      m_LateUpdateNode(this), m_GUINode(this), m_RenderObjectNode(this), m_GUIState(nullptr), m_AwakeCalled(0),
      m_StartCalled(0), m_UseGUILayout(1), m_Destroying(0), m_AudioFilter(nullptr)
{
    // An empty list is a head that points to itself, so insertion needs no special case for the
    // first coroutine.
    m_Coroutines.prev = m_Coroutines.next = &m_Coroutines;
}

MonoBehaviour::~MonoBehaviour()
{
    {
        // The lock covers only the release of the instance and the coroutines; it is dropped
        // before the hooks are called.
        ObjectMapLock lock;
        ReleaseScriptInstance();
        StopAllCoroutines();
    }
    ScriptBehaviourHooks& hooks = GetScriptBehaviourHooks();
    if (m_GUIState != nullptr)
        hooks.DeleteGUIState(m_GUIState, GetInstanceID());
    if (m_AudioFilter != nullptr)
        hooks.DestroyAudioFilter(m_AudioFilter);
    m_UpdateNode.Unlink();
    m_FixedUpdateNode.Unlink();
    m_LateUpdateNode.Unlink();
    m_GUINode.Unlink();
    m_RenderObjectNode.Unlink();
    m_Coroutines.prev = m_Coroutines.next = nullptr;
}

bool MonoBehaviour::IsInstanceValid() const
{
    return IsScriptInstanceAlive(GetInstance());
}

// Without a cache the answer is NotInitialized, so callers can compare types without a null check
// first.
int MonoBehaviour::GetScriptType() const
{
    return m_ScriptCache != nullptr ? m_ScriptCache->scriptType : MonoScriptType::NotInitialized;
}

ScriptingClass* MonoBehaviour::GetClass() const { return m_ScriptCache != nullptr ? m_ScriptCache->klass : nullptr; }

EngineString MonoBehaviour::GetScriptClassName() const
{
    MonoScript* script = GetScript();
    return script != nullptr ? script->GetScriptClassName() : EngineString();
}

EngineString MonoBehaviour::GetScriptFullClassName() const
{
    MonoScript* script = GetScript();
    return script != nullptr ? script->GetScriptFullClassName() : EngineString();
}

// An attached behaviour shows its game object's name; m_Name counts only when there is no game
// object.
const char* MonoBehaviour::GetName() const
{
    if (GameObject* gameObject = const_cast<MonoBehaviour*>(this)->GetGameObject())
        return gameObject->GetName();
    return m_Name.c_str();
}

void MonoBehaviour::SetName(const char* name)
{
    if (GameObject* gameObject = GetGameObject())
        gameObject->SetName(name);
    else
        m_Name = name != nullptr ? name : "";
}

void MonoBehaviour::ContextualReset() {}

// Logs a warning that fits the reason the script cannot run. Types without a case here log
// nothing, which lets SetupScriptInstance call this before it knows whether the script is usable.
void MonoBehaviour::ReportMissingScript(MonoScript* script, int scriptType)
{
    const int id = GetInstanceID();
    if (script == nullptr)
    {
        WriteLogEntry("The referenced script on this Behaviour is missing!", 0, "", 0, kLogModeScriptWarning, id, 0);
        return;
    }
    std::string message;
    switch (scriptType)
    {
        case MonoScriptType::ClassIsAbstract:
            message = FormatString("The class in script file named '%s' is abstract. Change script to be not abstract!", script->GetScriptClassName().c_str());
            break;
        case MonoScriptType::ClassNotFound:
            message = FormatString("The class defined in script file named '%s' does not match the file name!", script->GetName());
            break;
        case MonoScriptType::NotDerived:
            message = FormatString("The class defined in the script file named '%s' is not derived from MonoBehaviour or ScriptableObject!", script->GetName());
            break;
        case MonoScriptType::NotInitialized:
            message = FormatString("The class in script file named '%s' is not yet initialized!", script->GetScriptClassName().c_str());
            break;
        default:
            return;
    }
    WriteLogEntry(message.c_str(), 0, "", 0, kLogModeScriptWarning, id, 0);
}

// Replaces whatever instance was there. A given object is only bound, its constructor not run
// again; otherwise a new one is created, bound and constructed. If the type is unusable or
// creation fails, the behaviour is left without a new instance and m_Methods stays null.
void MonoBehaviour::SetupScriptInstance(ScriptingObject* existing)
{
    ReleaseScriptInstance();
    Object* resolved = ResolveInstanceIDFromAnyThread(m_Script.GetInstanceID());
    MonoScript* script = resolved != nullptr && resolved->GetClassID() == ClassID_MonoScript ? static_cast<MonoScript*>(resolved) : nullptr;
    int scriptType = MonoScriptType::NotInitialized;
    if (script != nullptr && script->GetScriptCache() != nullptr)
    {
        m_ScriptCache = script->GetScriptCache();
        // Paired with the Release in ReleaseScriptInstance. The reference also matters for
        // m_Methods, which points into the cache's own method vector.
        MonoScriptCache::Retain(m_ScriptCache);
        scriptType = m_ScriptCache->scriptType;
    }
    ReportMissingScript(script, scriptType);
    // An unusable script still leaves its cache in place when it has one, so GetScriptType and
    // GetClass can answer.
    if (scriptType < MonoScriptType::MonoBehaviourDerived || scriptType > 2)
        return;

    if (existing != nullptr)
        BindManagedObject(existing, this);
    else
    {
        ScriptingObject* instance = ScriptingObjectNew(m_ScriptCache->klass);
        if (instance == nullptr)
        {
            WriteLogEntry(FormatString("The script behaviour '%s' could not be instantiated!", script->GetScriptClassName().c_str()).c_str(), 0, "", 0,
                          kLogModeScriptWarning, GetInstanceID(), 0);
            return;
        }
        // Binding comes before the constructor, so constructor code already finds the native
        // object behind its instance. An exception from the constructor is reported, but the
        // instance is kept.
        BindManagedObject(instance, this);
        ScriptingException* exception = nullptr;
        InvokeDefaultConstructorOfClass(instance, m_ScriptCache->klass, &exception);
        if (exception != nullptr)
            ReportManagedException(reinterpret_cast<ScriptingObject*>(exception), ScriptingObjectInstanceID(instance), "");
    }
    m_Methods = m_ScriptCache->methods.data();
}

// Cuts the link from both ends. The managed object may live on in script references, so its id and
// native pointer are cleared before this side forgets it.
void MonoBehaviour::ReleaseScriptInstance()
{
    if (ScriptingObject* instance = GetScriptingObject())
    {
        ScriptingObjectSetInstanceID(instance, 0);
        ScriptingObjectSetCachedPtr(instance, nullptr);
        SetScriptingObject(nullptr);
    }
    // Cleared before the cache is released, because the table belongs to the cache.
    m_Methods = nullptr;
    if (m_ScriptCache != nullptr)
        MonoScriptCache::Release(m_ScriptCache);
    m_ScriptCache = nullptr;
}

void MonoBehaviour::AssignScript(PPtr<MonoScript> script, ScriptingObject* existing)
{
    // Assigning the same script again keeps the current instance and ignores existing; a null
    // script only repeats the warning.
    if (script == m_Script)
    {
        if (script.IsNull())
            ReportMissingScript(nullptr, MonoScriptType::NotInitialized);
        return;
    }
    m_Script = script;
    // Detaching happens while the old instance and method table are still in place, so the old
    // class gets its disable calls. Attaching afterwards registers the nodes by the new class's
    // methods.
    if (IsAttached())
        DetachFromManager();
    SetupScriptInstance(existing);
    if (IsAttached())
        AttachToManager();
}

// Wakes behaviours that AttachToManager does not cover at load: disabled ones on active objects,
// and types 1 and 2. If a script call returns false the method ends there, without the base
// class's step.
void MonoBehaviour::PostLoadAwake(int mode)
{
    if (GameObject* gameObject = GetGameObject())
        gameObject->RefreshSupportedMessages();
    if (ScriptingObject* instance = GetInstance())
    {
        const int scriptType = GetScriptType();
        // Bit 1 in mode skips validation. A MonoBehaviourDerived type is validated only once it
        // has a game object; the others need none.
        if (!(mode & 1) && Method(kValidatePropertiesSlot) != nullptr && (scriptType != MonoScriptType::MonoBehaviourDerived || GetGameObject() != nullptr))
        {
            if (!CallScriptMethod(Method(kValidatePropertiesSlot), instance))
                return;
        }
        const bool enabledAndActive = GetEnabled() && IsActiveGameObject(GetGameObject());
        // An enabled behaviour on an active object is left to AttachToManager, which tests the
        // same flag. A disabled one on an active object gets Awake here but no Enable; a type 1 or
        // 2 object without a game object gets both; a plain behaviour on an inactive object gets
        // neither yet.
        if (!enabledAndActive && !m_AwakeCalled)
        {
            const bool active = IsActiveGameObject(GetGameObject());
            const bool scriptable = scriptType == 1 || scriptType == 2;
            if (active || scriptable)
            {
                // Set before the call, so an Awake that leads back here does not start a second
                // one.
                m_AwakeCalled = 1;
                if (!CallScriptMethod(Method(kAwakeSlot), instance))
                    return;
            }
            if (scriptable && !CallScriptMethod(Method(kEnableSlot), instance))
                return;
        }
    }
    Behaviour::PostLoadAwake(mode);
}

// Only passes the class has a method for get a node, so the rest cost nothing per frame. Without a
// script the order is 0; the render-object list takes no order.
void MonoBehaviour::RegisterWithUpdateManagers()
{
    MonoScript* script = GetScript();
    const int order = script != nullptr ? script->GetExecutionOrder() : 0;
    if (Method(kUpdateSlot) != nullptr)
        GetBehaviourManager().InsertBehaviour(m_UpdateNode, order);
    if (Method(kFixedUpdateSlot) != nullptr)
        GetFixedBehaviourManager().InsertBehaviour(m_FixedUpdateNode, order);
    if (Method(kLateUpdateSlot) != nullptr)
        GetLateBehaviourManager().InsertBehaviour(m_LateUpdateNode, order);
    if (Method(kRenderObjectSlot) != nullptr)
        GetScriptBehaviourHooks().AddToRenderObjectList(m_RenderObjectNode);
    if (Method(kGUISlot) != nullptr)
        GetScriptBehaviourHooks().AddToGUIManager(m_GUINode, order);
}

// Queues Start, enters the update lists, then runs Awake and Enable, and last connects the image
// and audio filters. When Awake or Enable fails or turns the behaviour off, the steps after it are
// left out.
void MonoBehaviour::AttachToManager()
{
    ScriptingObject* instance = GetInstance();
    if (instance == nullptr)
        return;
    // Without a delayed-call manager Start waits for the first other script call.
    DelayedCallManager* delayedCalls = DelayedCallManagerInstance();
    // Queued ahead of Awake and Enable. If a message reaches the script first, that call runs
    // Start itself and the queued one finds m_StartCalled set and does nothing.
    if (HasCoroutineStart() && delayedCalls != nullptr)
        delayedCalls->Schedule(DelayedStartCallback, this, -10.0f, nullptr, 0.0f, nullptr, kDelayedStartModes);
    RegisterWithUpdateManagers();
    if (!m_AwakeCalled)
    {
        m_AwakeCalled = 1;
        // Awake may have disabled the behaviour, so the enabled state is read again before Enable
        // is considered.
        if (!CallScriptMethod(Method(kAwakeSlot), instance) || !GetEnabled())
            return;
    }
    if (Method(kEnableSlot) != nullptr && IsActiveGameObject(GetGameObject()))
    {
        if (!CallScriptMethod(Method(kEnableSlot), instance) || !GetEnabled())
            return;
    }
    if (ScriptMethodHandle* renderImage = Method(kRenderImageFilterSlot))
    {
        GameObject* gameObject = GetGameObject();
        if (Tarnu::Component* camera = gameObject != nullptr ? gameObject->FindComponentExact(ClassID_Camera) : nullptr)
        {
            const CommonScriptingClasses& common = GetScriptingManager().GetCommonClasses();
            const bool toLDR = common.imageEffectTransformsToLDR != nullptr && ScriptMethodHasAttribute(renderImage, common.imageEffectTransformsToLDR);
            const bool opaque = common.imageEffectOpaque != nullptr && ScriptMethodHasAttribute(renderImage, common.imageEffectOpaque);
            GetScriptBehaviourHooks().AddImageFilter(*camera, *this, toLDR, opaque);
        }
    }
    // The test does work: it creates the audio filter on first use. A non-null result means
    // m_AudioFilter is set for the call below.
    if (void* dsp = GetAudioFilterDSP())
    {
        (void)dsp;
        GetScriptBehaviourHooks().SetAudioFilterBypass(m_AudioFilter, false);
    }
}

// Leaves the lists before anything else, even without an instance, so no pass finds the behaviour
// while its disable methods run.
void MonoBehaviour::DetachFromManager()
{
    m_UpdateNode.Unlink();
    m_FixedUpdateNode.Unlink();
    m_LateUpdateNode.Unlink();
    m_GUINode.Unlink();
    m_RenderObjectNode.Unlink();
    ScriptingObject* instance = GetInstance();
    if (instance == nullptr)
        return;
    if (Method(kRenderImageFilterSlot) != nullptr)
    {
        GameObject* gameObject = GetGameObject();
        if (Tarnu::Component* camera = gameObject != nullptr ? gameObject->FindComponentExact(ClassID_Camera) : nullptr)
            GetScriptBehaviourHooks().RemoveImageFilter(*camera, *this);
    }
    // A script that never had Awake gets no disable calls either.
    if (m_AwakeCalled)
    {
        if (!CallScriptMethod(Method(kDisableSlot), instance) || !CallScriptMethod(Method(kDisableInternalSlot), instance))
            return;
    }
    // Takes back a Start that has not run yet. Attaching again queues a new one, and m_StartCalled
    // keeps a Start that already ran from repeating.
    if (HasCoroutineStart() && DelayedCallManagerInstance() != nullptr)
        DelayedCallManagerInstance()->CancelMatching(this, DelayedStartCallback, nullptr, nullptr);
    if (m_AudioFilter != nullptr)
        GetScriptBehaviourHooks().SetAudioFilterBypass(m_AudioFilter, true);
}

void MonoBehaviour::DelayedStart()
{
    if (m_StartCalled)
        return;
    // Set before any script code runs, since a message sent from Start comes back here through
    // CallMessageByIndex.
    m_StartCalled = 1;
    ScriptingObject* instance = GetInstance();
    if (ScriptMethodHandle* main = Method(kCoroutineMainSlot))
    {
        InvokeMethodOrCoroutine(main, nullptr);
        // The main method may destroy this behaviour, so the check uses the local copy of the
        // instance and returns without touching members.
        if (!IsScriptInstanceAlive(instance))
            return;
    }
    if (ScriptMethodHandle* start = Method(kCoroutineStartSlot))
        InvokeMethodOrCoroutine(start, nullptr);
}

// Start runs before the first message, whichever message that is. Liveness and the active state
// are tested after it, because Start itself may destroy or deactivate the object.
void MonoBehaviour::CallMessageByIndex(int slot)
{
    ScriptingObject* instance = GetInstance();
    if (instance == nullptr)
        return;
    DelayedStart();
    if (!IsScriptInstanceAlive(instance))
        return;
    ScriptMethodHandle* method = Method(slot);
    if (method != nullptr && IsActiveGameObject(GetGameObject()))
        CallScriptMethod(method, instance);
}

void MonoBehaviour::CallPassMessage(int slot)
{
    ScriptingObject* instance = GetInstance();
    // An instance left out of this pass still gets its Start on time; only the slot's own call is
    // skipped.
    if (instance != nullptr && m_ScriptCache != nullptr && IsLeftOutOfPass(m_ScriptCache->passModes, instance, slot))
    {
        DelayedStart();
        return;
    }
    CallMessageByIndex(slot);
}

void MonoBehaviour::CallOnRenderObject() { CallMessageByIndex(kRenderObjectSlot); }

void MonoBehaviour::HandleDeactivation(int mode)
{
    // Mode 1 is the one deactivation that lets coroutines go on.
    if (mode != 1)
        StopAllCoroutines();
    Behaviour::HandleDeactivation(mode);
}

void MonoBehaviour::WillDestroyComponent()
{
    // A script's disable or destroy method can ask for destruction again. The second entry logs an
    // error and returns, so the calls below are not nested.
    if (m_Destroying)
    {
        WriteLogEntry("DestroyImmediate should not be called on the same game object when destroying a MonoBehaviour", 0, "", 0, kLogModeError,
                      GetInstanceID(), 0);
        return;
    }
    m_Destroying = 1;
    ScriptingObject* instance = GetInstance();
    if (instance == nullptr || !m_AwakeCalled)
        return;
    const int scriptType = GetScriptType();
    // Types 1 and 2 get their disable calls here, ahead of the destroy call; DetachFromManager
    // makes the same calls for behaviours that are detached.
    if (scriptType == 1 || scriptType == 2)
    {
        if (!CallScriptMethod(Method(kDisableSlot), instance) || !CallScriptMethod(Method(kDisableInternalSlot), instance))
            return;
    }
    CallScriptMethod(Method(kDestroySlot), instance);
}

// Returns whether the instance is still alive after its disable calls. Without an instance or
// script there is nothing to call and the answer is true.
bool MonoBehaviour::WillUnloadScriptableObject()
{
    ScriptingObject* instance = GetInstance();
    if (instance == nullptr || GetScript() == nullptr)
        return true;
    const int scriptType = GetScriptType();
    if (scriptType == 1 || scriptType == 2)
    {
        if (CallScriptMethod(Method(kDisableSlot), instance))
            CallScriptMethod(Method(kDisableInternalSlot), instance);
    }
    return IsScriptInstanceAlive(instance);
}

uint32_t MonoBehaviour::SupportedMessages()
{
    if (GetInstance() == nullptr)
        return 0;
    // Engine messages sit behind the script slots in the method table: message 5 is at
    // kScriptMessageCount + 5. A negative id is refused, as it would land on an unrelated script
    // slot.
    auto handles = [this](const MessageDescriptor& message) {
        return message.messageID >= 0 && Method(kScriptMessageCount + message.messageID) != nullptr;
    };
    uint32_t mask = 0;
    if (handles(kOnCollisionStay))
        mask |= 1;
    // Enter and exit share one bit. A class with only kOnCollisionExit and kOnAnimatorIK reports 2
    // | 128 = 130.
    if (handles(kOnCollisionEnter) || handles(kOnCollisionExit))
        mask |= 2;
    if (handles(kOnWillRenderObject))
        mask |= 16;
    if (handles(kOnAnimatorMove))
        mask |= 64;
    if (handles(kOnAnimatorIK))
        mask |= 128;
    return mask;
}

void* MonoBehaviour::GetAudioFilterDSP()
{
    // Created on demand, and only for an active object whose class has the read method. Once made,
    // the filter is kept and returned even while the object is inactive.
    if (m_AudioFilter == nullptr && Method(kAudioFilterReadSlot) != nullptr && IsActiveGameObject(GetGameObject()))
        m_AudioFilter = GetScriptBehaviourHooks().CreateAudioFilter(*this);
    return GetExistingAudioFilterDSP();
}

ScriptMethodHandle* MonoBehaviour::GetAudioFilterReadMethod() const
{
    return Method(kAudioFilterReadSlot);
}

void* MonoBehaviour::GetExistingAudioFilterDSP()
{
    return m_AudioFilter != nullptr ? GetScriptBehaviourHooks().GetAudioFilterDSP(m_AudioFilter) : nullptr;
}

template<class TransferFunction>
void MonoBehaviour::Transfer(TransferFunction& transfer)
{
    Behaviour::Transfer(transfer);
    // Transferred through a copy so that m_Script still holds the old value when AssignScript
    // compares the two; read in place, a changed script would look unchanged.
    PPtr<MonoScript> script = m_Script;
    transfer.Transfer(script, "m_Script");
    transfer.Transfer(m_Name, "m_Name", kReferenceWordFlag);
    // Reading builds the instance here, before the script fields that follow are stored in it.
    // Remapping only replaces the reference and keeps the instance.
    if constexpr (TransferFunction::IsReading())
        AssignScript(script);
    else if constexpr (TransferFunction::IsRemapping())
        m_Script = script;
    TransferScriptFields(*this, transfer);
}

void MonoBehaviour::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void MonoBehaviour::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void MonoBehaviour::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void MonoBehaviour::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "MonoBehaviour"); }

// The template's body is in this file, so each transfer type it serves is instantiated here.
template void MonoBehaviour::Transfer(WriteStreamTransfer&);
template void MonoBehaviour::Transfer(ReadStreamTransfer&);
template void MonoBehaviour::Transfer(ReferenceRemapTransfer&);
template void MonoBehaviour::Transfer(TypeTreeBuildTransfer&);

namespace
{
void FallbackMessageHandler(Object* receiver, int messageID, MessageData& data)
{
    static_cast<MonoBehaviour*>(receiver)->ScriptMessageHandler(messageID, data);
}

bool FallbackMessagePredicate(Object* receiver, int messageID, MessageData&)
{
    return static_cast<MonoBehaviour*>(receiver)->CanHandleScriptMessage(messageID);
}
}

void MonoBehaviour::InitializeClass()
{
    // The handlers are registered under this class's id, which is what their casts to
    // MonoBehaviour rely on.
    SetFallbackMessageHandlerForClass(kClassID, FallbackMessageHandler, FallbackMessagePredicate);
    AddFieldRenameRule("GUISkin", "customStyles", "m_CustomStyles");
    InstallMonoScriptingServices();
}

void MonoBehaviour::CleanupClass() { UninstallMonoScriptingServices(); }

ScriptingString* StringToManaged(const char* text) { return NewManagedStringUTF8(text); }

EngineString ManagedStringToString(ScriptingString* string) { return ScriptingStringToEngineString(string); }
