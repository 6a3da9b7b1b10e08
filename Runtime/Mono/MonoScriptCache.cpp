/*
 * Builds the table that tells the engine which methods of a script class to call for which
 * message. The class is first sorted into a script type; only behaviours and scriptable objects go
 * on to have their methods collected by name. Each known message name is then looked up in that
 * map, and the method found is stored only if its signature passes the rules of that message; a
 * refused one leaves its entry null, mostly with a logged error. Behaviours finally get their pass
 * modes. The result is shared by reference count, and the last Release destroys it.
 */
#include "Runtime/Mono/MonoScriptCache.h"

#include <mono/metadata/attrdefs.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Scripting/ManagedClassID.h"
#include "Runtime/Scripting/ScriptingLog.h"
#include "Runtime/Scripting/ScriptingMethodCache.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Runtime/Utilities/FormatString.h"

// Indexed by slot, so the order must match the slot constants. Start and Main stand here twice
// because each has a plain slot and a coroutine slot, both filled from the same method name.
const char* const kScriptMessageNames[kScriptMessageCount + 3] = {
    "Update", "LateUpdate", "FixedUpdate", "Awake", "Start", "Main", "OnRenderObject", "OnEnable", "OnDisable",
    "OnDisableINTERNAL", "Start", "Main", "OnRenderImage", "OnDrawGizmos", "OnGUI", "OnValidate",
    "OnSerializeNetworkView", "OnNetworkInstantiate", "OnDestroy", "OnAudioFilterRead",
    "", "TarnuEngine", "TarnuEditor",
};

namespace
{
constexpr int kScriptSignatureErrorMode = kLogModeScriptCacheError | kLogModeLog;  // 0x804

// Ties the entry to the script's instance id and the manager's; either is 0 when the object is
// missing.
void LogScriptError(const std::string& message, Object* script)
{
    MonoManager* manager = GetMonoManagerPtr();
    WriteLogEntry(message.c_str(), 0, "", 0, kScriptSignatureErrorMode, script != nullptr ? script->GetInstanceID() : 0,
                  manager != nullptr ? manager->GetInstanceID() : 0);
}

std::vector<MonoType*> ParameterTypes(ScriptMethodHandle* method)
{
    std::vector<MonoType*> types;
    // Mono keeps its position in the iterator: it must start as null, and a null type marks the
    // end of the list.
    void* iterator = nullptr;
    while (MonoType* type = mono_signature_get_params(mono_method_signature(method->method), &iterator))
        types.push_back(type);
    return types;
}

// Classes the runtime cannot use as scripts: interfaces, generic type definitions, value types
// and classes whose vtable cannot be made.
bool IsUnusableClass(ScriptingClass* klass)
{
    if (mono_class_get_flags(klass) & MONO_TYPE_ATTR_INTERFACE)
        return true;
    if (mono_class_is_valuetype(klass))
        return true;
    // Metadata names of generic types carry a backtick and the parameter count, as in "List`1",
    // and that mark is what is looked for here.
    if (mono_type_get_type(mono_class_get_type(klass)) == MONO_TYPE_CLASS && std::strchr(mono_class_get_name(klass), '`') != nullptr)
        return true;
    // Asked last, since this call may have to create the vtable in the current domain.
    return mono_class_vtable(mono_domain_get(), klass) == nullptr;
}

// Whether the class itself (not a base) declares an Update, LateUpdate or FixedUpdate message.
bool DeclaresPassMessage(ScriptingClass* klass)
{
    // The 0 asks for a method without parameters, so an Update(int) does not count as a pass
    // message.
    for (const char* name : { "Update", "LateUpdate", "FixedUpdate" })
        if (mono_class_get_method_from_name(klass, name, 0) != nullptr)
            return true;
    return false;
}

// The pass modes attribute on the class or on its nearest base class that has one; null when none
// does, or when a class below that base declares pass messages of its own: the base's modes say
// nothing of when those do their work.
MonoObject* FindPassModesAttribute(ScriptingClass* klass, ScriptingClass* attributeClass)
{
    // The attribute is tested before the messages at each level. If a base has the attribute and
    // the derived class declares Update without one, the walk ends at the derived class with null.
    // If the derived class carries its own attribute, that one wins whatever it declares.
    for (ScriptingClass* current = klass; current != nullptr; current = mono_class_get_parent(current))
    {
        MonoCustomAttrInfo* attributes = mono_custom_attrs_from_class(current);
        MonoObject* attribute = nullptr;
        if (attributes != nullptr)
        {
            if (mono_custom_attrs_has_attr(attributes, attributeClass))
                attribute = mono_custom_attrs_get_attr(attributes, attributeClass);
            mono_custom_attrs_free(attributes);
        }
        if (attribute != nullptr)
            return attribute;
        if (DeclaresPassMessage(current))
            return nullptr;
    }
    return nullptr;
}

// The value is zero or null when the attribute has no such field. Mono copies the raw field into
// the variable, so T must have the size and kind of the managed field.
template<class T>
T AttributeField(MonoObject* attribute, const char* name)
{
    T value{};
    if (MonoClassField* field = mono_class_get_field_from_name(mono_object_get_class(attribute), name))
        mono_field_get_value(attribute, field, &value);
    return value;
}

// The named Int32 instance field of the class or of a base class; null when there is none.
MonoClassField* FindIntInstanceField(ScriptingClass* klass, const char* name)
{
    for (ScriptingClass* current = klass; current != nullptr; current = mono_class_get_parent(current))
    {
        // The nearest field of that name decides. A float field in a derived class hides an int
        // field of the same name in its base, and the result is null.
        if (MonoClassField* field = mono_class_get_field_from_name(current, name))
        {
            const bool isInstanceInt = !(mono_field_get_flags(field) & MONO_FIELD_ATTR_STATIC) && mono_type_get_type(mono_field_get_type(field)) == MONO_TYPE_I4;
            return isInstanceInt ? field : nullptr;
        }
    }
    return nullptr;
}

// The class's pass modes (UpdatePassModesAttribute, on it or on a base class whose pass messages it
// keeps). A field that is
// not an Int32 instance field is reported and the attribute ignored: every pass calls the script.
ScriptPassModes FindPassModes(ScriptingClass* klass, ScriptingClass* engineClass, Object* script)
{
    ScriptPassModes passModes;
    ScriptingClass* attributeClass = mono_class_from_name(mono_class_get_image(engineClass), "TarnuEngine", "UpdatePassModesAttribute");
    MonoObject* attribute = attributeClass != nullptr ? FindPassModesAttribute(klass, attributeClass) : nullptr;
    if (attribute == nullptr)
        return passModes;
    const EngineString fieldName = ScriptingStringToEngineString(AttributeField<MonoString*>(attribute, "field"));
    // The search starts at the script's own class, even when the attribute was found on a base.
    MonoClassField* field = FindIntInstanceField(klass, fieldName.c_str());
    if (field == nullptr)
    {
        LogScriptError(std::string("Script error (") + mono_class_get_name(klass) + "): the pass mode field '" + fieldName.c_str() +
                           "' is not an int instance field.\nEvery pass will call the script.",
                       script);
        return passModes;
    }
    // Mono counts the offset from the start of the object, header included, so it applies to the
    // object's address itself.
    passModes.fieldOffset = static_cast<int>(mono_field_get_offset(field));
    passModes.modes[kUpdateSlot] = AttributeField<int32_t>(attribute, "updateMode");
    passModes.modes[kLateUpdateSlot] = AttributeField<int32_t>(attribute, "lateUpdateMode");
    passModes.modes[kFixedUpdateSlot] = AttributeField<int32_t>(attribute, "fixedUpdateMode");
    return passModes;
}

// Only the exact class counts: a method declared to return a type derived from it is treated as a
// plain method. A missing enumerator class makes the answer false.
bool ReturnsEnumerator(ScriptMethodHandle* method, ScriptingClass* enumeratorClass)
{
    ScriptingClass* returnClass = ScriptMethodReturnClass(method);
    return returnClass != nullptr && returnClass == enumeratorClass;
}

// Slots without parameters: the coroutine rule of each slot.
ScriptMethodHandle* AcceptParameterlessSlot(int slot, ScriptMethodHandle* method, const CommonScriptingClasses& common, Object* script)
{
    const char* name = kScriptMessageNames[slot];
    if (ScriptMethodParameterCount(method) != 0)
    {
        LogScriptError(std::string("Script error: ") + name + "() can not take parameters.", script);
        return nullptr;
    }
    // A plain method is accepted in every parameterless slot, so a void Start fills both Start
    // slots.
    if (!ReturnsEnumerator(method, common.iEnumerator))
        return method;
    // A coroutine Start is refused here without an error, because the same method is accepted when
    // its coroutine slot is checked.
    if (slot == kStartSlot || slot == kMainSlot)
        return nullptr;
    if (slot == kCoroutineStartSlot || slot == kCoroutineMainSlot)
        return method;
    LogScriptError(std::string("Script error: ") + name + "() can not be a coroutine.", script);
    return nullptr;
}

// Slots with parameters are checked against a fixed list of classes; the rest go by the
// parameterless rule. Null means the message will not reach the script.
ScriptMethodHandle* AcceptMessageSlot(int slot, ScriptMethodHandle* method, const CommonScriptingClasses& common, Object* script)
{
    switch (slot)
    {
        case kRenderImageFilterSlot:
        {
            ScriptingClass* expected[] = { common.renderTexture, common.renderTexture };
            return MonoScriptCache::CheckMethodParameters(method, expected, 2, script) ? method : nullptr;
        }
        case kSerializeNetViewSlot:
        {
            ScriptingClass* expected[] = { common.bitStream, common.networkMessageInfo };
            // One parameter, the stream alone, is allowed as well as two. Methods with 0 or 3
            // parameters are checked against 2, so the error asks for exactly 2.
            const int count = ScriptMethodParameterCount(method) == 1 ? 1 : 2;
            return MonoScriptCache::CheckMethodParameters(method, expected, count, script) ? method : nullptr;
        }
        case kNetworkInstantiateSlot:
        {
            ScriptingClass* expected[] = { common.networkMessageInfo };
            return MonoScriptCache::CheckMethodParameters(method, expected, 1, script) ? method : nullptr;
        }
        case kAudioFilterReadSlot:
        {
            ScriptingClass* expected[] = { common.floatSingleArray, common.int32 };
            return MonoScriptCache::CheckMethodParameters(method, expected, 2, script) ? method : nullptr;
        }
        default:
            return AcceptParameterlessSlot(slot, method, common, script);
    }
}

bool IsEngineClassDerivedFrom(ScriptingClass* klass, int classID)
{
    // A managed class without an engine class id gives -1 and is never a match.
    const int own = ClassIDForManagedClassByName(klass);
    return own != -1 && ClassRegistry::IsDerivedFrom(own, classID);
}

// The one-parameter rules of a component message, in their order.
bool AcceptsMessageParameter(const MessageRecord& message, MonoType* type, const CommonScriptingClasses& common)
{
    ScriptingClass* parameterClass = mono_class_from_mono_type(type);
    const int typeID = message.parameterType;
    // The named class is tried before the numeric type and whatever that type is, so it also
    // serves messages whose type is -1. The lookup is quiet: a name the engine assembly lacks
    // simply falls through to the next rules.
    if (message.scriptParameterName != nullptr && message.scriptParameterName[0] != '\0')
    {
        ScriptingClass* named = MonoManagerInstance().GetEngineClass(message.scriptParameterName, true);
        if (named != nullptr && parameterClass == named)
            return true;
    }
    // A script may declare the parameter as System.Object and receive it untyped, unless the
    // message's type is -1.
    if (typeID != -1 && parameterClass == common.systemObject)
        return true;
    if (typeID == kCollisionMessageParameter && parameterClass == common.collision && common.collision != nullptr)
        return true;
    // Values from 1 up to kIntMessageParameter, exclusive, are engine class ids. The declared
    // class must be that class or one derived from it.
    if (typeID != -1 && typeID > 0 && typeID < kIntMessageParameter && IsEngineClassDerivedFrom(parameterClass, typeID))
        return true;
    if (typeID == kControllerColliderHitMessageParameter)
        return true;
    // Primitives are compared by element type. An enum has the element type of a value type, so it
    // does not pass as an int.
    const int elementType = mono_type_get_type(type);
    if (typeID == kBoolMessageParameter && elementType == MONO_TYPE_BOOLEAN)
        return true;
    if (typeID == kFloatMessageParameter && elementType == MONO_TYPE_R4)
        return true;
    return typeID == kIntMessageParameter && elementType == MONO_TYPE_I4;
}

std::string ExpectedParameterName(const MessageRecord& message)
{
    if (message.parameterType == kCollisionMessageParameter)
        return "Collision";
    if (message.parameterType == -1)
        return message.scriptParameterName != nullptr ? message.scriptParameterName : "";
    // These markers are not class ids, so they must not reach the class registry's name lookup.
    if (message.parameterType >= kIntMessageParameter && message.parameterType <= kFloatMessageParameter)
        return "";
    return ClassRegistry::ClassIDToName(message.parameterType);
}

ScriptMethodHandle* AcceptComponentMessage(const MessageRecord& message, ScriptMethodHandle* method, const CommonScriptingClasses& common, Object* script)
{
    const std::string prefix = std::string("Script error: ") + message.name + "\n";
    const char* suffix = "The message will be ignored.";
    std::vector<MonoType*> parameters = ParameterTypes(method);
    if (parameters.size() >= 2)
    {
        LogScriptError(prefix + "The message must have 0 or 1 parameters.\n" + suffix, script);
        return nullptr;
    }
    // A method may leave the parameter out even when the message carries one.
    if (parameters.empty())
        return method;
    if (message.parameterType == kNoMessageParameter)
    {
        LogScriptError(prefix + "The message may not have any parameters.\n" + suffix, script);
        return nullptr;
    }
    if (AcceptsMessageParameter(message, parameters[0], common))
        return method;
    LogScriptError(prefix + "This message parameter has to be of type: " + ExpectedParameterName(message) + "\n" + suffix, script);
    return nullptr;
}

// Has to run before the slots are filled, since FindInMap reads only this map. It holds the
// collected methods under their names, not just those that answer a message.
void FillMethodMap(MonoScriptCache& cache, ScriptingMethodCache& methodCache)
{
    cache.methodMap.clear();
    std::vector<ScriptMethodHandle*> methods;
    methodCache.CollectMethods(cache.klass, methods, kLookupInstanceOnly);
    for (ScriptMethodHandle* method : methods)
    {
        if (method != nullptr)
            cache.methodMap.emplace(EngineString(ScriptMethodGetName(method)), method);
    }
}

ScriptMethodHandle* FindInMap(const MonoScriptCache& cache, const char* name)
{
    auto found = cache.methodMap.find(EngineString(name));
    return found != cache.methodMap.end() ? found->second : nullptr;
}
}

// The caller must know that the cache is still alive, for example through a reference of its own
// or the script's; a count that has reached zero cannot be revived.
void MonoScriptCache::Retain(MonoScriptCache* cache)
{
    cache->refCount.fetch_add(1, std::memory_order_acq_rel);
}

void MonoScriptCache::Release(MonoScriptCache* cache)
{
    // fetch_sub gives the count before the subtraction: 2 means another holder remains, 1 means
    // this was the last.
    if (cache->refCount.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    // The cache was built by placement new in labeled memory, so it is destroyed by hand and freed
    // under the label it was allocated with.
    cache->~MonoScriptCache();
    LabeledFree(cache, kMemScriptManager);
}

// The count must match exactly, then each parameter is compared with the expected class at its
// position. Either failure is logged once and gives false.
bool MonoScriptCache::CheckMethodParameters(ScriptMethodHandle* method, ScriptingClass* const* expected, int count, Object* script)
{
    const std::string head = FormatString("Script error: %s.\n", ScriptMethodGetName(method));
    std::vector<MonoType*> parameters = ParameterTypes(method);
    if (static_cast<int>(parameters.size()) != count)
    {
        LogScriptError(FormatString("%sThe function must have exactly %i parameters.\n%s", head.c_str(), count, "The function will be ignored."), script);
        return false;
    }
    bool accepted = true;
    for (int i = 0; i < count && accepted; ++i)
    {
        ScriptingClass* parameterClass = mono_class_from_mono_type(parameters[i]);
        // The declared type may be wider than the expected one: for a float[] the method may
        // declare System.Array, or System.Object. An expected class that is null leaves
        // System.Object as the only accepted type.
        accepted = parameterClass == mono_get_object_class() ||
                   (expected[i] != nullptr && mono_class_is_subclass_of(expected[i], parameterClass, true));
    }
    if (accepted)
        return true;
    std::string names;
    // Lists the whole expected signature, not just the parameter that failed, for example
    // "Single[] and Int32".
    for (int i = 0; i < count; ++i)
    {
        if (i > 0)
            names += " and ";
        names += expected[i] != nullptr ? mono_class_get_name(expected[i]) : "";
    }
    LogScriptError(head + "The function parameters have to be of type: " + names + ".\nThe function will be ignored.", script);
    return false;
}

// Returns null only when the allocation fails. Any class, null included, otherwise yields a cache
// whose script type says how far the build came. The early returns leave the method list and map
// empty, so the type has to be checked before a slot is indexed.
MonoScriptCache* BuildMonoScriptCache(ScriptingClass* klass, bool, Object* script)
{
    void* memory = LabeledAlloc(sizeof(MonoScriptCache), kMemScriptManager, false, __FILE__, __LINE__);
    if (memory == nullptr)
        return nullptr;
    // The count starts at 1, and that reference belongs to the caller; MonoScript gives it back in
    // SetClass or its destructor.
    MonoScriptCache* cache = new (memory) MonoScriptCache{ { 1 }, klass, dynamic_array<ScriptMethodHandle*>(kMemScriptManager), {}, MonoScriptType::NotInitialized };
    if (klass == nullptr)
    {
        cache->scriptType = MonoScriptType::ClassNotFound;
        return cache;
    }
    // Interfaces carry the abstract flag in their metadata too, so they end here as
    // ClassIsAbstract.
    if (mono_class_get_flags(klass) & MONO_TYPE_ATTR_ABSTRACT)
    {
        cache->scriptType = MonoScriptType::ClassIsAbstract;
        return cache;
    }
    if (IsUnusableClass(klass))
    {
        cache->scriptType = MonoScriptType::ClassIsUnusable;
        return cache;
    }
    // The outcomes above need no scripting manager; from here on one must exist.
    ScriptingManager& manager = GetScriptingManager();
    const CommonScriptingClasses& common = manager.GetCommonClasses();
    // The common classes can be null, and each is tested before it is compared with. A behaviour
    // is recognized first.
    if (common.monoBehaviour != nullptr && ScriptingClassIsSubclassOf(klass, common.monoBehaviour))
        cache->scriptType = MonoScriptType::MonoBehaviourDerived;
    else if (common.scriptableObject != nullptr && ScriptingClassIsSubclassOf(klass, common.scriptableObject))
        cache->scriptType = MonoScriptType::ScriptableObjectDerived;
    else
    {
        cache->scriptType = MonoScriptType::NotDerived;
        return cache;
    }

    FillMethodMap(*cache, manager.GetScriptingMethodCache());
    MessageRegistry& registry = GetMessageRegistry();
    const int messageCount = registry.GetMessageCount();
    // The fixed slots come first, then one entry for each registry message: message 3 sits at
    // kScriptMessageCount + 3. The size is taken now, so a message registered later has no entry
    // until the cache is rebuilt.
    cache->methods.resize_initialized(kScriptMessageCount + messageCount, nullptr);
    for (int slot = 0; slot < kScriptMessageCount; ++slot)
    {
        if (ScriptMethodHandle* method = FindInMap(*cache, kScriptMessageNames[slot]))
            cache->methods[slot] = AcceptMessageSlot(slot, method, common, script);
    }
    for (int i = 0; i < messageCount; ++i)
    {
        MessageRecord message = registry.GetMessage(i);
        // A skipped message keeps its null entry, so the later indices still agree with the
        // registry.
        if (!(message.options & MessageOptionScripts) || message.name == nullptr)
            continue;
        if (ScriptMethodHandle* method = FindInMap(*cache, message.name))
            cache->methods[kScriptMessageCount + i] = AcceptComponentMessage(message, method, common, script);
    }
    // The type check also guarantees that monoBehaviour is not null, which FindPassModes needs to
    // reach the engine image. Scriptable objects keep the default modes.
    if (cache->scriptType == MonoScriptType::MonoBehaviourDerived)
        cache->passModes = FindPassModes(klass, common.monoBehaviour, script);
    return cache;
}
