/*
 * Binds a script asset to its managed class through three stored names. Loading reads the names,
 * Rebind asks the manager for the class, and SetClass swaps the reference-counted cache that
 * GetClass and GetScriptType read. A script made from a class takes the same path: its names are
 * filled in first and the class is then found again through them. Changing the names alone
 * therefore leaves the binding as it was.
 */
#include "Runtime/Mono/MonoScript.h"

#include <mono/metadata/assembly.h>

#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

namespace
{
// Meta flag of the script's own serialized fields.
constexpr TransferMetaFlags kScriptFieldFlag = 0x10;
}

MonoScript::MonoScript(MemoryLabel label, ObjectCreationMode mode)
    : TextAsset(label, mode), m_ExecutionOrder(0), m_PropertiesHash(0), m_ScriptCache(nullptr), m_IsEditorScript(false)
{
}

MonoScript::~MonoScript()
{
    // Gives up only this script's reference; a cache retained elsewhere lives on until its last
    // holder releases it.
    if (m_ScriptCache != nullptr)
        MonoScriptCache::Release(m_ScriptCache);
}

void MonoScript::PostLoadAwake(int mode)
{
    TextAsset::PostLoadAwake(mode);
    // Mode 1 rebinds, modes 2 and 3 do not; the registration below happens in each case.
    if (!(mode & 2))
        Rebind();
    // A loaded script is known to the manager like those of its list, so that scripts can create
    // objects of its class.
    if (ScriptingManager* manager = GetScriptingManagerPtr())
        manager->RegisterScript(this);
}

void MonoScript::PostLoadAwakeThreaded() { Rebind(); }

ScriptingClass* MonoScript::GetClass() const { return m_ScriptCache != nullptr ? m_ScriptCache->klass : nullptr; }

int MonoScript::GetScriptType() const { return m_ScriptCache != nullptr ? m_ScriptCache->scriptType : MonoScriptType::NotInitialized; }

// Namespace "Game" and class "Player" give "Game.Player"; an empty namespace gives "Player",
// without a leading dot.
EngineString MonoScript::GetScriptFullClassName() const
{
    if (m_Namespace.empty())
        return m_ClassName;
    return m_Namespace + "." + m_ClassName;
}

// Stores the names only. The cache still belongs to the old class until Rebind runs.
void MonoScript::SetNames(const EngineString& className, const EngineString& nameSpace, const EngineString& assemblyName)
{
    m_ClassName = className;
    m_Namespace = nameSpace;
    m_AssemblyName = assemblyName;
}

void MonoScript::Rebind()
{
    MonoManager* manager = GetMonoManagerPtr();
    // Without a manager the class is null, yet SetClass still builds a cache, so the script type
    // becomes ClassNotFound and not NotInitialized.
    ScriptingClass* klass = manager != nullptr ? manager->FindClassInAssembly(m_ClassName.c_str(), m_Namespace.c_str(), m_AssemblyName.c_str()) : nullptr;
    SetClass(klass);
}

void MonoScript::SetClass(ScriptingClass* klass)
{
    if (m_ScriptCache != nullptr)
        MonoScriptCache::Release(m_ScriptCache);
    // Cleared before the build, so that GetClass and GetScriptType cannot reach the released cache
    // meanwhile.
    m_ScriptCache = nullptr;
    m_ScriptCache = BuildMonoScriptCache(klass, m_IsEditorScript, this);
}

// Copies names and binds nothing; the caller has to rebind afterwards.
void MonoScript::InitFromClass(ScriptingClass* klass)
{
    m_ClassName = mono_class_get_name(klass);
    m_Namespace = mono_class_get_namespace(klass);
    m_PropertiesHash = 0;
    // The assembly's own name record (filled from the image when it was loaded, so no
    // mono_assembly_fill_assembly_name here); owned by it.
    MonoAssembly* assembly = mono_image_get_assembly(mono_class_get_image(klass));
    MonoAssemblyName* name = assembly != nullptr ? mono_assembly_get_name(assembly) : nullptr;
    // The text is the full display name, with version, culture and key token. Mono allocates it,
    // so it goes back through mono_free. With no assembly the stored name stays unchanged.
    if (char* text = name != nullptr ? mono_stringify_assembly_name(name) : nullptr)
    {
        m_AssemblyName = text;
        mono_free(text);
    }
    m_IsEditorScript = false;
}

template<class TransferFunction>
void MonoScript::Transfer(TransferFunction& transfer)
{
    // Reading and writing share this function, so the order of the calls is the data layout. The
    // base call goes straight to NamedObject, past TextAsset.
    transfer.SetVersion(4);
    NamedObject::Transfer(transfer);
    transfer.Transfer(m_ExecutionOrder, "m_ExecutionOrder", kScriptFieldFlag);
    transfer.Transfer(m_PropertiesHash, "m_PropertiesHash", kScriptFieldFlag);
    transfer.Transfer(m_ClassName, "m_ClassName", kScriptFieldFlag);
    transfer.Transfer(m_Namespace, "m_Namespace", kScriptFieldFlag);
    transfer.Transfer(m_AssemblyName, "m_AssemblyName", kScriptFieldFlag);
    transfer.Transfer(m_IsEditorScript, "m_IsEditorScript", kReferenceWordFlag);
}

void MonoScript::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void MonoScript::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
// The script's own fields are numbers, strings and a flag, with no object references to remap.
void MonoScript::RemapReferences(ReferenceRemapTransfer& transfer) { NamedObject::Transfer(transfer); }
void MonoScript::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "MonoScript"); }

// The template body is visible only here, so a transfer type used from another source file needs
// its instance in this list.
template void MonoScript::Transfer(WriteStreamTransfer&);
template void MonoScript::Transfer(ReadStreamTransfer&);
template void MonoScript::Transfer(ReferenceRemapTransfer&);
template void MonoScript::Transfer(TypeTreeBuildTransfer&);

// The class passed in is not bound directly: PostLoadAwake looks it up by name, which is why
// InitFromClass has to come first. ResetToDefaults precedes both so that it cannot undo the names.
// RegisterScript is reached twice, here and from PostLoadAwake. Gives null when the object cannot
// be made.
MonoScript* CreateMonoScriptForClass(ScriptingClass* klass)
{
    MonoScript* script = static_cast<MonoScript*>(ProduceObjectHelper<MonoScript>(kMemScriptManager, CreationModeDefault));
    if (script == nullptr)
        return nullptr;
    RegisterObjectWithNewInstanceID(script);
    script->ResetToDefaults();
    script->InitFromClass(klass);
    GetScriptingManager().RegisterScript(script);
    script->PostLoadAwake(kInstantiateOrCreateFromCodeAwakeFromLoad);
    return script;
}
