// Lookup of transforms by "/"-separated names: below a transform (Transform::FindByPath) and among
// the active game objects (FindGameObjectByPath, used by GameObject.Find and the script message
// queue).

#include <cstring>

#include "Runtime/Transform/Transform.h"

namespace Tarnu
{
namespace
{
// Nesting of FindByPath across all its entries; deeper calls give null.
constexpr int kMaximumFindByPathDepth = 2000;
// Counts the FindByPath calls now on the stack. It is shared by all of them because a leading "/"
// leads through FindGameObjectByPath back into FindByPath, which a per-call depth would not
// follow. Being a plain global, it depends on main-thread use.
int gFindByPathDepth = 0;

// Ties the count to the scope, so each early return in FindByPath lowers it again. Copying is
// disabled because a copy would lower it without having raised it.
class FindByPathDepthScope
{
public:
    FindByPathDepthScope() { ++gFindByPathDepth; }
    ~FindByPathDepthScope() { --gFindByPathDepth; }
    FindByPathDepthScope(const FindByPathDepthScope&) = delete;
    FindByPathDepthScope& operator=(const FindByPathDepthScope&) = delete;
    bool TooDeep() const { return gFindByPathDepth > kMaximumFindByPathDepth; }
};

Transform* FindInActiveList(const ActiveGameObjectNode* head, const char* path, bool rootOnly)
{
    if (head == nullptr)
        return nullptr;
    // The list is circular and its head is only a marker, so the walk starts after the head and
    // stops on returning to it; an empty list ends at once.
    for (const ActiveGameObjectNode* node = head->next; node != head; node = node->next)
    {
        if (Transform* found = MatchGameObjectPath(path, *node->owner, rootOnly))
            return found;
    }
    return nullptr;
}
}

Transform* Transform::FindByPath(const char* path)
{
    FindByPathDepthScope scope;
    if (scope.TooDeep())
        return nullptr;

    // Two dots count as the parent only when the path ends there or continues after a slash; "..a"
    // is looked up as a child's name.
    if (path[0] == '.' && path[1] == '.')
    {
        if (path[2] == '\0')
            return GetParent();
        if (path[2] == '/' && path[3] != '\0')
        {
            Transform* parent = GetParent();
            return parent != nullptr ? parent->FindByPath(path + 3) : nullptr;
        }
    }
    if (path[0] == '/')
        return FindGameObjectByPath(path);

    // For "arm/hand" the segment length is 3 and more follows, so a child named "arm" is searched
    // for "hand". Comparing the length as well keeps "armor" from matching.
    const size_t segmentLength = std::strcspn(path, "/");
    const bool lastSegment = path[segmentLength] == '\0';
    for (int i = 0; i < GetChildrenCount(); ++i)
    {
        Transform* child = GetChild(i);
        if (child == nullptr)
            continue;
        const char* name = child->GetName();
        if (std::strlen(name) != segmentLength || std::memcmp(name, path, segmentLength) != 0)
            continue;
        if (lastSegment)
            return child;
        // Siblings may share a name, so a match whose subtree lacks the rest of the path does not
        // end the search.
        if (Transform* found = child->FindByPath(path + segmentLength + 1))
            return found;
    }
    return nullptr;
}

Transform* FindGameObjectByPath(const char* path)
{
    bool rootOnly = false;
    if (path[0] == '/')
    {
        ++path;
        rootOnly = true;
        if (path[0] == '\0')
            return nullptr;
    }
    ActiveGameObjectLists lists = GetActiveGameObjectLists();
    if (Transform* found = FindInActiveList(lists.taggedHead, path, rootOnly))
        return found;
    return FindInActiveList(lists.untaggedHead, path, rootOnly);
}

Transform* MatchGameObjectPath(const char* path, GameObject& gameObject, bool rootOnly)
{
    const char* name = gameObject.GetName();
    const size_t nameLength = std::strlen(name);
    if (std::strncmp(path, name, nameLength) != 0)
        return nullptr;
    Transform* transform = GetTransformOf(gameObject);
    if (transform == nullptr || (rootOnly && transform->GetParent() != nullptr))
        return nullptr;

    const char* rest = path + nameLength;
    if (rest[0] == '/')
        ++rest;
    // Only the game object the path starts from has to be active; descendants that FindByPath
    // reaches from it are not tested.
    if (!gameObject.IsActiveInHierarchy())
        return nullptr;
    if (rest[0] == '\0')
        return transform;
    return transform->FindByPath(rest);
}
} // namespace Tarnu
