#pragma once
// MonoScript (class 115): the asset that names a script class (class name, namespace, assembly)
// with the execution order of its behaviours and a hash of its serialized layout. Loading binds it
// to the managed class and builds the class's MonoScriptCache, which every MonoBehaviour running
// the script shares.

#include <cstdint>

#include "Runtime/Mono/MonoScriptCache.h"
#include "Runtime/Mono/TextAsset.h"

class MonoScript : public TextAsset
{
public:
    static constexpr int kClassID = ClassID_MonoScript;

    MonoScript(MemoryLabel label, ObjectCreationMode mode);
    // Releases the cache.
    ~MonoScript() override;

    // Rebinds unless mode bit 1 (value 2) is set.
    void PostLoadAwake(int mode) override;
    void PostLoadAwakeThreaded() override;
    bool QueryClassFlag() const override { return true; }
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    // Version 4: the name, then the order, the hash, the three names and the editor flag.
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
    const EngineString& GetScriptClassName() const override { return m_ClassName; }

    // Null when unbound or the class was not found.
    ScriptingClass* GetClass() const;
    // The cache's type; MonoScriptType::NotInitialized without a cache.
    int GetScriptType() const;
    MonoScriptCache* GetScriptCache() const { return m_ScriptCache; }
    uint32_t GetPropertiesHash() const { return m_PropertiesHash; }
    EngineString GetNameSpace() const { return m_Namespace; }
    const EngineString& GetNamespaceText() const { return m_Namespace; }
    const EngineString& GetAssemblyName() const { return m_AssemblyName; }
    // The class name, after the namespace and "." when there is one.
    EngineString GetScriptFullClassName() const;
    int GetExecutionOrder() const { return m_ExecutionOrder; }
    bool IsEditorScript() const { return m_IsEditorScript; }

    void SetExecutionOrder(int order) { m_ExecutionOrder = order; }
    void SetPropertiesHash(uint32_t hash) { m_PropertiesHash = hash; }
    void SetNames(const EngineString& className, const EngineString& nameSpace, const EngineString& assemblyName);

    // Finds the class by its names and rebuilds the cache.
    void Rebind();
    // Drops the current cache and builds one for the class (null included).
    void SetClass(ScriptingClass* klass);
    // The names of the class; the execution order stays.
    void InitFromClass(ScriptingClass* klass);

private:
    int32_t m_ExecutionOrder;
    uint32_t m_PropertiesHash;
    MonoScriptCache* m_ScriptCache;
    EngineString m_ClassName;
    EngineString m_Namespace;
    EngineString m_AssemblyName;
    bool m_IsEditorScript;
};

// A new registered script for a managed class that no script asset names, bound at once.
MonoScript* CreateMonoScriptForClass(ScriptingClass* klass);
