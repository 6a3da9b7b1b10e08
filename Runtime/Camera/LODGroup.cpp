/*
 * Links the renderers of a group's detail levels to that group and tells the LODGroupManager where
 * the group is and how large. Register stores the group's index and a mask of levels in the
 * renderers' scene nodes, and Unregister takes both back. m_ManagerIndex holds the state: -1 is
 * not registered, 0 is registered without a manager record, and a positive value is the record's
 * index. Loading and deactivation switch between these states, while transform messages only
 * refresh an existing record.
 */
#include "Runtime/Camera/LODGroup.h"

#include <algorithm>
#include <cmath>

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Camera/LODGroupManager.h"
#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Filters/Renderer.h"
#include "Runtime/Misc/SettingsHooks.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TransferFunctions/SerializeContainers.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

using Tarnu::GameObject;
using Tarnu::Transform;

namespace
{
// The change-mask bit of a scale change.
constexpr int kScaleChanged = 8;

void LODGroupTransformChanged(Object* receiver, int, MessageData& data)
{
    // The cast holds because InitializeClass installs this handler for the LODGroup class.
    static_cast<LODGroup*>(receiver)->TransformChanged(data.GetInt());
}

Renderer* ResolveRenderer(int instanceID)
{
    return dynamic_cast<Renderer*>(ResolveInstanceID(instanceID));
}

// Null means the renderer has no usable node: there is no scene, it is not in the scene, or its
// handle lies past the node count. Callers then skip the node but keep the link between renderer
// and group.
SceneNode* NodeOf(Renderer& renderer)
{
    RenderScene* scene = RenderScenePointer();
    if (scene == nullptr || !renderer.IsInScene() || renderer.GetSceneHandle() >= scene->GetNodeCount())
        return nullptr;
    return &scene->GetNode(renderer.GetSceneHandle());
}

const char* NameOf(Tarnu::Component& component)
{
    GameObject* gameObject = component.GetGameObject();
    return gameObject != nullptr ? gameObject->GetName() : "";
}
}

template<class TransferFunction>
void LODRenderer::Transfer(TransferFunction& transfer)
{
    TransferInstanceIDReference(renderer, "renderer", PPtrTypeString(ClassID_Renderer), transfer);
}

template<class TransferFunction>
void LOD::Transfer(TransferFunction& transfer)
{
    // A remapping pass is concerned with object references alone, so plain values are left out of
    // it.
    if constexpr (!TransferFunction::IsRemapping())
        transfer.Transfer(screenRelativeHeight, "screenRelativeHeight");
    transfer.Transfer(renderers, "renderers");
}

LODGroup::LODGroup(MemoryLabel label, ObjectCreationMode mode)
    : Component(label, mode)
    , m_Size(1.0f)
    , m_ManagerIndex(-1)
    , m_Enabled(true)
    , m_ScreenRelativeTransitionHeight(0.0f)
{
}

LODGroup::~LODGroup()
{
    Unregister();
}

void LODGroup::ResetToDefaults()
{
    m_LocalReferencePoint = Vector3f(0.0f, 0.0f, 0.0f);
    m_Size = 1.0f;
    m_ScreenRelativeTransitionHeight = 0.0f;
    m_LODs.clear();
}

void LODGroup::ContextualReset()
{
    // The levels are appended, so this expects the empty list that ResetToDefaults leaves; on a
    // filled list it would add three more.
    for (float height : {0.6f, 0.3f, 0.1f})
        m_LODs.emplace_back(height);
}

void LODGroup::CheckConsistency()
{
    // Levels beyond the limit would be ignored by Register and GetIndexAndMask, which stop at the
    // same constant.
    Component::CheckConsistency();
    if (m_LODs.size() > kMaxLODLevels)
        m_LODs.resize(kMaxLODLevels);
}

void LODGroup::PostLoadAwake(int mode)
{
    Component::PostLoadAwake(mode);
    // Loading may have changed the levels or the enabled flag, so old links are dropped and built
    // anew. An inactive object stays unregistered.
    Unregister();
    GameObject* gameObject = GetGameObject();
    if (gameObject != nullptr && gameObject->IsActiveInHierarchy())
        Register();
}

void LODGroup::HandleDeactivation(int)
{
    Unregister();
}

Vector3f LODGroup::GetWorldReferencePoint()
{
    GameObject* gameObject = GetGameObject();
    Transform* transform = gameObject != nullptr ? GetTransformOf(*gameObject) : nullptr;
    return transform != nullptr ? transform->TransformPoint(m_LocalReferencePoint) : m_LocalReferencePoint;
}

float LODGroup::GetWorldSize()
{
    GameObject* gameObject = GetGameObject();
    Transform* transform = gameObject != nullptr ? GetTransformOf(*gameObject) : nullptr;
    if (transform == nullptr)
        return m_Size;
    // The largest axis counts, and Abs makes mirrored scales count by their magnitude: size 2 with
    // scale (1, -3, 2) gives 6.
    const Vector3f scale = Abs(transform->GetLossyScale());
    return m_Size * std::max(scale.x, std::max(scale.y, scale.z));
}

// Expects an unregistered group. The manager index is settled first because the loop below copies
// it into the nodes. A disabled group gets index 0 but still claims its renderers, so a second
// group naming them is still reported.
void LODGroup::Register()
{
    LODGroupManager* manager = GetLODGroupManager();
    if (m_Enabled && manager != nullptr)
        manager->AddGroup(*this, GetWorldReferencePoint(), GetWorldSize());
    else
        m_ManagerIndex = 0;

    const size_t levelCount = std::min<size_t>(m_LODs.size(), kMaxLODLevels);
    for (size_t level = 0; level < levelCount; ++level)
    {
        // Level 0 is bit 1, level 1 is bit 2, level 2 is bit 4. A renderer listed in levels 0 and
        // 1 ends up with mask 3.
        const int32_t bit = 1 << level;
        for (const LODRenderer& reference : m_LODs[level].renderers)
        {
            Renderer* renderer = ResolveRenderer(reference.renderer);
            if (renderer == nullptr)
                continue;
            LODGroup* owner = renderer->GetLODGroup();
            if (owner == nullptr)
            {
                // The first mention claims the renderer and assigns the mask outright, which
                // clears old bits; later mentions in this group only add theirs. The renderer
                // therefore enters m_RegisteredRenderers once.
                renderer->SetLODGroup(this);
                if (SceneNode* node = NodeOf(*renderer))
                {
                    node->lodGroupIndex = m_ManagerIndex;
                    node->lodMask = bit;
                }
                m_RegisteredRenderers.push_back(renderer);
            }
            else if (owner != this)
            {
                // The earlier group keeps the renderer. It is not added to this group's list, so
                // Unregister here will not detach it from its owner.
                LogWarningString(FormatString("Renderer '%s' is registered with more than one LODGroup ('%s' and '%s').",
                                              NameOf(*renderer), NameOf(*this), NameOf(*owner)),
                                 __LINE__, renderer->GetInstanceID());
            }
            else if (SceneNode* node = NodeOf(*renderer))
                node->lodMask |= bit;
        }
    }
}

void LODGroup::Unregister()
{
    // This makes repeated calls harmless, as when the destructor follows a deactivation.
    if (m_ManagerIndex == -1)
        return;
    for (Renderer* renderer : m_RegisteredRenderers)
    {
        renderer->SetLODGroup(nullptr);
        if (SceneNode* node = NodeOf(*renderer))
        {
            node->lodGroupIndex = 0;
            node->lodMask = 0;
        }
    }
    m_RegisteredRenderers.clear();
    LODGroupManager* manager = GetLODGroupManager();
    // Index 0 means no record was made, so there is none to remove. The index is reset only after
    // RemoveGroup has received the group.
    if (m_ManagerIndex != 0 && manager != nullptr)
        manager->RemoveGroup(*this);
    m_ManagerIndex = -1;
}

void LODGroup::SetManagerIndex(int index)
{
    m_ManagerIndex = index;
    // The nodes hold copies of the index, so they must follow when it changes, or they would refer
    // to another group's record.
    for (Renderer* renderer : m_RegisteredRenderers)
    {
        if (SceneNode* node = NodeOf(*renderer))
            node->lodGroupIndex = index;
    }
}

void LODGroup::RemoveRenderer(Renderer& renderer)
{
    auto found = std::find(m_RegisteredRenderers.begin(), m_RegisteredRenderers.end(), &renderer);
    if (found == m_RegisteredRenderers.end())
        return;
    *found = m_RegisteredRenderers.back();
    m_RegisteredRenderers.pop_back();
}

// Computes from the level lists what Register writes to a node, comparing instance IDs, so it
// needs no scene node. The mask is 0 for a renderer that is not listed, and the index is passed on
// as it stands, even when it is -1 or 0.
void LODGroup::GetIndexAndMask(const Renderer& renderer, int& index, uint32_t& mask) const
{
    mask = 0;
    const size_t levelCount = std::min<size_t>(m_LODs.size(), kMaxLODLevels);
    for (size_t level = 0; level < levelCount; ++level)
    {
        for (const LODRenderer& reference : m_LODs[level].renderers)
        {
            if (reference.renderer == renderer.GetInstanceID())
                mask |= 1u << level;
        }
    }
    index = m_ManagerIndex;
}

void LODGroup::TransformChanged(int changeMask)
{
    LODGroupManager* manager = GetLODGroupManager();
    // Both 0 and -1 mean there is no record to update.
    if (m_ManagerIndex <= 0 || manager == nullptr)
        return;
    // The world size depends on the scale alone, so a plain move or rotation updates just the
    // reference point.
    if (changeMask & kScaleChanged)
        manager->UpdateGroupRecord(m_ManagerIndex, *this, GetWorldReferencePoint(), GetWorldSize());
    else
        manager->UpdateReferencePoint(m_ManagerIndex, GetWorldReferencePoint());
}

// One function serves writing, reading, remapping and the type tree, so the order of the calls is
// the stored layout: moving a line changes the format of serialized data.
template<class TransferFunction>
void LODGroup::Transfer(TransferFunction& transfer)
{
    Component::Transfer(transfer);
    if constexpr (!TransferFunction::IsRemapping())
    {
        transfer.Transfer(m_LocalReferencePoint, "m_LocalReferencePoint");
        transfer.Transfer(m_Size, "m_Size");
        transfer.Transfer(m_ScreenRelativeTransitionHeight, "m_ScreenRelativeTransitionHeight");
    }
    transfer.Transfer(m_LODs, "m_LODs");
    if constexpr (!TransferFunction::IsRemapping())
        transfer.Transfer(m_Enabled, "m_Enabled", static_cast<TransferMetaFlags>(1 | kAlignBytesFlag));
}

void LODGroup::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void LODGroup::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void LODGroup::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void LODGroup::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "LODGroup"); }

template void LODGroup::Transfer(WriteStreamTransfer&);
template void LODGroup::Transfer(ReadStreamTransfer&);
template void LODGroup::Transfer(ReferenceRemapTransfer&);
template void LODGroup::Transfer(TypeTreeBuildTransfer&);

namespace
{
void SetLODBias(float bias)
{
    // The manager is looked up on each call, and without one the value is dropped.
    if (LODGroupManager* manager = GetLODGroupManager())
        manager->lodBias = bias;
}

void SetMaximumLODLevel(int level)
{
    if (LODGroupManager* manager = GetLODGroupManager())
        manager->maximumLODLevel = level;
}
}

void LODGroup::InitializeClass()
{
    AddMessageHandlerForClass(ClassID_LODGroup, kOnTransformChanged, LODGroupTransformChanged, kIntMessageParameter);
    CreateLODGroupManager();
    GetSettingsHooks().setLODBias = SetLODBias;
    GetSettingsHooks().setMaximumLODLevel = SetMaximumLODLevel;
}

void LODGroup::CleanupClass()
{
    // The hooks are cleared before the manager is destroyed, the reverse of the order in
    // InitializeClass.
    GetSettingsHooks().setLODBias = nullptr;
    GetSettingsHooks().setMaximumLODLevel = nullptr;
    DestroyLODGroupManager();
}
