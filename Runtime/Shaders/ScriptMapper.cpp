/*
 * Resolves shader names to shaders. The serialized data maps each shader to its name, and
 * m_NameIndex is the reverse map, derived from it. Loading, remapping and adding each change the
 * first map and must then rebuild the index, or searches would use old entries. FindShader
 * searches the index and, if that fails, translates the name through the table of old names and
 * searches once more.
 */
#include "Runtime/Shaders/ScriptMapper.h"

#include <cstring>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TransferFunctions/SerializeContainers.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Shaders/Shader.h"

namespace
{
// A translated name is not looked up in the table again, so a row has to give the final name.
// "Lightmapped/Glossy" leads straight to "Legacy Shaders/Lightmapped/Specular", not to
// "Lightmapped/Specular", which is an old name itself.
struct OldShaderName
{
    const char* oldName;
    const char* currentName;
};

// Some old names begin with a space.
const OldShaderName kOldShaderNames[] = {
    {" VertexLit", "VertexLit"},
    {" Diffuse", "Diffuse"},
    {" Glossy", "Specular"},
    {" Bumped", "Bumped Diffuse"},
    {" BumpedSpecular", "Bumped Specular"},
    {"ParallaxBump/Diffuse", "Parallax Diffuse"},
    {"ParallaxBump/Specular", "Parallax Specular"},
    {"Alpha/VertexLit", "Transparent/VertexLit"},
    {"Alpha/Diffuse", "Transparent/Diffuse"},
    {"Alpha/Glossy", "Transparent/Specular"},
    {"Alpha/Bumped", "Transparent/Bumped Diffuse"},
    {"Alpha/BumpedSpecular", "Transparent/Bumped Specular"},
    {"ParallaxBump/AlphaDiffuse", "Transparent/Parallax Diffuse"},
    {"ParallaxBump/AlphaSpecular", "Transparent/Parallax Specular"},
    {"Reflective/Glossy", "Reflective/Specular"},
    {"Reflective/Bumped", "Reflective/Bumped Diffuse"},
    {"Reflective/BumpedSpecular", "Reflective/Bumped Specular"},
    {"ParallaxBump/ReflectDiffuse", "Reflective/Parallax Diffuse"},
    {"ParallaxBump/ReflectSpecular", "Reflective/Parallax Specular"},
    {"Lightmapped/Glossy", "Legacy Shaders/Lightmapped/Specular"},
    {"Lightmapped/Bumped", "Legacy Shaders/Lightmapped/Bumped Diffuse"},
    {"Lightmapped/BumpedSpecular", "Legacy Shaders/Lightmapped/Bumped Specular"},
    {"Lightmapped/VertexLit", "Legacy Shaders/Lightmapped/VertexLit"},
    {"Lightmapped/Diffuse", "Legacy Shaders/Lightmapped/Diffuse"},
    {"Lightmapped/Specular", "Legacy Shaders/Lightmapped/Specular"},
    {"Lightmapped/Bumped Diffuse", "Legacy Shaders/Lightmapped/Bumped Diffuse"},
    {"Lightmapped/Bumped Specular", "Legacy Shaders/Lightmapped/Bumped Specular"},
    {"Diffuse Fast", "Legacy Shaders/Diffuse Fast"},
    {"Self-Illumin/Glossy", "Self-Illumin/Specular"},
    {"Self-Illumin/Bumped", "Self-Illumin/Bumped Diffuse"},
    {"Self-Illumin/BumpedSpecular", "Self-Illumin/Bumped Specular"},
    {"ParallaxBump/IlluminDiffuse", "Self-Illumin/Parallax Diffuse"},
    {"ParallaxBump/IlluminSpecular", "Self-Illumin/Parallax Specular"},
    {" DiffuseDetail", "Diffuse Detail"},
    {" Diffuse (fast)", "Legacy Shaders/Diffuse Fast"},
    {" Decal", "Decal"},
    {"Hidden/TerrainEngine/Splatmap/Lightmap-FirstPass", "Nature/Terrain/Diffuse"},
};

// Hide flags 13: the built-in hidden objects.
bool IsHiddenBuiltin(const Object& object)
{
    // 13 is 8 + 4 + 1 and all three bits must be set: flags 15 pass, flags 12 do not.
    return (object.GetHideFlags() & 13) == 13;
}
} // namespace

const char* ShaderOldNameTable(const char* name)
{
    // Rows are compared in order, letter case and leading spaces included. The name must not be
    // null, and the result is a string constant that callers don't free.
    for (const OldShaderName& row : kOldShaderNames)
        if (strcmp(row.oldName, name) == 0)
            return row.currentName;
    return nullptr;
}

ScriptMapper* GetScriptMapper()
{
    GameManager* manager = FindGameManager(ManagerContext_ScriptMapper);
    // The class id is checked before the cast, so an empty slot or a manager of another class
    // gives null.
    return manager != nullptr && manager->GetClassID() == ClassID_ScriptMapper ? static_cast<ScriptMapper*>(manager) : nullptr;
}

template<class TransferFunction>
void ScriptMapper::Transfer(TransferFunction& transfer)
{
    GlobalGameManager::Transfer(transfer);
    // Only the shader-to-name map is stored; the name index can be rebuilt from it.
    transfer.Transfer(m_Shaders, "m_Shaders");
}

void ScriptMapper::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void ScriptMapper::RemapReferences(ReferenceRemapTransfer& transfer)
{
    Transfer(transfer);
    // Remapping can change the references in m_Shaders, and the index holds its own copies of
    // them.
    RebuildNameIndex();
}
void ScriptMapper::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "ScriptMapper"); }

void ScriptMapper::ReadSerialized(ReadStreamTransfer& transfer)
{
    Transfer(transfer);
    RebuildNameIndex();
}

template void ScriptMapper::Transfer(WriteStreamTransfer&);
template void ScriptMapper::Transfer(ReadStreamTransfer&);
template void ScriptMapper::Transfer(ReferenceRemapTransfer&);
template void ScriptMapper::Transfer(TypeTreeBuildTransfer&);

void ScriptMapper::AddShader(PPtr<Shader> shader, const char* name)
{
    // emplace leaves an existing entry alone, so adding a listed shader under a second name has no
    // effect.
    m_Shaders.m_ObjectToName.emplace(shader, EngineString(name));
    RebuildNameIndex();
}

void ScriptMapper::RebuildNameIndex()
{
    m_NameIndex.clear();
    // Several shaders may share a name, so the index is a multimap and keeps them all for
    // FindInNameIndex to choose from.
    for (const auto& entry : m_Shaders.m_ObjectToName)
        m_NameIndex.emplace(entry.second, entry.first);
}

Shader* ScriptMapper::FindInNameIndex(const EngineString& name) const
{
    Shader* result = nullptr;
    const auto range = m_NameIndex.equal_range(name);
    for (auto it = range.first; it != range.second; ++it)
    {
        Shader* shader = it->second;
        // A reference whose shader can't be resolved is passed over, so it can't hide a usable one
        // of the same name.
        if (shader == nullptr)
            continue;
        // The first shader found is taken, and a later one replaces it only if it is not a hidden
        // built-in. Hidden then project gives the project shader, and so does the reverse order;
        // of two project shaders the later wins, of two hidden ones the first.
        if (result == nullptr || !IsHiddenBuiltin(*shader))
            result = shader;
    }
    return result;
}

Shader* ScriptMapper::FindShader(const char* name) const
{
    // The name as given comes first, so a shader registered under an old name is found before the
    // table is asked.
    if (Shader* shader = FindInNameIndex(EngineString(name)))
        return shader;
    const char* current = ShaderOldNameTable(name);
    return current != nullptr ? FindInNameIndex(EngineString(current)) : nullptr;
}
