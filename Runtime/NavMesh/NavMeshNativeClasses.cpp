// The native classes of this area: the navigation settings.

#include "Runtime/BaseClasses/NativeClassRows.h"
#include "Runtime/NavMesh/NavMeshLayers.h"
#include "Runtime/NavMesh/NavMeshManager.h"
#include "Runtime/NavMesh/NavMeshSettings.h"

namespace
{
// In a row, the size and the producing helper must name the same class. The manager's creation and
// destruction hang on the NavMeshSettings row; the layers row needs no callbacks and leaves them
// null.
const NativeClassRow kNavMeshClasses[] = {
    { 126, "NavMeshLayers", 6, false, true, sizeof(NavMeshLayers), ProduceObjectHelper<NavMeshLayers>, nullptr, nullptr, nullptr },
    { 196, "NavMeshSettings", 3, false, true, sizeof(NavMeshSettings), ProduceObjectHelper<NavMeshSettings>, CreateNavMeshManager, nullptr, DestroyNavMeshManager },
};
}

NativeClassRows NavMeshNativeClasses() { return MakeNativeClassRows(kNavMeshClasses); }
