/*
 * Turns a clip's event into calls of script methods. DispatchAnimationEvent marks the event with
 * its state and hands it to the installed function, by default FireAnimationEvent. That one walks
 * the game object's components, looks the method up by name on each live script, and lets
 * PushEventArgument choose the argument from the method's signature. Helper objects scoped to one
 * loop pass tie the managed event to the native record and refuse immediate destruction while the
 * script runs.
 */
#include "Runtime/Animation/AnimationEventDispatch.h"

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include "Runtime/Animation/AnimationEvent.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Scripting/CommonScriptingClasses.h"
#include "Runtime/Scripting/ScriptingExceptionReport.h"
#include "Runtime/Scripting/ScriptingInvocation.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/FormatString.h"

namespace
{
// Must not be null, since DispatchAnimationEvent calls it unchecked; SetAnimationEventFunction
// turns null into the default.
AnimationEventFunction gEventFunction = FireAnimationEvent;

// A managed AnimationEvent bound to the native record for the duration of one call.
class EventWrapper
{
public:
    // A script may keep the managed object after the call, so its pointer to the native record is
    // cleared here.
    ~EventWrapper()
    {
        if (m_Object != nullptr)
            *reinterpret_cast<void**>(reinterpret_cast<char*>(m_Object) + m_RecordOffset) = nullptr;
    }
    ScriptingObject* Make(ScriptingClass* klass, AnimationEvent& event)
    {
        m_RecordOffset = ScriptingFirstFieldOffset(klass);
        // A negative offset means there is no field to hold the record's address; the caller then
        // treats the argument as not accepted.
        if (m_RecordOffset < 0)
            return nullptr;
        m_Object = mono_object_new(mono_domain_get(), klass);
        if (m_Object != nullptr)
            *reinterpret_cast<void**>(reinterpret_cast<char*>(m_Object) + m_RecordOffset) = &event;
        return m_Object;
    }

private:
    ScriptingObject* m_Object = nullptr;
    int m_RecordOffset = -1;
};

// Pushes the argument the method's single parameter asks for; false for an unaccepted shape.
bool PushEventArgument(ScriptMethodHandle* method, AnimationEvent& event, InvocationArgumentList& arguments, EventWrapper& wrapper)
{
    const int count = ScriptMethodParameterCount(method);
    if (count == 0)
        return true;
    // Nothing has been pushed at this point, so the caller can drop the invocation and go on.
    if (count != 1)
        return false;
    void* iterator = nullptr;
    MonoType* type = mono_signature_get_params(mono_method_signature(method->method), &iterator);
    const int kind = mono_type_get_type(type);
    if (kind == MONO_TYPE_R4)
        return arguments.PushFloat(event.floatParameter);
    if (kind == MONO_TYPE_I4)
        return arguments.PushInt(event.intParameter);
    if (kind == MONO_TYPE_STRING)
        return arguments.PushString(event.data.c_str());
    MonoClass* klass = mono_class_from_mono_type(type);
    const CommonScriptingClasses& common = GetScriptingManager().GetCommonClasses();
    // Compared for the exact class. The managed object gives the script the whole record instead
    // of a single parameter.
    if (klass != nullptr && common.animationEvent != nullptr && klass == common.animationEvent)
    {
        ScriptingObject* managed = wrapper.Make(klass, event);
        return managed != nullptr && arguments.PushManagedObject(managed);
    }
    if (klass != nullptr && common.engineObject != nullptr && ScriptingClassIsSubclassOf(klass, common.engineObject))
        return arguments.PushManagedObject(GetOrCreateManagedObject(event.objectReferenceParameter.Resolve()));
    // Enums do not report MONO_TYPE_I4 as their kind, so they pass the integer check above and are
    // caught here, taking intParameter.
    if (klass != nullptr && mono_class_is_enum(klass))
        return arguments.PushInt(event.intParameter);
    return false;
}

// Refuses immediate destruction while a script method runs.
struct DestroyImmediateRefusal
{
    // Restores the earlier setting instead of clearing it. If a script method fires another event,
    // the inner guard puts back true and the outer one is still in force until it ends.
    DestroyImmediateRefusal() : previous(IsDestroyImmediateDisallowed()) { SetDestroyImmediateDisallowed(true); }
    ~DestroyImmediateRefusal() { SetDestroyImmediateDisallowed(previous); }
    bool previous;
};
}

bool FireAnimationEvent(AnimationEvent& event, AnimationState&, Tarnu::Component* component)
{
    Tarnu::GameObject* gameObject = component != nullptr ? component->GetGameObject() : nullptr;
    if (gameObject == nullptr || !gameObject->IsActiveInHierarchy())
        return false;
    // The count is read again on each pass, because a called script may add or remove components.
    for (int i = 0; i < gameObject->GetComponentCount(); ++i)
    {
        if (gameObject->GetComponentClassIDAtIndex(i) != ClassID_MonoBehaviour)
            continue;
        MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(gameObject->GetComponentAtIndex(i));
        // A behaviour without a managed instance has nothing to call the method on.
        if (behaviour == nullptr || behaviour->GetInstance() == nullptr)
            continue;
        ScriptMethodHandle* method = behaviour->FindMethod(event.functionName.c_str());
        if (method == nullptr)
            continue;
        ScriptingInvocation invocation(method);
        // Lives for this pass only: each script gets its own managed event, and the link is cut
        // after Invoke, before the next script is looked at.
        EventWrapper wrapper;
        if (!PushEventArgument(method, event, invocation.Arguments(), wrapper))
        {
            const std::string message = FormatString(
                "Failed to call AnimationEvent %s of class %s.\nThe function must have either 0 or 1 parameters and the parameter can only be: string, float, int, enum, Object and AnimationEvent.",
                event.functionName.c_str(), behaviour->GetScriptClassName().c_str());
            // A wrong signature is reported against this script and skips only it; later scripts
            // are still called.
            LogErrorString(message, __LINE__, behaviour->GetInstanceID());
            continue;
        }
        invocation.target = behaviour->GetInstance();
        invocation.logContext = behaviour;
        DestroyImmediateRefusal refusal;
        // Receives what the script throws but is not examined, so an exception changes neither the
        // loop nor the result.
        ScriptingException* exception = nullptr;
        invocation.Invoke(&exception);
    }
    return true;
}

void SetAnimationEventFunction(AnimationEventFunction function) { gEventFunction = function != nullptr ? function : FireAnimationEvent; }

bool DispatchAnimationEvent(AnimationEvent& event, AnimationState& state, Tarnu::Component* component)
{
    // Set before the call so that a replaced function sees the sender too, and reset afterwards
    // because the event may outlive the state.
    event.sender = &state;
    const bool fired = gEventFunction(event, state, component);
    event.sender = nullptr;
    return fired;
}
