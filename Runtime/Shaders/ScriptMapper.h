#pragma once
// ScriptMapper (class 94): the global manager that knows every shader of the build under its name,
// so that scripts, cameras, the GUI and the parser's fallbacks find shaders by name. Old names of
// built-in shaders still find the current shader (ShaderOldNameTable). Main thread only.

#include <map>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Utilities/EngineString.h"

class Shader;

// "m_Shaders": each shader with its name, ordered by instance id.
struct NameToObjectMap
{
    static const char* GetTypeString() { return "NameToObjectMap"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_ObjectToName, "m_ObjectToName");
    }

    std::map<PPtr<Shader>, EngineString> m_ObjectToName;
};

class ScriptMapper : public GlobalGameManager
{
public:
    static constexpr int kClassID = ClassID_ScriptMapper;

    ScriptMapper(MemoryLabel label, ObjectCreationMode mode) : GlobalGameManager(label, mode) {}

    bool QueryClassFlag() const override { return true; }
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    // Both rebuild the name index.
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    // The GlobalGameManager part, then "m_Shaders".
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // By name (letter case counts), then by the name's current name in the old-name table; a
    // project shader wins over a hidden built-in one of the same name. Null when none resolves.
    Shader* FindShader(const char* name) const;

    // Registers a shader under a name (a shader already listed keeps its first name).
    void AddShader(PPtr<Shader> shader, const char* name);
    const NameToObjectMap& GetShaders() const { return m_Shaders; }

private:
    void RebuildNameIndex();
    Shader* FindInNameIndex(const EngineString& name) const;

    NameToObjectMap m_Shaders;
    std::multimap<EngineString, PPtr<Shader>> m_NameIndex;
};

// The manager of slot ScriptMapper, or null before the global managers are loaded.
ScriptMapper* GetScriptMapper();
// The current name of an old shader name (exact comparison), or null.
const char* ShaderOldNameTable(const char* name);
