/*
 * Ties each manager slot to a class name and looks up the class ids from those names once the
 * classes can be found.
 */
#include "Runtime/BaseClasses/ManagerTable.h"

#include "Runtime/BaseClasses/ClassRegistry.h"

namespace
{
// The order must follow ManagerSlot, since the slot number is the index: slot 2 is "TagManager".
const char* const kSlotClassNames[kManagerSlotCount] = {
    "PlayerSettings", "InputManager", "TagManager", "AudioManager", "ScriptMapper", "MonoManager",
    "RenderManager", "TimeManager", "AnimationManager", "DelayedCallManager", "PhysicsManager",
    "BuildSettings", "QualitySettings", "ResourceManager", "NetworkManager", "MasterServerInterface",
    "NavMeshLayers", "SceneSettings", "RenderSettings", "HaloManager", "LightmapSettings", "NavMeshSettings",
};
}

ManagerTable ManagerTable::s_Table;

void ManagerTable::ResolveClassIDs()
{
    for (int slot = 0; slot < kManagerSlotCount; ++slot)
        m_ClassIDs[slot] = -1;
    for (int slot = 0; slot < kManagerSlotCount; ++slot)
        m_ClassIDs[slot] = ClassRegistry::CStringToClassID(kSlotClassNames[slot]);
}

const char* ManagerTable::SlotClassName(int slot)
{
    // A slot out of range gives an empty string, not null.
    return slot >= 0 && slot < kManagerSlotCount ? kSlotClassNames[slot] : "";
}
