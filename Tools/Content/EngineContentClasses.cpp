/*
 * Answers questions about class names for the content compiler, from the engine's class registry
 * and manager table and from the managed classes loaded in the scripting runtime. The constructor
 * indexes the script classes by name once, and FindScriptClass looks names up in that index.
 * ScriptHasMethod goes back to the loaded classes, using the assembly and namespace a found script
 * carries.
 */
#include "Tools/Content/EngineContentClasses.h"

#include <mono/metadata/class.h>

#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingRuntime.h"
#include "Tools/DataWriter/ManagedClassIndex.h"

EngineContentClasses::EngineContentClasses()
{
    // Without a running scripting runtime the index stays empty: FindScriptClass then refuses
    // every name, while engine classes can still be found.
    MonoManager* manager = IsScriptingRuntimeInitialized() ? GetMonoManagerPtr() : nullptr;
    if (manager == nullptr)
        return;
    // Script classes are behaviours and script data classes.
    MonoClass* behaviour = manager->GetEngineClass("MonoBehaviour", true);
    MonoClass* scriptData = manager->GetEngineClass("ScriptableObject", true);
    auto isScript = [&](MonoClass* type) {
        return (behaviour != nullptr && mono_class_is_subclass_of(type, behaviour, false))
               || (scriptData != nullptr && mono_class_is_subclass_of(type, scriptData, false));
    };
    const ManagedClassIndex& index = ManagedClassIndex::Loaded();
    m_Assemblies = index.Assemblies();
    for (const ManagedClassIndex::Entry& entry : index.All())
    {
        if (!isScript(entry.klass))
            continue;
        ScriptClassName script{ entry.nameSpace, entry.name, entry.assembly };
        m_Scripts[script.className].push_back(script);
        // A class without a namespace is entered once only, as a second entry under the same key
        // would make its name look ambiguous.
        if (!script.nameSpace.empty())
            m_Scripts[script.nameSpace + "." + script.className].push_back(script);
    }
}

int EngineContentClasses::FindEngineClass(const std::string& name) const
{
    const int classID = ClassRegistry::CStringToClassID(name.c_str());
    // Folds every result that is not positive into 0, the one value for "not found".
    return classID > 0 ? classID : 0;
}

bool EngineContentClasses::FindScriptClass(const std::string& name, ScriptClassName& script, std::string& error) const
{
    auto found = m_Scripts.find(name);
    if (found == m_Scripts.end())
    {
        std::string assemblies;
        for (const std::string& assembly : m_Assemblies)
            assemblies += (assemblies.empty() ? "" : ", ") + assembly;
        error = "no engine class and no script class of the built assemblies (" + assemblies + ") is named '" + name + "'";
        return false;
    }
    // With A.Door and B.Door loaded, "Door" has two entries and is refused, while "A.Door" has one
    // and is found.
    if (found->second.size() > 1)
    {
        error = "the script name '" + name + "' is ambiguous: give its namespace (";
        for (size_t i = 0; i < found->second.size(); ++i)
            error += (i == 0 ? "" : ", ") + found->second[i].nameSpace + "." + found->second[i].className;
        error += ")";
        return false;
    }
    script = found->second.front();
    return true;
}

int EngineContentClasses::FindGlobalManagerSlot(int classID) const
{
    // An ID of 0 skips the loop and gives -1, so FindEngineClass's result can be passed in
    // unchecked.
    for (int slot = 0; classID > 0 && slot < kGlobalManagerSlotCount; ++slot)
        if (ManagerTable::Instance().GetClassID(slot) == classID)
            return slot;
    return -1;
}

bool EngineContentClasses::ScriptHasMethod(const ScriptClassName& script, const std::string& method) const
{
    const std::string fullName = script.nameSpace.empty() ? script.className : script.nameSpace + "." + script.className;
    for (const ManagedClassIndex::Entry& entry : ManagedClassIndex::Loaded().Find(fullName))
    {
        if (entry.assembly != script.assembly || entry.nameSpace != script.nameSpace)
            continue;
        // Climbs the parents so that an inherited method counts; -1 accepts any number of
        // parameters.
        for (MonoClass* type = entry.klass; type != nullptr; type = mono_class_get_parent(type))
            if (mono_class_get_method_from_name(type, method.c_str(), -1) != nullptr)
                return true;
    }
    return false;
}
