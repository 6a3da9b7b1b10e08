// MonoBehaviour: calls of script methods with arguments, component messages to scripts, OnGUI and
// OnRenderImage.
#include "Runtime/Mono/MonoBehaviour.h"

#include <mono/metadata/debug-helpers.h>

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Mono/Coroutine.h"
#include "Runtime/Mono/MonoBehaviourCalls.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptBehaviourHooks.h"
#include "Runtime/Scripting/ScriptingExceptionReport.h"
#include "Runtime/Scripting/ScriptingInvocation.h"
#include "Runtime/Scripting/ScriptingLog.h"
#include "Runtime/Scripting/ScriptingMethodCache.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Runtime/Utilities/FormatString.h"

// Carries engine-side calls into a script instance and brings results, exceptions and destruction
// back out. A component message enters at ScriptMessageHandler, which boxes its payload;
// InvokeMethodOrCoroutine then has InvokeMethodWithArgument fit that value to the method's
// parameter, and hands a non-null result on as a possible coroutine. OnGUI and OnRenderImage have
// their own entries, which run DelayedStart first. Script code may destroy the behaviour during a
// call, so the instance pointer and id are copied to locals beforehand, and the managed object's
// cached pointer is tested before members are used again.
bool IsScriptInstanceAlive(ScriptingObject* instance)
{
    return instance != nullptr && ScriptingObjectCachedPtr(instance) != nullptr;
}

// A null method counts as a call that did nothing, so callers can pass an optional slot and still
// learn from the result whether the behaviour lives. A thrown exception does not make the result
// false; only a null instance or a cleared cached pointer does.
bool CallScriptMethod(ScriptMethodHandle* method, ScriptingObject* instance)
{
    if (method == nullptr)
        return IsScriptInstanceAlive(instance);
    // Read before the call, because a script that destroys its own behaviour clears the link to
    // the engine object and the report below still needs the id.
    const int instanceID = ScriptingObjectInstanceID(instance);
    ScriptingInvocationNoArgs invocation(method);
    invocation.target = instance;
    invocation.logException = false;
    ScriptingException* exception = nullptr;
    invocation.Invoke(&exception);
    if (exception != nullptr)
        ReportManagedException(reinterpret_cast<ScriptingObject*>(exception), instanceID, "");
    return IsScriptInstanceAlive(instance);
}

namespace
{
// The argument as the method's one parameter takes it: the value itself for a matching
// primitive, value type, string or class; a converted number; or null when nothing matches.
struct ArgumentMatch
{
    bool matches = false;
    // In the form mono_runtime_invoke expects: the address of the raw data for a primitive or
    // value type, the object pointer itself for a reference type.
    void* argument = nullptr;
    // Storage for a converted number, since Mono takes primitives by address; at most one of the
    // three fields is filled.
    double doubleValue = 0.0;
    float floatValue = 0.0f;
    int32_t intValue = 0;
};

// Decides whether one boxed argument can be passed directly. The argument must not be null, as its
// class is read at once. A result without a match is no error: the caller then tries the call by
// reflection.
ArgumentMatch MatchArgument(MonoType* parameterType, ScriptingObject* argument)
{
    ArgumentMatch match;
    ScriptingClass* argumentClass = mono_object_get_class(argument);
    const int parameterCode = mono_type_get_type(parameterType);
    const int argumentCode = mono_type_get_type(mono_class_get_type(argumentClass));
    // This range of Mono type codes runs from bool and char through the integers to float and
    // double. An enum has the value type code instead, so it is handled by the switch below.
    if (parameterCode >= MONO_TYPE_BOOLEAN && parameterCode <= MONO_TYPE_R8)
    {
        if (!mono_class_is_valuetype(argumentClass))
            return match;
        void* value = mono_object_unbox(argument);
        // Equal codes need no conversion, so the method reads straight from the box. Otherwise
        // only int, float and double convert among each other; a boxed byte for an int parameter,
        // for example, stays unmatched.
        if (parameterCode == argumentCode)
        {
            match.matches = true;
            match.argument = value;
        }
        else if (parameterCode == MONO_TYPE_R8 && (argumentCode == MONO_TYPE_R4 || argumentCode == MONO_TYPE_I4))
        {
            match.doubleValue = argumentCode == MONO_TYPE_R4 ? *static_cast<float*>(value) : *static_cast<int32_t*>(value);
            match.matches = true;
            match.argument = &match.doubleValue;
        }
        else if (parameterCode == MONO_TYPE_R4 && (argumentCode == MONO_TYPE_R8 || argumentCode == MONO_TYPE_I4))
        {
            // A boxed int 3 reaches a float parameter as 3.0f.
            match.floatValue = argumentCode == MONO_TYPE_R8 ? static_cast<float>(*static_cast<double*>(value)) : static_cast<float>(*static_cast<int32_t*>(value));
            match.matches = true;
            match.argument = &match.floatValue;
        }
        else if (parameterCode == MONO_TYPE_I4 && (argumentCode == MONO_TYPE_R8 || argumentCode == MONO_TYPE_R4))
        {
            // The cast cuts off the fraction: 2.9 becomes 2 and -2.9 becomes -2.
            match.intValue = argumentCode == MONO_TYPE_R8 ? static_cast<int32_t>(*static_cast<double*>(value)) : static_cast<int32_t>(*static_cast<float*>(value));
            match.matches = true;
            match.argument = &match.intValue;
        }
        return match;
    }
    ScriptingClass* parameterClass = mono_class_from_mono_type(parameterType);
    switch (parameterCode)
    {
        case MONO_TYPE_STRING:
            match.matches = argumentClass == mono_get_string_class();
            match.argument = argument;
            break;
        // A parameter of type object accepts anything, boxed values included, so the box is passed
        // on unopened.
        case MONO_TYPE_OBJECT:
            match.matches = true;
            match.argument = argument;
            break;
        case MONO_TYPE_VALUETYPE:
            // Value types, enums among them, must be exactly the same class, because the method
            // will read the unboxed bytes as its own type.
            match.matches = argumentClass == parameterClass;
            match.argument = match.matches ? mono_object_unbox(argument) : nullptr;
            break;
        case MONO_TYPE_CLASS:
            // Derived classes match their base. The false argument leaves interfaces out of the
            // test, so an interface parameter goes to the reflection call.
            match.matches = mono_class_is_subclass_of(argumentClass, parameterClass, false);
            match.argument = argument;
            break;
        // Other kinds, such as arrays and generic instances, also stay unmatched.
        default:
            break;
    }
    return match;
}

// On a thread not attached to the scripting runtime this logs and returns null without touching
// the exception, so the caller must have cleared it first.
ScriptingObject* InvokeIfAttached(ScriptMethodHandle* method, ScriptingObject* target, InvocationArgumentList& arguments, ScriptingException** exception)
{
    if (!IsCurrentThreadAttachedToScripting())
    {
        LogThreadNotAttachedToScripting();
        return nullptr;
    }
    return InvokeScriptMethod(method, target, arguments, exception);
}

// SetupCoroutine.InvokeMember(target, name, argument): the call by reflection.
ScriptingObject* InvokeByReflection(ScriptMethodHandle* method, ScriptingObject* target, ScriptingObject* argument, ScriptingException** exception)
{
    ScriptMethodHandle* invokeMember = GetScriptingManager().GetCommonClasses().invokeMember;
    if (invokeMember == nullptr)
        return nullptr;
    // The helper is static, so the real target travels as its first argument and the invoke below
    // gets a null target.
    void* arguments[] = { target, NewManagedStringUTF8(ScriptMethodGetName(method)), argument };
    MonoObject* thrown = nullptr;
    ScriptingObject* result = mono_runtime_invoke(invokeMember->method, nullptr, arguments, &thrown);
    *exception = reinterpret_cast<ScriptingException*>(thrown);
    return thrown != nullptr ? nullptr : result;
}

// Turns a message's payload into one managed object, so that numbers and engine objects take the
// same route through MatchArgument.
ScriptingObject* BoxedMessageArgument(const MessageData& data)
{
    MonoDomain* domain = mono_domain_get();
    switch (data.parameterType)
    {
        case kIntMessageParameter:
        {
            int32_t value = data.GetInt();
            return mono_value_box(domain, mono_get_int32_class(), &value);
        }
        case kBoolMessageParameter:
        {
            // The payload is an int while a managed bool is one byte, so it is normalised first: 2
            // becomes 1 rather than having its low byte copied.
            MonoBoolean value = data.GetInt() != 0 ? 1 : 0;
            return mono_value_box(domain, mono_get_boolean_class(), &value);
        }
        case kFloatMessageParameter:
        {
            float value = data.GetFloat();
            return mono_value_box(domain, mono_get_single_class(), &value);
        }
        case kControllerColliderHitMessageParameter:
            // This payload already is a managed object and needs no wrapping.
            return static_cast<ScriptingObject*>(data.GetPointer());
        case kCollisionMessageParameter:
            return GetScriptBehaviourHooks().CollisionToManaged(data.GetPointer());
        // Remaining parameter types are taken to carry an engine Object pointer; a new message
        // type with another kind of payload needs its own case above.
        default:
            return GetOrCreateManagedObject(static_cast<Object*>(data.GetPointer()));
    }
}
}

ScriptMethodHandle* MonoBehaviour::FindMethod(const char* name) const
{
    // Without a script cache there is no map to search, so this gives null as well.
    if (GetInstance() == nullptr || m_ScriptCache == nullptr)
        return nullptr;
    auto found = m_ScriptCache->methodMap.find(EngineString(name));
    return found != m_ScriptCache->methodMap.end() ? found->second : nullptr;
}

// Passes at most one argument. A null result alone does not tell failure from a void method or one
// that returned null; callers must look at the exception, which stays null when the call was
// refused with a log entry.
ScriptingObject* MonoBehaviour::InvokeMethodWithArgument(ScriptMethodHandle* method, ScriptingObject* argument, ScriptingException** exception)
{
    *exception = nullptr;
    ScriptingObject* instance = GetInstance();
    InvocationArgumentList arguments;
    const int parameterCount = ScriptMethodParameterCount(method);
    // The argument is dropped here, so a script may declare a message method without the parameter
    // the message carries.
    if (parameterCount == 0)
        return InvokeIfAttached(method, instance, arguments, exception);

    const char* name = ScriptMethodGetName(method);
    // Null is read as "no argument given", so a one-parameter method cannot be called with null
    // through here. With two or more parameters the call is refused whatever the argument: a value
    // for a method taking 2 logs "with 1 parameter but the function requires 2".
    if (argument == nullptr || parameterCount >= 2)
    {
        const std::string failure = FormatString("Failed to call function %s of class %s\n", name, GetScriptClassName().c_str());
        const std::string reason = argument == nullptr
            ? FormatString("Calling function %s with no parameters but the function requires %d.", name, parameterCount)
            : FormatString("Calling function %s with 1 parameter but the function requires %d.", name, parameterCount);
        WriteLogEntry((failure + reason).c_str(), 0, "", 0, kLogModeError, GetInstanceID(), 0);
        return nullptr;
    }
    void* iterator = nullptr;
    MonoType* parameterType = mono_signature_get_params(mono_method_signature(method->method), &iterator);
    ArgumentMatch match = MatchArgument(parameterType, argument);
    // A mismatch is not yet an error; the managed helper gets the method's name and the original
    // object and makes its own attempt.
    if (!match.matches)
        return InvokeByReflection(method, instance, argument, exception);
    if (!IsCurrentThreadAttachedToScripting())
    {
        LogThreadNotAttachedToScripting();
        return nullptr;
    }
    void* parameters[] = { match.argument };
    MonoObject* thrown = nullptr;
    ScriptingObject* result = mono_runtime_invoke(method->method, instance, parameters, &thrown);
    *exception = reinterpret_cast<ScriptingException*>(thrown);
    return thrown != nullptr ? nullptr : result;
}

// The instance is copied first because this object may be gone once the method returns; after the
// call, members are reached only when the liveness test has passed.
Coroutine* MonoBehaviour::InvokeMethodOrCoroutine(ScriptMethodHandle* method, ScriptingObject* argument)
{
    ScriptingObject* instance = GetInstance();
    const int instanceID = ScriptingObjectInstanceID(instance);
    ScriptingException* exception = nullptr;
    ScriptingObject* result = InvokeMethodWithArgument(method, argument, &exception);
    if (exception != nullptr)
    {
        ReportManagedException(reinterpret_cast<ScriptingObject*>(exception), instanceID, "");
        return nullptr;
    }
    // A method that destroyed its own behaviour starts nothing on it.
    if (result == nullptr || !IsScriptInstanceAlive(instance))
        return nullptr;
    return StartCoroutineIfEnumerator(*this, method, result);
}

// The result tells whether the invocation passed its check and was made, not whether the script
// succeeded: a method that throws is reported and still gives true.
bool MonoBehaviour::CallMessageMethod(ScriptMethodHandle* method)
{
    ScriptingObject* instance = GetInstance();
    const int instanceID = ScriptingObjectInstanceID(instance);
    ScriptingInvocation invocation(method);
    invocation.target = instance;
    invocation.logContext = this;
    invocation.logException = false;
    if (!invocation.Check())
        return false;
    ScriptingException* exception = nullptr;
    invocation.Invoke(&exception);
    if (exception != nullptr)
        ReportManagedException(reinterpret_cast<ScriptingObject*>(exception), instanceID, "");
    return true;
}

// True means a parameterless method of that name was found; the outcome of CallMessageMethod is
// not passed on. The lookup goes through the shared method cache by class, not through the map
// FindMethod uses.
bool MonoBehaviour::CallMethodNamedNoArgs(const char* name)
{
    ScriptingClass* klass = GetClass();
    if (klass == nullptr || GetInstance() == nullptr)
        return false;
    ScriptMethodHandle* method = GetScriptingManager().GetScriptingMethodCache().FindMethodInClass(klass, name, kLookupNoParameters);
    if (method == nullptr)
        return false;
    CallMessageMethod(method);
    return true;
}

ScriptingObject* MonoBehaviour::GetRequiredComponentTypes()
{
    ScriptMethodHandle* method = GetScriptingManager().GetCommonClasses().getRequiredComponents;
    ScriptingClass* klass = GetClass();
    if (method == nullptr || klass == nullptr)
        return nullptr;
    // The managed helper expects a System.Type, so the class is wrapped in its reflection object.
    void* arguments[] = { mono_type_get_object(mono_domain_get(), mono_class_get_type(klass)) };
    ScriptingException* exception = nullptr;
    return InvokeStaticMethodReported(method->method, arguments, &exception);
}

bool MonoBehaviour::CanHandleScriptMessage(int messageIndex) const
{
    // The method table holds the kScriptMessageCount fixed slots first and the component messages
    // after them, so message index 5 is at kScriptMessageCount + 5. ScriptMessageHandler must use
    // the same offset.
    return GetInstance() != nullptr && Method(kScriptMessageCount + messageIndex) != nullptr;
}

void MonoBehaviour::ScriptMessageHandler(int messageIndex, MessageData& data)
{
    ScriptMethodHandle* method = GetInstance() != nullptr ? Method(kScriptMessageCount + messageIndex) : nullptr;
    if (method == nullptr)
        return;
    // Being disabled does not stop messages in general; only those registered with the skip option
    // are held back.
    if (!GetEnabled() && (GetMessageRegistry().GetMessage(messageIndex).options & MessageOptionSkipDisabledScripts))
        return;
    // Stays null for a message without payload, which suits a parameterless method; one that
    // declares a parameter ends in the error log of InvokeMethodWithArgument.
    ScriptingObject* argument = nullptr;
    if (data.parameterType != kNoMessageParameter)
    {
        argument = BoxedMessageArgument(data);
        if (data.parameterType == kControllerColliderHitMessageParameter && argument != nullptr)
        {
            ScriptingClass* parameterClass = ScriptMethodFirstParameterClass(method, GetScriptingManager().GetScriptingTypeCache());
            ScriptingClass* argumentClass = mono_object_get_class(argument);
            // A wrong parameter type for a controller hit is logged and ends here, before the
            // reflection fallback could be tried. A null parameter class skips the test.
            if (parameterClass != nullptr && !mono_class_is_subclass_of(argumentClass, parameterClass, false))
            {
                WriteLogEntry(FormatString("%s couldn't be called because the expected parameter %s doesn't match %s.", ScriptMethodGetName(method),
                                           mono_class_get_name(parameterClass), mono_class_get_name(argumentClass)).c_str(),
                              0, "", 0, kLogModeError, GetInstanceID(), 0);
                return;
            }
        }
    }
    // The returned coroutine is not needed here, but a message method that returns an enumerator
    // is started as one all the same.
    InvokeMethodOrCoroutine(method, argument);
}

// False covers several cases: no instance or OnGUI method, a behaviour destroyed by its Start, an
// OnGUI that threw, and an event left unused.
bool MonoBehaviour::DoGUI(int first, int second)
{
    ScriptingObject* instance = GetInstance();
    if (instance == nullptr || Method(kGUISlot) == nullptr)
        return false;
    DelayedStart();
    if (!IsScriptInstanceAlive(instance))
        return false;
    const int instanceID = GetInstanceID();
    ScriptBehaviourHooks& hooks = GetScriptBehaviourHooks();
    const CommonScriptingClasses& common = GetScriptingManager().GetCommonClasses();
    // Opens a GUI scope that must be closed on both paths below, by EndOnGUI or by
    // EndOnGUIThroughException.
    hooks.BeginOnGUI(m_GUIState);
    if (common.beginGUI != nullptr)
    {
        // The managed method takes the values in the order second, id, first, each by address as
        // Mono requires for ints.
        int32_t beginArguments[] = { second, instanceID, first };
        void* arguments[] = { &beginArguments[0], &beginArguments[1], &beginArguments[2] };
        ScriptingException* ignored = nullptr;
        InvokeStaticMethodReported(common.beginGUI->method, arguments, &ignored);
    }
    ScriptingInvocationNoArgs invocation(Method(kGUISlot));
    invocation.target = instance;
    invocation.logException = false;
    ScriptingException* exception = nullptr;
    invocation.Invoke(&exception);
    // A throw skips the normal managed end call. The managed side is asked whether the exception
    // was part of its own control flow; only when it does not answer true, or the method is not
    // found, is the exception reported.
    if (exception != nullptr)
    {
        ScriptMethodHandle* endFromException = GetScriptingManager().GetScriptingMethodCache().FindMethod("TarnuEngine", "GUIUtility", "EndGUIFromException", kLookupStaticOnly);
        bool handled = false;
        if (endFromException != nullptr)
        {
            void* arguments[] = { exception };
            ScriptingException* ignored = nullptr;
            handled = ScriptingObjectIsTrueBoolean(InvokeStaticMethodReported(endFromException->method, arguments, &ignored));
        }
        hooks.EndOnGUIThroughException();
        if (!handled)
            ReportManagedException(reinterpret_cast<ScriptingObject*>(exception), instanceID, "");
        return false;
    }
    if (common.endGUI != nullptr)
    {
        int32_t layoutArgument = first;
        void* arguments[] = { &layoutArgument };
        ScriptingException* ignored = nullptr;
        InvokeStaticMethodReported(common.endGUI->method, arguments, &ignored);
    }
    hooks.EndOnGUI();
    return hooks.IsCurrentEventUsed();
}

void MonoBehaviour::RenderImageFilter(Object* source, Object* destination)
{
    ScriptingObject* instance = GetInstance();
    if (instance == nullptr)
        return;
    DelayedStart();
    ScriptMethodHandle* method = Method(kRenderImageFilterSlot);
    // Start may have destroyed the behaviour, in which case the filter is not run.
    if (!IsScriptInstanceAlive(instance) || method == nullptr)
        return;
    void* arguments[] = { GetOrCreateManagedObject(source), GetOrCreateManagedObject(destination) };
    MonoObject* thrown = nullptr;
    // Taken before the invoke, since the script can destroy this object and the report comes
    // afterwards.
    const int instanceID = GetInstanceID();
    mono_runtime_invoke(method->method, instance, arguments, &thrown);
    if (thrown != nullptr)
        ReportManagedException(thrown, instanceID, "");
}
