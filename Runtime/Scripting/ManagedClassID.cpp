/*
 * Maps a managed class to an engine class id by walking up its base classes and looking up their
 * names.
 */
#include "Runtime/Scripting/ManagedClassID.h"

#include <cstring>

#include "Runtime/BaseClasses/ClassRegistry.h"

int ClassIDForManagedClassByName(ScriptingClass* klass)
{
    for (ScriptingClass* level = klass; level != nullptr; level = mono_class_get_parent(level))
    {
        // The namespace must match exactly; a user class deriving from MonoBehaviour is passed
        // over and its base gives the id.
        if (std::strcmp(mono_class_get_namespace(level), "TarnuEngine") != 0)
            continue;
        const char* name = mono_class_get_name(level);
        if (std::strcmp(name, "ScriptableObject") == 0)
            name = "MonoBehaviour";
        const int classID = ClassRegistry::CStringToClassID(name);
        if (classID != -1)
            return classID;
    }
    return -1;
}
