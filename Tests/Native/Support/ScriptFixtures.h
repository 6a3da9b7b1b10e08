#pragma once
// The engine with the real runtime for native tests and benchmarks of a script fixture assembly:
// started once per process, the engine assembly and the fixtures loaded from a data folder's
// "Managed" sub-folder, and the calls the tests make into the fixture classes.

#include <string>
#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"

// Stages and loads the assemblies (EngineTestEnvironment) and remembers the fixtures' namespace.
// Log entries captured by a LogCapture still reach the console and the managed log callbacks.
// The fixtures' image, or null (logged) when the engine did not start.
MonoImage* StartScriptFixtures(const std::string& dataFolder, const std::string& engineAssembly, const std::string& fixtureAssembly,
                               const char* fixtureNamespace);

// A class of the fixtures' namespace.
ScriptingClass* FixtureClass(const char* name);
// The registered script asset of a fixture class (made on first use).
MonoScript* FixtureScript(const char* className);
// Runs the method; expects it to exist and not to throw.
MonoObject* InvokeChecked(MonoMethod* method, MonoObject* target, std::vector<void*>& arguments);
// A static method of a fixture class with this many parameters.
MonoObject* CallStatic(const char* className, const char* method, std::vector<void*> arguments = {});
// A method of the object's class or of one of its bases.
MonoObject* CallMethod(MonoObject* target, const char* method, std::vector<void*> arguments = {});
std::string ManagedText(MonoObject* string);
// A managed string of the text, in the current domain.
MonoString* ManagedString(const char* text);

// An active game object with a transform; deactivated when asked.
Tarnu::GameObject* NewGameObject(const char* name, bool active = true);
// The script component added the way scripts and the editor add it.
MonoBehaviour* AddScript(Tarnu::GameObject& gameObject, const char* className);
