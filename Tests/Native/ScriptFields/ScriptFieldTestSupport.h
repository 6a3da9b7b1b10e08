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
