// Internal calls of TarnuEngine.MonoBehaviour.
#include "Runtime/ExportGenerated/EngineObjectBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Mono/Coroutine.h"
#include "Runtime/Scripting/InvokeDelayed.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"

namespace
{
// A null result means there is no native behaviour to act on. Each caller below tests for it and
// then does nothing or returns null, so a call on a null or destroyed wrapper never reaches the
// engine functions.
MonoBehaviour* MonoBehaviourOf(MonoObject* self) { return ScriptingObjectToObjectChecked<MonoBehaviour>(self); }

// The managed constructor has no native work: the engine creates and binds script instances.
void MonoBehaviour_ctor(MonoObject*) {}

// The delay and the repeat interval go on unchanged; no range check happens at this level.
void MonoBehaviour_InvokeRepeating(MonoObject* self, MonoString* methodName, float time, float repeatRate)
{
    if (MonoBehaviour* behaviour = MonoBehaviourOf(self))
        InvokeDelayed(behaviour, methodName, time, repeatRate);
}

void MonoBehaviour_CancelInvoke(MonoObject* self, MonoString* methodName)
{
    if (MonoBehaviour* behaviour = MonoBehaviourOf(self))
        CancelInvokeByName(behaviour, methodName);
}

MonoObject* MonoBehaviour_StartCoroutine_Auto(MonoObject* self, MonoObject* routine)
{
    // The routine is tested before the behaviour is resolved, so a null routine is the error
    // reported even when self is also null or destroyed.
    if (routine == nullptr)
        return RaiseNullReferenceException("(null)");
    MonoBehaviour* behaviour = MonoBehaviourOf(self);
    // StartCoroutineManaged takes a reference, so a null behaviour has to be filtered out before
    // the dereference.
    return behaviour != nullptr ? StartCoroutineManaged(*behaviour, routine) : nullptr;
}

MonoObject* MonoBehaviour_StartCoroutine(MonoObject* self, MonoString* methodName, MonoObject* value)
{
    // Stops a null name here; otherwise it would go on to StartCoroutineByName as a name.
    if (methodName == nullptr)
        return RaiseNullReferenceException("(null)");
    // Mono allocates this UTF-8 copy and the function owns it. Keep a single path from here to
    // mono_free: an early return for a null behaviour would leak the copy, which is why the next
    // step uses a conditional expression instead.
    char* name = mono_string_to_utf8(methodName);
    MonoBehaviour* behaviour = MonoBehaviourOf(self);
    MonoObject* coroutine = behaviour != nullptr ? StartCoroutineByName(*behaviour, name, value) : nullptr;
    mono_free(name);
    return coroutine;
}

void MonoBehaviour_StopCoroutine(MonoObject* self, MonoString* methodName)
{
    // The converted string is a temporary that lives until the end of the call statement, so the
    // pointer from c_str() is valid only while StopCoroutineByName runs.
    if (MonoBehaviour* behaviour = MonoBehaviourOf(self))
        behaviour->StopCoroutineByName(ScriptingStringToEngineString(methodName).c_str());
}

void MonoBehaviour_StopAllCoroutines(MonoObject* self)
{
    if (MonoBehaviour* behaviour = MonoBehaviourOf(self))
        behaviour->StopAllCoroutines();
}
}

void RegisterTarnuEngineMonoBehaviourBindings()
{
    // The cast to const void* drops the signature, so the compiler can't check a function against
    // its managed declaration. A change to a parameter list above has to be matched on the managed
    // side.
    RegisterInternalCall("TarnuEngine.MonoBehaviour::.ctor", reinterpret_cast<const void*>(MonoBehaviour_ctor));
    RegisterInternalCall("TarnuEngine.MonoBehaviour::InvokeRepeating", reinterpret_cast<const void*>(MonoBehaviour_InvokeRepeating));
    RegisterInternalCall("TarnuEngine.MonoBehaviour::CancelInvoke", reinterpret_cast<const void*>(MonoBehaviour_CancelInvoke));
    RegisterInternalCall("TarnuEngine.MonoBehaviour::StartCoroutine_Auto", reinterpret_cast<const void*>(MonoBehaviour_StartCoroutine_Auto));
    RegisterInternalCall("TarnuEngine.MonoBehaviour::StartCoroutine", reinterpret_cast<const void*>(MonoBehaviour_StartCoroutine));
    RegisterInternalCall("TarnuEngine.MonoBehaviour::StopCoroutine", reinterpret_cast<const void*>(MonoBehaviour_StopCoroutine));
    RegisterInternalCall("TarnuEngine.MonoBehaviour::StopAllCoroutines", reinterpret_cast<const void*>(MonoBehaviour_StopAllCoroutines));
}
