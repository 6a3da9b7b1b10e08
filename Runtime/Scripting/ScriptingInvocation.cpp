#include "Runtime/Scripting/ScriptingInvocation.h"

#include <cstring>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingRuntime.h"
#include "Runtime/Scripting/KeptClassRecords.h"
#include "Runtime/Scripting/ScriptingExceptionReport.h"
#include "Runtime/Scripting/ScriptingLog.h"
#include "Runtime/Scripting/ScriptingMethodCache.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Scripting/ScriptingUtility.h"

namespace
{
typedef ScriptingObject* (*ReferenceEntry)(ScriptingObject* target, ScriptingException** exception);
typedef MonoBoolean (*BooleanEntry)(ScriptingObject* target, ScriptingException** exception);
typedef void (*VoidEntry)(ScriptingObject* target, ScriptingException** exception);

int ContextInstanceID(Object* context) { return context != nullptr ? context->GetInstanceID() : 0; }

// Reports the exception when asked; the result of a call that threw is null.
ScriptingObject* FinishCall(ScriptingObject* result, ScriptingException* exception, bool report, Object* context)
{
    if (exception == nullptr)
        return result;
    if (report)
        ReportManagedException(reinterpret_cast<ScriptingObject*>(exception), ContextInstanceID(context), "");
    return nullptr;
}
}

bool InvocationArgumentList::PushValue(int kind, uint64_t bits)
{
    if (m_Count >= kCapacity)
    {
        LogErrorString("Too many arguments for a script invocation (at most 10)");
        return false;
    }
    m_Values[m_Count] = bits;
    m_Arguments[m_Count] = &m_Values[m_Count];
    m_Kinds[m_Count] = kind;
    ++m_Count;
    return true;
}

bool InvocationArgumentList::PushReference(int kind, void* object)
{
    if (m_Count >= kCapacity)
    {
        LogErrorString("Too many arguments for a script invocation (at most 10)");
        return false;
    }
    m_Values[m_Count] = 0;
    m_Arguments[m_Count] = object;
    m_Kinds[m_Count] = kind;
    ++m_Count;
    return true;
}

bool InvocationArgumentList::PushBoolean(bool value) { return PushValue(kBoolean, value ? 1 : 0); }
bool InvocationArgumentList::PushInt(int32_t value) { return PushValue(kInt, static_cast<uint32_t>(value)); }

bool InvocationArgumentList::PushFloat(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return PushValue(kFloat, bits);
}

bool InvocationArgumentList::PushString(const char* utf8)
{
    if (m_Count >= kCapacity)
        return PushReference(kString, nullptr);
    return PushReference(kString, NewManagedStringUTF8(utf8));
}

bool InvocationArgumentList::PushObject(ScriptingObject* object) { return PushReference(kObject, object); }
bool InvocationArgumentList::PushManagedObject(ScriptingObject* object) { return PushReference(kManagedObject, object); }

void* ScriptMethodDirectEntry(ScriptMethodHandle* method)
{
    if (method->flags & ScriptMethodHandle::kDirectEntryDue)
    {
        method->flags &= uint8_t(~ScriptMethodHandle::kDirectEntryDue);
        method->directEntry = GetDirectCallThunk(method->method);
    }
    return method->directEntry;
}

ScriptingObject* InvokeScriptMethod(ScriptMethodHandle* method, ScriptingObject* target, InvocationArgumentList& arguments,
                                    ScriptingException** exception)
{
    if (ScriptMethodDirectEntry(method) != nullptr)
    {
        if (method->flags & ScriptMethodHandle::kReturnsVoid)
        {
            reinterpret_cast<VoidEntry>(method->directEntry)(target, exception);
            return nullptr;
        }
        if (method->flags & ScriptMethodHandle::kReturnsBoolean)
        {
            MonoBoolean value = reinterpret_cast<BooleanEntry>(method->directEntry)(target, exception);
            return *exception != nullptr ? nullptr : mono_value_box(mono_domain_get(), mono_get_boolean_class(), &value);
        }
        return reinterpret_cast<ReferenceEntry>(method->directEntry)(target, exception);
    }
    MonoObject* thrown = nullptr;
    ScriptingObject* result = mono_runtime_invoke(method->method, target, arguments.GetArguments(), &thrown);
    *exception = reinterpret_cast<ScriptingException*>(thrown);
    return result;
}

ScriptingObject* ScriptingInvocationNoArgs::InvokeWithArguments(InvocationArgumentList& arguments, ScriptingException** exception)
{
    *exception = nullptr;
    ScriptingObject* result = InvokeScriptMethod(method, target, arguments, exception);
    return FinishCall(result, *exception, logException, logContext);
}

ScriptingObject* ScriptingInvocationNoArgs::Invoke(ScriptingException** exception)
{
    // Never written: shared by every call without arguments rather than cleared for each.
    static InvocationArgumentList none;
    return InvokeWithArguments(none, exception);
}

bool ScriptingInvocationNoArgs::Check()
{
    if (method == nullptr)
    {
        ScriptingLog(kLogModeError, 0, "Failed to call function because it was null");
        return false;
    }
    if (method->IsInstance() && target == nullptr)
    {
        ScriptingLog(kLogModeError, ContextInstanceID(logContext), "Failed to call instance function %s because the no object was provided",
                     ScriptMethodGetName(method));
        return false;
    }
    if (!method->IsInstance() && target != nullptr)
    {
        ScriptingLog(kLogModeError, ContextInstanceID(logContext), "Failed to call static function %s because an object was provided",
                     ScriptMethodGetName(method));
        return false;
    }
    return true;
}

ScriptingObject* ScriptingInvocationNoArgs::Run()
{
    ScriptingException* exception = nullptr;
    return Invoke(&exception);
}

ScriptingInvocation ScriptingInvocation::ConstructForNamedMethod(const char* nameSpace, const char* className, const char* methodName)
{
    ScriptingManager* manager = GetScriptingManagerPtr();
    ScriptMethodHandle* method = manager != nullptr ? manager->GetScriptingMethodCache().FindMethod(nameSpace, className, methodName, kLookupAnyMethod) : nullptr;
    return ScriptingInvocation(method);
}

ScriptingInvocation ScriptingInvocation::ConstructForClassMethod(ScriptingClass* klass, const char* methodName)
{
    ScriptingManager* manager = GetScriptingManagerPtr();
    ScriptMethodHandle* method = manager != nullptr ? manager->GetScriptingMethodCache().FindMethodInClass(klass, methodName, kLookupAnyMethod) : nullptr;
    return ScriptingInvocation(method);
}

ScriptingObject* ScriptingInvocation::Invoke(ScriptingException** exception) { return InvokeWithArguments(m_Arguments, exception); }

bool ScriptingInvocation::Check()
{
    if (!ScriptingInvocationNoArgs::Check())
        return false;
    MonoMethodSignature* signature = mono_method_signature(method->method);
    if (static_cast<int>(mono_signature_get_param_count(signature)) != m_Arguments.GetCount())
        return false;
    void* iterator = nullptr;
    for (int i = 0; i < m_Arguments.GetCount(); ++i)
    {
        MonoType* parameter = mono_signature_get_params(signature, &iterator);
        if (m_Arguments.GetKind(i) != InvocationArgumentList::kObject)
            continue;
        // A null object fits any reference parameter, as it would in managed code.
        ScriptingObject* argument = static_cast<ScriptingObject*>(m_Arguments.GetArgument(i));
        if (argument == nullptr)
        {
            if (!mono_type_is_reference(parameter))
                return false;
            continue;
        }
        if (!mono_class_is_subclass_of(mono_object_get_class(argument), mono_class_from_mono_type(parameter), false))
            return false;
    }
    return true;
}

ScriptingObject* ScriptingInvocation::CheckAndRun()
{
    return Check() ? Run() : nullptr;
}

bool ScriptingInvocationNoArgs::RunReturningBool(ScriptingException** exception)
{
    *exception = nullptr;
    if ((method->flags & ScriptMethodHandle::kReturnsBoolean) && ScriptMethodDirectEntry(method) != nullptr)
    {
        MonoBoolean value = reinterpret_cast<BooleanEntry>(method->directEntry)(target, exception);
        FinishCall(nullptr, *exception, logException, logContext);
        return *exception == nullptr && value != 0;
    }
    ScriptingObject* result = Invoke(exception);
    return *exception == nullptr && ScriptingObjectIsTrueBoolean(result);
}

void ScriptingInvocation::AdjustArgumentCountToMethod()
{
    int parameters = ScriptMethodParameterCount(method);
    if (parameters < m_Arguments.GetCount())
        m_Arguments.SetCount(parameters);
}

ScriptingObject* InvokeStaticMethodReported(ScriptingMethod* method, void** arguments, ScriptingException** exception)
{
    if (!IsCurrentThreadAttachedToScripting())
    {
        LogThreadNotAttachedToScripting();
        return nullptr;
    }
    MonoObject* thrown = nullptr;
    ScriptingObject* result = mono_runtime_invoke(method, nullptr, arguments, &thrown);
    *exception = reinterpret_cast<ScriptingException*>(thrown);
    return FinishCall(result, *exception, true, nullptr);
}

ScriptingObject* CallStaticMethodByName(ScriptingClass* klass, const char* methodName, void** arguments)
{
    ScriptingMethod* method = mono_class_get_method_from_name(klass, methodName, -1);
    if (method == nullptr)
    {
        ScriptingLog(kLogModeError, 0, "Couldn't call method %s in class %s because it wasn't found.", methodName, mono_class_get_name(klass));
        return nullptr;
    }
    ScriptingException* exception = nullptr;
    return InvokeStaticMethodReported(method, arguments, &exception);
}

ScriptingObject* CallEngineStaticMethod(const char* className, const char* methodName, void** arguments)
{
    ScriptingMethod* method = FindMethodInEngineNamespaces(className, methodName);
    if (method == nullptr)
    {
        ScriptingLog(kLogModeError, 0, "Couldn't call method %s because the class %s couldn't be found.", methodName, className);
        return nullptr;
    }
    ScriptingException* exception = nullptr;
    return InvokeStaticMethodReported(method, arguments, &exception);
}

namespace
{
DefaultConstructor FindDefaultConstructor(ScriptingClass* klass)
{
    DefaultConstructor found;
    // The runtime has one domain, so the vtable stays valid while the class lives.
    found.vtable = mono_class_vtable(mono_domain_get(), klass);
    void* iterator = nullptr;
    while (ScriptingMethod* method = mono_class_get_methods(klass, &iterator))
    {
        if (std::strcmp(mono_method_get_name(method), ".ctor") == 0 && mono_signature_get_param_count(mono_method_signature(method)) == 0)
        {
            found.method = method;
            found.entry = GetDirectCallThunk(method);
            break;
        }
    }
    return found;
}

}

// Found once per class: a class's methods do not change while the runtime lives.
const DefaultConstructor& GetDefaultConstructor(ScriptingClass* klass)
{
    static KeptClassRecords<DefaultConstructor> constructors;
    return constructors.Get(klass, [klass] { return FindDefaultConstructor(klass); });
}

void InvokeDefaultConstructor(ScriptingObject* object, ScriptingException** exception)
{
    InvokeDefaultConstructorOfClass(object, mono_object_get_class(object), exception);
}

namespace
{
void RunDefaultConstructor(const DefaultConstructor& constructor, ScriptingObject* object, ScriptingException** exception)
{
    if (constructor.entry != nullptr)
    {
        reinterpret_cast<VoidEntry>(constructor.entry)(object, exception);
        return;
    }
    MonoObject* thrown = nullptr;
    mono_runtime_invoke(constructor.method, object, nullptr, &thrown);
    *exception = reinterpret_cast<ScriptingException*>(thrown);
}
}

void InvokeDefaultConstructorOfClass(ScriptingObject* object, ScriptingClass* klass, ScriptingException** exception)
{
    *exception = nullptr;
    const DefaultConstructor& constructor = GetDefaultConstructor(klass);
    if (constructor.method == nullptr)
        return;
    if (!IsCurrentThreadAttachedToScripting())
    {
        LogThreadNotAttachedToScripting();
        return;
    }
    RunDefaultConstructor(constructor, object, exception);
}

ScriptingObject* NewObjectWithDefaultConstructor(ScriptingClass* klass, const DefaultConstructor& constructor, ScriptingException** exception)
{
    *exception = nullptr;
    ScriptingObject* object = constructor.vtable != nullptr ? mono_object_new_specific(constructor.vtable) : ScriptingObjectNew(klass);
    if (object != nullptr && constructor.method != nullptr)
        RunDefaultConstructor(constructor, object, exception);
    return object;
}

void InvokeDefaultConstructorAndReport(ScriptingObject* object)
{
    if (object == nullptr)
        return;
    ScriptingException* exception = nullptr;
    InvokeDefaultConstructor(object, &exception);
    if (exception != nullptr)
        ReportManagedException(reinterpret_cast<ScriptingObject*>(exception), 0, "");
}
