#include "Runtime/Scripting/ScriptingExceptions.h"

#include <cstdio>

#include <mono/metadata/exception.h>

#include "Runtime/Mono/MonoManager.h"

namespace
{
ScriptingExceptionRaised RaiseInImageV(MonoImage* image, const char* nameSpace, const char* className, const char* format, va_list args)
{
    char message[kScriptingExceptionMessageBufferSize];
    vsnprintf(message, sizeof(message), format, args);
    return RaisePendingException(mono_exception_from_name_msg(image, nameSpace, className, message));
}

MonoImage* EngineImageWithTarnuException()
{
    MonoManager* manager = GetMonoManagerPtr();
    MonoImage* image = manager != nullptr ? manager->GetEngineImage() : nullptr;
    MonoClass* klass = image != nullptr ? mono_class_from_name(image, "TarnuEngine", "TarnuException") : nullptr;
    // The runtime builds the exception through its parameterless constructor and aborts without one.
    if (klass == nullptr || mono_class_get_method_from_name(klass, ".ctor", 0) == nullptr)
        return nullptr;
    return image;
}
}

// Raised as pending, never with mono_raise_exception: that unwinds past the C++ frames of the
// internal call without running their destructors.
ScriptingExceptionRaised RaisePendingException(ScriptingException* exception)
{
    mono_runtime_set_pending_exception(exception, false);
    return ScriptingExceptionRaised();
}

ScriptingExceptionRaised RaiseManagedExceptionV(const char* nameSpace, const char* className, const char* format, va_list args)
{
    return RaiseInImageV(mono_get_corlib(), nameSpace, className, format, args);
}

ScriptingExceptionRaised RaiseManagedException(const char* nameSpace, const char* className, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    RaiseManagedExceptionV(nameSpace, className, format, args);
    va_end(args);
    return ScriptingExceptionRaised();
}

ScriptingExceptionRaised RaiseSystemException(const char* className, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    RaiseManagedExceptionV("System", className, format, args);
    va_end(args);
    return ScriptingExceptionRaised();
}

ScriptingExceptionRaised RaiseIndexOutOfRangeException(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    RaiseManagedExceptionV("System", "IndexOutOfRangeException", format, args);
    va_end(args);
    return ScriptingExceptionRaised();
}

ScriptingExceptionRaised RaiseNullReferenceException(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    RaiseManagedExceptionV("System", "NullReferenceException", format, args);
    va_end(args);
    return ScriptingExceptionRaised();
}

ScriptingExceptionRaised RaiseSecurityException(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    RaiseManagedExceptionV("System.Security", "SecurityException", format, args);
    va_end(args);
    return ScriptingExceptionRaised();
}

ScriptingExceptionRaised RaiseNullReferenceExceptionNoMessage()
{
    return RaisePendingException(mono_exception_from_name_msg(mono_get_corlib(), "System", "NullReferenceException", ""));
}

ScriptingExceptionRaised RaiseTarnuException(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    if (MonoImage* image = EngineImageWithTarnuException())
        RaiseInImageV(image, "TarnuEngine", "TarnuException", format, args);
    else
        RaiseManagedExceptionV("System", "InvalidOperationException", format, args);
    va_end(args);
    return ScriptingExceptionRaised();
}
