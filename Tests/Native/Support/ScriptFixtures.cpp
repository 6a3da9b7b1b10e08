/*
 * Starts the engine with one fixture assembly and lets tests reach its classes by name.
 * StartScriptFixtures must run first, since the class lookups read the image and namespace it
 * stores. Calls into managed code find a method by name and argument count, then pass through
 * InvokeChecked, which turns a missing method or a managed exception into a test failure.
 */
#include "Tests/Native/Support/ScriptFixtures.h"

#include <gtest/gtest.h>

#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Mono/MonoScript.h"
#include "Tests/Native/EngineHost/EngineTestEnvironment.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
MonoImage* gFixtureImage = nullptr;
const char* gFixtureNamespace = "";
}

MonoImage* StartScriptFixtures(const std::string& dataFolder, const std::string& engineAssembly, const std::string& fixtureAssembly,
                               const char* fixtureNamespace)
{
    gFixtureNamespace = fixtureNamespace;
    gFixtureImage = StartEngineWithScriptFixtures(dataFolder, engineAssembly, fixtureAssembly);
    SetLogCapturePassesEntriesOn(true);
    return gFixtureImage;
}

ScriptingClass* FixtureClass(const char* name) { return mono_class_from_name(gFixtureImage, gFixtureNamespace, name); }

MonoScript* FixtureScript(const char* className)
{
    ScriptingClass* klass = FixtureClass(className);
    EXPECT_NE(klass, nullptr) << className;
    if (Object* existing = GetScriptingManager().FindScriptForClass(klass))
        return static_cast<MonoScript*>(existing);
    return CreateMonoScriptForClass(klass);
}

MonoObject* InvokeChecked(MonoMethod* method, MonoObject* target, std::vector<void*>& arguments)
{
    // The expectation only records the failure and execution continues, so the null check must
    // still return before the invoke.
    EXPECT_NE(method, nullptr);
    if (method == nullptr)
        return nullptr;
    MonoObject* exception = nullptr;
    MonoObject* result = mono_runtime_invoke(method, target, arguments.empty() ? nullptr : arguments.data(), &exception);
    if (exception != nullptr)
    {
        // ToString can throw as well; its exception goes into a separate variable and is dropped,
        // and a null text is reported as empty after the class name.
        MonoObject* ignored = nullptr;
        MonoString* text = mono_object_to_string(exception, &ignored);
        ADD_FAILURE() << mono_class_get_name(mono_object_get_class(exception)) << ": " << (text != nullptr ? ManagedText(reinterpret_cast<MonoObject*>(text)) : "");
    }
    return result;
}

// The argument count takes part in the lookup: two entries look for a two-parameter method. By
// Mono's convention an entry points to the value for a value type and is the object itself for a
// reference type.
MonoObject* CallStatic(const char* className, const char* method, std::vector<void*> arguments)
{
    MonoMethod* found = mono_class_get_method_from_name(FixtureClass(className), method, static_cast<int>(arguments.size()));
    EXPECT_NE(found, nullptr) << className << "::" << method;
    return InvokeChecked(found, nullptr, arguments);
}

MonoObject* CallMethod(MonoObject* target, const char* method, std::vector<void*> arguments)
{
    // The search climbs from the object's own class and stops at the first match, so an override
    // is found before the base method.
    MonoMethod* found = nullptr;
    for (MonoClass* klass = mono_object_get_class(target); klass != nullptr && found == nullptr; klass = mono_class_get_parent(klass))
        found = mono_class_get_method_from_name(klass, method, static_cast<int>(arguments.size()));
    return InvokeChecked(found, target, arguments);
}

std::string ManagedText(MonoObject* string) { return ScriptingStringToEngineString(reinterpret_cast<MonoString*>(string)).c_str(); }

MonoString* ManagedString(const char* text) { return mono_string_new(mono_domain_get(), text); }

Tarnu::GameObject* NewGameObject(const char* name, bool active)
{
    Tarnu::GameObject* gameObject = CreateGameObject(name, "Transform", nullptr);
    if (!active)
        gameObject->DeactivateSelf(0);
    return gameObject;
}

MonoBehaviour* AddScript(Tarnu::GameObject& gameObject, const char* className)
{
    EngineString error;
    Tarnu::Component* component = AddComponentInternal(gameObject, ClassID_MonoBehaviour, FixtureScript(className), &error);
    EXPECT_TRUE(error.empty()) << error.c_str();
    return static_cast<MonoBehaviour*>(component);
}
