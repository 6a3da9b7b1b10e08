#pragma once
// Filling the ManagerTable from the loaded data: the global managers (slots 0-16) from the main
// data file, where slot i is the object of local id i + 1, and the level managers (slots 17-21)
// from each scene; listing and destroying the current level's game objects and managers.
// Loads return an error text that is empty on success. Main thread only.

#include <string>

#include "Runtime/Utilities/dynamic_array.h"

class GameManager;
class LoadedObjectAwakeQueue;

// PlayerSettings, InputManager, BuildSettings, RenderManager and QualitySettings, before the rest
// of the engine is initialised; nothing is created here.
std::string PreloadGlobalManagers(const char* path);
// All global managers, defaults for those the file lacks; then the instance id counters move
// past 10000 and -10000.
std::string PlayerLoadGlobalManagers(const char* path);
// Rebuilds all slots from the live managers; reports missing and doubled global managers.
std::string CollectGlobalManagers();
// Awakes the queue's game-manager bucket and refills every slot, creating missing managers (the
// manager table's rebuild, RebuildManagerTable).
void CollectLevelGameManagers(LoadedObjectAwakeQueue& queue);

// The current level's game objects (neither hidden from saving nor persistent) and level managers.
void CollectLevelGameObjectIDs(dynamic_array<int>& output);
void CollectLevelManagerIDs(dynamic_array<int>& output);
// Destroys them (before a replacing scene is integrated; the scene unload, UnloadSceneObjects).
void DestroyLevelObjects();

// A registered manager of the class with its default values, named after the class.
GameManager* CreateDefaultManager(int classID);
