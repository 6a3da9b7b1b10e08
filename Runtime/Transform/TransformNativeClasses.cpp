// The native classes of this area: the hierarchy's class.

#include "Runtime/BaseClasses/NativeClassRows.h"
#include "Runtime/Transform/Transform.h"

namespace
{
using Tarnu::Transform;

const NativeClassRow kTransformClasses[] = {
    { 4, "Transform", 2, false, true, sizeof(Transform), ProduceObjectHelper<Transform>, Transform::InitializeClass, nullptr, Transform::CleanupClass },
};
}

NativeClassRows TransformNativeClasses() { return MakeNativeClassRows(kTransformClasses); }
