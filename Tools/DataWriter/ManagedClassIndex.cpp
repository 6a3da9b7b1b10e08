/*
 * Indexes the top-level managed classes of the loaded assemblies by name, and uses that index to
 * judge whether an object of one class may sit in a slot of another. Loaded compares the current
 * image list with the indexed one and rebuilds on a difference, so lookups follow the runtime's
 * assemblies. Without a scripting runtime the list is empty, no class is found, and the fit is
 * unknown.
 */
#include "Tools/DataWriter/ManagedClassIndex.h"

#include <algorithm>

#include <mono/metadata/class.h>
#include <mono/metadata/image.h>
#include <mono/metadata/metadata.h>
#include <mono/metadata/tokentype.h>

#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingRuntime.h"

namespace
{
// Null images are kept, so a position here is also the assembly's index in GetAssemblyNames; Build
// relies on that.
std::vector<MonoImage*> LoadedImages()
{
    std::vector<MonoImage*> images;
    MonoManager* manager = IsScriptingRuntimeInitialized() ? GetMonoManagerPtr() : nullptr;
    if (manager != nullptr)
        for (size_t index = 0; index < manager->GetAssemblyNames().size(); ++index)
            images.push_back(manager->GetAssemblyImage(static_cast<int>(index)));
    return images;
}

// The one class a name finds; null when none or several.
MonoClass* Single(const std::vector<ManagedClassIndex::Entry>& found)
{
    return found.size() == 1 ? found.front().klass : nullptr;
}
}

// A rebuild clears the maps, so references obtained from Find must not be held across a later
// call.
const ManagedClassIndex& ManagedClassIndex::Loaded()
{
    static ManagedClassIndex index;
    if (index.m_Images != LoadedImages())
        index.Build();
    return index;
}

void ManagedClassIndex::Build()
{
    m_Images = LoadedImages();
    m_Assemblies.clear();
    m_All.clear();
    m_ByName.clear();
    MonoManager* manager = IsScriptingRuntimeInitialized() ? GetMonoManagerPtr() : nullptr;
    for (size_t index = 0; manager != nullptr && index < m_Images.size(); ++index)
    {
        MonoImage* image = m_Images[index];
        if (image == nullptr)
            continue;
        const std::string assembly = manager->GetAssemblyNames()[index].c_str();
        m_Assemblies.push_back(assembly);
        const int rows = mono_image_get_table_rows(image, MONO_TABLE_TYPEDEF);
        // Row 1 is the module's "<Module>" pseudo type.
        for (int row = 2; row <= rows; ++row)
        {
            // A token is the table's tag combined with the row number, which counts from 1. Nested
            // types are skipped, so they cannot be found by any name.
            MonoClass* type = mono_class_get(image, MONO_TOKEN_TYPE_DEF | static_cast<uint32_t>(row));
            if (type == nullptr || mono_class_get_nesting_type(type) != nullptr)
                continue;
            Entry entry{ type, mono_class_get_namespace(type), mono_class_get_name(type), assembly };
            m_All.push_back(entry);
            m_ByName[entry.name].push_back(entry);
            // Foo in namespace A.B is found as "Foo" and as "A.B.Foo"; a class without a namespace
            // has its bare name only. Classes sharing a bare name pile up under it, and Single
            // then gives null.
            if (!entry.nameSpace.empty())
                m_ByName[entry.nameSpace + "." + entry.name].push_back(entry);
        }
    }
}

const std::vector<ManagedClassIndex::Entry>& ManagedClassIndex::Find(const std::string& name) const
{
    static const std::vector<Entry> kNone;
    auto found = m_ByName.find(name);
    return found != m_ByName.end() ? found->second : kNone;
}

ManagedSlotFit ManagedObjectFitsSlot(const std::string& objectClass, const std::string& slotClass)
{
    const ManagedClassIndex& index = ManagedClassIndex::Loaded();
    // An engine class's object is seen by scripts as its class of the engine's namespace.
    std::vector<ManagedClassIndex::Entry> objects = index.Find(objectClass);
    // Filters a copy, so the index keeps its entries. If a script class in another namespace
    // shares the engine class's name, two entries shrink to one and the name is no longer
    // ambiguous.
    if (ClassRegistry::CStringToClassID(objectClass.c_str()) != -1)
        objects.erase(std::remove_if(objects.begin(), objects.end(),
                                     [](const ManagedClassIndex::Entry& entry) { return entry.nameSpace != "TarnuEngine"; }),
                      objects.end());
    MonoClass* object = Single(objects);
    MonoClass* slot = Single(index.Find(slotClass));
    if (object == nullptr || slot == nullptr)
        return ManagedSlotFit::kUnknown;
    // The last argument makes interfaces count, so an object fits a slot typed as an interface its
    // class implements.
    return object == slot || mono_class_is_subclass_of(object, slot, true) ? ManagedSlotFit::kFits : ManagedSlotFit::kDoesNotFit;
}
