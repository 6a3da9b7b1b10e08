#pragma once
// Shared fixtures of the script-field and liveness tests: the engine with the real runtime, the
// engine assembly and the fixture classes (FixtureScripts.cs, namespace ScriptFieldFixtures)
// started once per process (Tests/Native/Support/ScriptFixtures.h); instances made without
// constructors; the four transfers run over memory.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Scripting/ScriptingTypes.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Utilities/dynamic_array.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/ScriptFixtures.h"

class GenerateIDFunctor;

// Under the thread sanitizer the collector's stop-the-world can wait forever: the sanitizer holds
// back the suspend signal of a thread blocked on the collector's allocation lock (the runtime's
// finalizer thread), so the collecting thread never gets that thread's acknowledgement. It is the
// collector's signals under the sanitizer, not a wait of the engine's: tests that allocate enough
// to start collections skip themselves in that configuration only.
#if defined(__SANITIZE_THREAD__)
#define TARNU_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TARNU_THREAD_SANITIZER 1
#endif
#endif
#if TARNU_THREAD_SANITIZER
#define SKIP_WHERE_THE_COLLECTOR_STALLS() \
    GTEST_SKIP() << "the collector's stop-the-world can wait forever for a thread the thread sanitizer holds its signal from"
#else
#define SKIP_WHERE_THE_COLLECTOR_STALLS() static_cast<void>(0)
#endif

// A new object of the class; no constructor runs (field initializers neither).
ScriptingObject* NewInstance(const char* className);
// An instance method or static method (target null); asserts that it did not throw.
MonoObject* Call(MonoObject* target, ScriptingClass* klass, const char* method, std::vector<void*> arguments = {});
// A field's value: a reference, or a copy of a value of type T.
MonoObject* FieldObject(MonoObject* object, const char* field);
template<class T> T FieldValue(MonoObject* object, const char* field);
int32_t FieldInt(MonoObject* object, const char* field);

// The script fields of the object through each transfer.
dynamic_array<uint8_t> WriteFields(MonoObject* object);
// Reads data into the object; returns the stream position reached.
size_t ReadFields(MonoObject* object, dynamic_array<uint8_t>& data);
void BuildFieldTree(ScriptingClass* klass, MonoObject* object, TypeTree& tree);
void RemapFields(MonoObject* object, GenerateIDFunctor& functor, bool writeBack);
