#pragma once
// Raising managed exceptions from internal calls. A raiser formats its message (printf rules, cut
// to 5,119 bytes), creates the exception and makes it the thread's pending exception, which the
// runtime throws when the internal call returns. It never unwinds through native frames, so the
// binding must return at once; the token a raiser gives back converts to that return value:
//
//     Transform* self = ScriptingObjectToObject<Transform>(managedThis);
//     if (self == nullptr)
//         return RaiseNullReferenceExceptionNoMessage();
//
// In a binding returning void: `{ RaiseTarnuException(...); return; }`.

#include <cstdarg>

#include "Runtime/Scripting/ScriptingTypes.h"

// The zero value of whatever the binding returns.
struct [[nodiscard]] ScriptingExceptionRaised
{
    template<class T> operator T() const { return T(); }
};

// Exceptions are made in this many bytes, the terminating zero included.
constexpr int kScriptingExceptionMessageBufferSize = 5120;

ScriptingExceptionRaised RaiseManagedException(const char* nameSpace, const char* className, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
ScriptingExceptionRaised RaiseManagedExceptionV(const char* nameSpace, const char* className, const char* format, va_list args);
ScriptingExceptionRaised RaiseSystemException(const char* className, const char* format, ...) __attribute__((format(printf, 2, 3)));
ScriptingExceptionRaised RaiseIndexOutOfRangeException(const char* format, ...) __attribute__((format(printf, 1, 2)));
ScriptingExceptionRaised RaiseNullReferenceException(const char* format, ...) __attribute__((format(printf, 1, 2)));
ScriptingExceptionRaised RaiseSecurityException(const char* format, ...) __attribute__((format(printf, 1, 2)));
ScriptingExceptionRaised RaiseNullReferenceExceptionNoMessage();
// TarnuEngine.TarnuException of the engine assembly (it needs a parameterless constructor); without
// a loaded engine assembly or such a class, System.InvalidOperationException with the same message.
ScriptingExceptionRaised RaiseTarnuException(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Makes an already created exception the pending one.
ScriptingExceptionRaised RaisePendingException(ScriptingException* exception);
