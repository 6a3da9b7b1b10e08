/*
 * Keeps two globals behind getters and setters; the setters store their argument unchecked, and
 * the manager pointer is not owned.
 */
#include "Runtime/Misc/PlayerRegistries.h"

namespace
{
int gActiveColorSpace = kUninitializedColorSpace;
INavMeshManager* gNavMeshManager = nullptr;
}

int ActiveColorSpace() { return gActiveColorSpace; }
void SetActiveColorSpace(int colorSpace) { gActiveColorSpace = colorSpace; }

INavMeshManager* NavMeshManagerInterface() { return gNavMeshManager; }
void SetNavMeshManagerInterface(INavMeshManager* manager) { gNavMeshManager = manager; }
