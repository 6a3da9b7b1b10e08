#pragma once
// Registries the player core keeps for other modules: the active colour space and the
// navigation manager interface.

class INavMeshManager;

enum ColorSpace
{
    kUninitializedColorSpace = -1,
    kGammaColorSpace = 0,
    kLinearColorSpace = 1,
};

// -1 until decided (PlayerSettings, graphics start-up), then 0 (gamma) or 1 (linear).
int ActiveColorSpace();
void SetActiveColorSpace(int colorSpace);

// Null until a navigation manager registers itself (its constructor sets, its destructor clears).
INavMeshManager* NavMeshManagerInterface();
void SetNavMeshManagerInterface(INavMeshManager* manager);
