#include "Runtime/Animation/AnimatorBinding.h"

#include <cstring>
#include <vector>

#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Transform/Transform.h"

using namespace lathrik;

namespace
{
// xform component code of each transform curve kind, fixed names "PositionX" .. "ScaleZ".
const int32_t kComponents[10] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10};

int NodeOfId(const Skeleton& skeleton, uint32_t id) { return id == 0 ? 0 : SkeletonFindNode(skeleton, id); }

bool IsHumanNode(int node, const int32_t* humanNodes, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
        if (humanNodes[i] == node)
            return true;
    return false;
}
}

Tarnu::Transform* FindDescendantByName(Tarnu::Transform& t, const char* name)
{
    for (int i = 0; i < t.GetChildrenCount(); ++i)
    {
        Tarnu::Transform* child = t.GetChild(i);
        if (child == nullptr)
            continue;
        const Tarnu::GameObject* object = child->GetGameObject();
        if (object != nullptr && std::strcmp(object->GetName(), name) == 0)
            return child;
        if (Tarnu::Transform* found = FindDescendantByName(*child, name))
            return found;
    }
    return nullptr;
}

SkeletonMask* CreateLayerSkeletonMask(const SkeletonMask& constant, const Skeleton& skeleton, memory::Allocator& allocator)
{
    std::vector<SkeletonMaskElement> elements;
    bool fullWeight = true;
    for (uint32_t e = 0; e < constant.m_Count; ++e)
    {
        const int node = NodeOfId(skeleton, constant.m_Data[e].m_Index);
        if (node < 0)
            continue;
        elements.push_back({static_cast<uint32_t>(node), constant.m_Data[e].m_Weight});
        fullWeight = fullWeight && constant.m_Data[e].m_Weight >= 1.0f;
    }
    if (elements.empty() || (elements.size() == skeleton.m_Count && fullWeight))
        return nullptr;
    return CreateSkeletonMask(static_cast<uint32_t>(elements.size()), elements.data(), allocator);
}

bool BindClipCurveTargets(const Skeleton& skeleton, const ClipMuscleConstant& constant, ClipMemory& memory, const int32_t* humanNodes,
                          uint32_t humanNodeCount)
{
    const ValueArrayConstant& binding = *constant.m_Clip->m_Binding;
    bool onHumanNodes = false;
    for (uint32_t l = 0; l < binding.m_Count && l < ClipCurveCount(*constant.m_Clip); ++l)
    {
        const ValueConstant& value = binding.m_ValueArray[l];
        for (int c = 0; c < 10; ++c)
        {
            if (value.m_TypeID != FixedNameId(kFirstTransformComponentName + c))
                continue;
            const int node = NodeOfId(skeleton, value.m_ID);
            if (node < 0)
                break;
            memory.curveTargets[l] = {node, kComponents[c]};
            onHumanNodes = onHumanNodes || IsHumanNode(node, humanNodes, humanNodeCount);
            break;
        }
    }
    return onHumanNodes;
}
