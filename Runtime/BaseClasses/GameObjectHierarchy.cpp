#include "Runtime/BaseClasses/GameObjectHierarchy.h"

namespace
{
GameObjectHierarchy* gGameObjectHierarchy = nullptr;
}

void SetGameObjectHierarchy(GameObjectHierarchy* hierarchy) { gGameObjectHierarchy = hierarchy; }
GameObjectHierarchy* GetGameObjectHierarchy() { return gGameObjectHierarchy; }
