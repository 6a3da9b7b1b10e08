#pragma once
// MonoScriptCache: built once per script class when a MonoScript binds it, shared with a
// reference count by the script and every MonoBehaviour running it. It says what kind of script
// the class is and holds, by slot, the methods that answer the engine's 20 script messages
// followed by one slot per component message; a malformed method is reported once and its slot
// stays empty, so the engine never calls it.

#include <atomic>
#include <map>

#include "Runtime/Mono/ScriptPassModes.h"
#include "Runtime/Scripting/ScriptingTypes.h"
#include "Runtime/Utilities/EngineString.h"
#include "Runtime/Utilities/dynamic_array.h"

class Object;

// The script types, kept as plain ints in the records.
namespace MonoScriptType
{
enum Value
{
    MonoBehaviourDerived = 0,
    ScriptableObjectDerived = 1,
    NotInitialized = -1,
    NotDerived = -2,
    ClassNotFound = -3,
    ClassIsAbstract = -4,
    ClassIsUnusable = -6,
};
}

// The script message slots; component message i takes slot kScriptMessageCount + i.
enum ScriptMessageSlot
{
    kUpdateSlot = 0,
    kLateUpdateSlot = 1,
    kFixedUpdateSlot = 2,
    kAwakeSlot = 3,
    kStartSlot = 4,
    kMainSlot = 5,
    kRenderObjectSlot = 6,
    kEnableSlot = 7,
    kDisableSlot = 8,
    kDisableInternalSlot = 9,
    kCoroutineStartSlot = 10,
    kCoroutineMainSlot = 11,
    kRenderImageFilterSlot = 12,
    kDrawGizmosSlot = 13,
    kGUISlot = 14,
    kValidatePropertiesSlot = 15,
    kSerializeNetViewSlot = 16,
    kNetworkInstantiateSlot = 17,
    kDestroySlot = 18,
    kAudioFilterReadSlot = 19,
    kScriptMessageCount = 20,
};
static_assert(kUpdateSlot < 3 && kLateUpdateSlot < 3 && kFixedUpdateSlot < 3, "the pass slots index ScriptPassModes::modes");

// The slot names in slot order, one empty entry, then the namespaces "TarnuEngine" and
// "TarnuEditor".
extern const char* const kScriptMessageNames[kScriptMessageCount + 3];

struct MonoScriptCache
{
    typedef std::map<EngineString, ScriptMethodHandle*> MethodMap;

    std::atomic<int> refCount;
    ScriptingClass* klass;
    dynamic_array<ScriptMethodHandle*> methods;
    MethodMap methodMap;
    int scriptType;
    // Which per-frame passes leave an instance out, by its mode field (TarnuEngine.UpdatePassModesAttribute).
    ScriptPassModes passModes;

    static void Retain(MonoScriptCache* cache);
    // Frees the record at the last reference.
    static void Release(MonoScriptCache* cache);

    // Whether the method takes exactly `count` parameters, each accepting the expected class;
    // otherwise logs the script error and answers false.
    static bool CheckMethodParameters(ScriptMethodHandle* method, ScriptingClass* const* expected, int count, Object* script);
};

// A new record with one reference, owned by the caller. The editor-script flag is not used; the
// script only names the object in the messages logged.
MonoScriptCache* BuildMonoScriptCache(ScriptingClass* klass, bool isEditorScript, Object* script);

