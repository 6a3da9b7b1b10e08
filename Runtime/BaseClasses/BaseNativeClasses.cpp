// The native classes of this area: the object model's classes.

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/NativeClassRows.h"
#include "Runtime/BaseClasses/TagManager.h"

namespace
{
using Tarnu::Component;
using Tarnu::GameObject;

// Each row starts with the class id, the name and the base class id, with -1 for the root. Bases
// are named by id, so a row may precede its base: TagManager (78) leads to 6, then 9, then 0,
// though 9 is listed after 6. Rows marked true in the fourth column have no real factory: they use
// ProduceAbstractObject or, for Object, null. The size and the factory's template argument must
// name the same class as the row.
const NativeClassRow kBaseClasses[] = {
    { 0, "Object", -1, true, false, sizeof(Object), nullptr, nullptr, nullptr, nullptr },
    { 1, "GameObject", 18, false, true, sizeof(GameObject), ProduceObjectHelper<GameObject>, GameObject::InitializeClass, nullptr, GameObject::CleanupClass },
    { 2, "Component", 18, false, true, sizeof(Component), ProduceObjectHelper<Component>, nullptr, nullptr, nullptr },
    { 3, "LevelGameManager", 9, true, true, sizeof(LevelGameManager), ProduceAbstractObject, nullptr, nullptr, nullptr },
    { 6, "GlobalGameManager", 9, true, false, sizeof(GlobalGameManager), ProduceAbstractObject, nullptr, nullptr, nullptr },
    { 9, "GameManager", 0, true, true, sizeof(GameManager), ProduceAbstractObject, nullptr, nullptr, nullptr },
    { 18, "EditorExtension", 0, false, true, sizeof(EditorExtension), ProduceObjectHelper<EditorExtension>, nullptr, nullptr, nullptr },
    { 78, "TagManager", 6, false, true, sizeof(TagManager), ProduceObjectHelper<TagManager>, nullptr, nullptr, nullptr },
    { 130, "NamedObject", 18, true, true, sizeof(NamedObject), ProduceAbstractObject, nullptr, nullptr, nullptr },
};
}

NativeClassRows BaseNativeClasses() { return MakeNativeClassRows(kBaseClasses); }
