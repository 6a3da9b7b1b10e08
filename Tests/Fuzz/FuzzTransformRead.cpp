// Reads arbitrary bytes as a transform, runs the repairs made after loading and queries the
// hierarchy it joined; then reads them as a TagManager. The process holds a small hierarchy (root,
// its children a and b, a's child c: ids from -12 down) that inputs may reference as parent,
// children or game object.
#include <cstddef>
#include <cstdint>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/TagManager.h"
#include "Runtime/BaseClasses/Tags.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"

using Tarnu::GameObject;
using Tarnu::Transform;

namespace
{

Transform* NewPoolTransform(const char* name, Transform* parent)
{
    Transform* transform = Tarnu::GetTransformOf(*CreateGameObject(name, "Transform", nullptr));
    if (parent != nullptr)
        transform->SetParentKeepingWorldPose(parent, 0);
    return transform;
}

// Takes the read transform out of everything it joined, so that the pool stays as it was.
void Detach(Transform& transform)
{
    transform.RemoveFromParent();
    transform.ForgetParent();
    if (GameObject* gameObject = transform.GetGameObjectIfResolved())
    {
        int index = gameObject->IndexOfComponent(transform);
        if (index != -1)
            gameObject->RemoveComponentAtIndex(index);
    }
    transform.GetChildrenInternal().clear();
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeEngineStartup();
    Transform* root = NewPoolTransform("root", nullptr);
    Transform* a = NewPoolTransform("a", root);
    NewPoolTransform("b", root);
    NewPoolTransform("c", a);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    dynamic_array<uint8_t> data(kMemTempOverflow);
    data.assign(bytes, bytes + size);

    Transform* transform = static_cast<Transform*>(ProduceObjectOfClass(ClassID_Transform, 0, kMemBaseObject, CreationModeDefault));
    ReadObjectFromMemory(*transform, data, 0);
    transform->CheckConsistency();
    Matrix4x4f matrix, scale;
    float uniform;
    transform->GetCachedLocalToWorldMatrix(matrix);
    transform->GetWorldMatrixAndScale(matrix, scale, uniform);
    transform->GetWorldToLocalMatrix();
    transform->InverseTransformPoint(Vector3f(1.0f, 2.0f, 3.0f));
    transform->GetLossyScale();
    transform->FindByPath("../a/c");
    transform->GetRoot()->FindByPath("a/../b");
    transform->MarkChanged(Tarnu::kEverythingChanged);
    transform->SetParentKeepingWorldPose(nullptr, Tarnu::kWorldPositionStays);
    Detach(*transform);
    DeleteObject(transform);

    TagManager* tags = static_cast<TagManager*>(ProduceObjectOfClass(ClassID_TagManager, 0, kMemBaseObject, CreationModeDefault));
    ReadObjectFromMemory(*tags, data, 0);
    LayerToName(31);
    NameToTag("Player");
    DeleteObject(tags);
    return 0;
}
