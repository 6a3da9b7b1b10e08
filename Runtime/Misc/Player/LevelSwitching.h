#pragma once
// Levels: resolving a level, by name or build index, to its data files; the objects kept across
// level loads; and the main-thread finish of a single (replacing) level load. Level 0's objects
// are in "mainData", level n's in "level<n-1>", its shared assets in "sharedassets<n>.assets";
// a level known as a "BuildPlayer-<name>" file is read from that file. Main thread only.

#include <string>

#include "Runtime/Utilities/dynamic_array.h"

class LoadedObjectAwakeQueue;
class Object;

// Keeps the object (and everything it references) alive across level loads; null adds nothing.
void DontDestroyOnLoad(Object* object);
// The ids registered with DontDestroyOnLoad that have not been dropped yet.
const dynamic_array<int>& GetKeepAcrossLoads();

bool IsBuildPlayerLevelKnown(const std::string& name);
// With index -1 the level is found by name. False (logged) for an unknown level.
bool ResolveLevelFiles(const std::string& name, int index, std::string& levelPath, std::string& assetsPath, int& resolvedIndex);

int GetLoadedLevelIndex();
std::string GetLoadedLevelName();
int GetLevelCount();
bool IsLoadingLevel();

// Empties the keep list and sets the loaded level index to 0 (the first data load).
void ResetLevelStateForInitialData();
// Destroys the current level (except what is kept), integrates the loaded one and tells every
// game object "OnLevelWasLoaded" with the level index.
void PlayerFinishLoadingLevel(int levelIndex, const std::string& levelPath, LoadedObjectAwakeQueue& loadedObjects);
