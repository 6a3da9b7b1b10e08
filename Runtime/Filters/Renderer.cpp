/*
 * Moves renderers in and out of the RenderScene and fills the nodes they hold there. Becoming
 * enabled, active or non-empty links a renderer into an intrusive queue; UpdateQueuedRenderers
 * drains it, and UpdateSceneRegistration then adds or refreshes the node. Leaving the scene skips
 * the queue and takes effect at once. Transform and layer messages arrive through two class-wide
 * handlers, which mark the bounds dirty or rewrite the node's layer. The queue head and the
 * identity transform are shared by all renderers and have no locking.
 */
#include "Runtime/Filters/Renderer.h"

#include <cmath>

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Camera/LODGroup.h"
#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Geometry/AABBUtility.h"
#include "Runtime/Transform/Transform.h"

using Tarnu::GameObject;
using Tarnu::Transform;

namespace
{
// Bit of a game object's supported messages: a component receives "OnWillRenderObject".
constexpr uint32_t kWantsOnWillRenderObject = 16;

// Its links stay null until QueueHead first runs, so the list is reached through that function and
// not directly.
RendererQueueLink gQueueHead;
// Shared by the statically batched renderers that have no batch root; held by id, so that a
// destroyed one is made again.
PPtr<Transform> gIdentityTransform;

RendererQueueLink& QueueHead()
{
    // An empty queue is a head that points to itself, so appending and unlinking need no special
    // case for the first or last link.
    if (gQueueHead.next == nullptr)
        gQueueHead.next = gQueueHead.prev = &gQueueHead;
    return gQueueHead;
}

void Unlink(RendererQueueLink& link)
{
    if (!link.IsLinked())
        return;
    link.prev->next = link.next;
    link.next->prev = link.prev;
    // A null next is what IsLinked tests; without this reset the renderer would count as queued
    // and could not be queued again.
    link.next = link.prev = nullptr;
}

void AppendToQueue(RendererQueueLink& link)
{
    RendererQueueLink& head = QueueHead();
    link.prev = head.prev;
    link.next = &head;
    // The old tail must be updated before head.prev is overwritten. In an empty queue the old tail
    // is the head itself, so this also sets head.next.
    head.prev->next = &link;
    head.prev = &link;
}

// A class derived from Renderer's id whose code is not a Renderer (registered by id alone, or given
// other code) receives Renderer's messages too: it is skipped.
void RendererTransformChanged(Object* receiver, int, MessageData&)
{
    if (Renderer* renderer = dynamic_cast<Renderer*>(receiver))
        renderer->MarkTransformDirty();
}

void OnLayersChanged(Object* receiver, int, MessageData&)
{
    if (Renderer* renderer = dynamic_cast<Renderer*>(receiver))
        renderer->RefreshSceneLayer();
}

// Made on first use, so that a process without statically batched renderers has no such object.
Transform* SharedIdentityTransform()
{
    if (Transform* existing = gIdentityTransform.Resolve())
        return existing;
    Transform* transform = static_cast<Transform*>(ProduceObjectOfClass(ClassID_Transform, 0, kMemBaseObject, CreationModeDefault));
    transform->ResetToDefaults();
    transform->SetHideFlags(kHideAndDontSaveFlags);
    gIdentityTransform = PPtr<Transform>(transform);
    return transform;
}
}

Renderer::Renderer(RendererType type, MemoryLabel label, ObjectCreationMode mode)
    : Component(label, mode), BaseRenderer(type), m_SceneHandle(kInvalidSceneHandle), m_Materials(kMemRenderer),
      m_SubsetIndices(kMemRenderer), m_LODGroup(nullptr), m_Enabled(true), m_HasContent(true), m_UseLightProbes(false),
      m_LightProbeSearchHint(-1)
{
    m_QueueLink.owner = this;
}

// The scene is called directly instead of through RemoveFromScene, so no became-invisible messages
// go out from a half-destroyed object.
Renderer::~Renderer()
{
    // Deleted while registered (without leaving the scene first): the node must not outlive it.
    if (IsInScene() && RenderScenePointer() != nullptr)
        RenderScenePointer()->RemoveRenderer(m_SceneHandle);
    // A link left in the queue would lead the next drain to a deleted owner.
    Unlink(m_QueueLink);
    if (m_LODGroup != nullptr)
        m_LODGroup->RemoveRenderer(*this);
}

// ---- Scene registration ----

bool Renderer::ShouldBeInScene()
{
    if (!m_Enabled || !m_HasContent)
        return false;
    GameObject* gameObject = GetGameObject();
    return gameObject != nullptr && gameObject->IsActiveInHierarchy();
}

void Renderer::SetContentVisible(bool visible)
{
    m_HasContent = visible;
    bool shouldBeInScene = ShouldBeInScene();
    // Compares the wanted state with the actual one. A renderer queued and then disabled before
    // the drain returns here still linked; the drain finds ShouldBeInScene false and adds nothing.
    if (shouldBeInScene == IsInScene())
        return;
    if (shouldBeInScene)
    {
        SetQueuedForSceneUpdate(true);
        return;
    }
    RemoveFromScene();
    Unlink(m_QueueLink);
    FireEventCallbacks(kBecameInvisible);
}

void Renderer::SetEnabled(bool enabled)
{
    m_Enabled = enabled;
    // Passing the unchanged content flag makes SetContentVisible evaluate the new enabled state.
    SetContentVisible(m_HasContent);
}

void Renderer::PostLoadAwake(int mode)
{
    Component::PostLoadAwake(mode);
    if (!(mode & 1))
        SetContentVisible(m_HasContent);
    GameObject* gameObject = GetGameObject();
    // Looks at the active state only: a disabled renderer may be queued too, and the drain sorts
    // it out. One already in the scene is queued as well, so that its node picks up the loaded
    // values.
    SetQueuedForSceneUpdate(gameObject != nullptr && gameObject->IsActiveInHierarchy());
}

void Renderer::HandleDeactivation(int mode)
{
    Component::HandleDeactivation(mode);
    RemoveFromScene();
    // Without this a renderer waiting to be added would still be updated by the next drain.
    Unlink(m_QueueLink);
}

void Renderer::RemoveFromScene()
{
    if (!IsInScene())
        return;
    GetRenderScene().RemoveRenderer(m_SceneHandle);
    // Cleared before BecameInvisible, so that message receivers already see the renderer outside
    // the scene.
    m_SceneHandle = kInvalidSceneHandle;
    if (IsVisibleInScene())
        BecameInvisible();
}

void Renderer::SetQueuedForSceneUpdate(bool queued)
{
    // A renderer that is already queued keeps its place and is not linked twice.
    if (queued == IsQueuedForSceneUpdate())
        return;
    Unlink(m_QueueLink);
    if (queued)
        AppendToQueue(m_QueueLink);
}

void Renderer::UpdateSceneRegistration()
{
    // Checked again here because the state may have changed between queueing and the drain.
    if (!ShouldBeInScene())
    {
        RemoveFromScene();
        return;
    }
    if (!IsInScene())
        m_SceneHandle = GetRenderScene().AddRenderer(*this);
    RefreshSceneNode();
}

void Renderer::RefreshSceneNode()
{
    if (!IsInScene())
        return;
    RenderScene& scene = GetRenderScene();
    // The bounds are written straight into the scene's own storage for this handle, after which
    // the node's dirty mark can be cleared.
    GetWorldAABB(scene.GetBounds(m_SceneHandle));
    SceneNode& node = scene.GetNode(m_SceneHandle);
    node.boundsDirty = 0;
    GameObject* gameObject = GetGameObject();
    node.wantsOnWillRenderObject = gameObject != nullptr && (gameObject->GetSupportedMessages() & kWantsOnWillRenderObject);
    node.layer = GetLayer();
    RefreshLODGroupInfo(node);
}

void Renderer::RefreshLODGroupInfo(SceneNode& node)
{
    int index = 0;
    uint32_t mask = 0;
    if (m_LODGroup != nullptr)
        m_LODGroup->GetIndexAndMask(*this, index, mask);
    node.lodGroupIndex = index;
    node.lodMask = static_cast<int32_t>(mask);
}

void Renderer::SupportedMessagesChanged(uint32_t messages)
{
    // Outside the scene nothing needs storing: RefreshSceneNode reads the current messages when
    // the node is added.
    if (IsInScene())
        GetRenderScene().GetNode(m_SceneHandle).wantsOnWillRenderObject = (messages & kWantsOnWillRenderObject) != 0;
}

void Renderer::RefreshSceneLayer()
{
    if (IsInScene())
        GetRenderScene().GetNode(m_SceneHandle).layer = GetLayer();
}

int Renderer::GetLayer()
{
    GameObject* gameObject = GetGameObject();
    return gameObject != nullptr ? static_cast<int>(gameObject->GetLayer()) : 0;
}

// ---- Visibility ----

void Renderer::BecameVisible()
{
    m_IsVisible = true;
    FireEventCallbacks(kBecameVisible);
    MessageData data;
    if (GameObject* gameObject = GetGameObject())
        gameObject->SendMessageToComponents(kOnBecameVisible, data);
}

void Renderer::BecameInvisible()
{
    // The order mirrors BecameVisible: there the event callbacks run before the components'
    // message, here after it. In both the flag changes first, so receivers read the new state.
    m_IsVisible = false;
    MessageData data;
    if (GameObject* gameObject = GetGameObject())
        gameObject->SendMessageToComponents(kOnBecameInvisible, data);
    FireEventCallbacks(kBecameInvisible);
}

// ---- Transform and bounds ----

void Renderer::MarkTransformDirty()
{
    m_TransformDirty = true;
    // The world box depends on the matrix, so a moved transform outdates the bounds too.
    MarkBoundsDirty();
}

void Renderer::MarkBoundsDirty()
{
    m_BoundsDirty = true;
    if (IsInScene())
        GetRenderScene().MarkNodeDirty(m_SceneHandle);
}

Transform* Renderer::GetDrawingTransform()
{
    // An empty index table means that the renderer is not statically batched and draws with its
    // own transform, or null without a game object.
    if (m_SubsetIndices.empty())
    {
        GameObject* gameObject = GetGameObject();
        return gameObject != nullptr ? Tarnu::GetTransformOf(*gameObject) : nullptr;
    }
    if (Transform* root = m_StaticBatchRoot.Resolve())
        return root;
    return SharedIdentityTransform();
}

void Renderer::RefreshTransformBlock()
{
    Transform* transform = GetDrawingTransform();
    TransformInfo& info = m_TransformInfo;
    if (m_TransformDirty)
    {
        info.invScale = 1.0f;
        if (transform != nullptr)
            info.transformType = transform->GetCachedLocalToWorldMatrix(info.worldMatrix);
        else
        {
            info.worldMatrix.MakeIdentity();
            info.transformType = 0;
        }
    }
    if (m_BoundsDirty)
        RecomputeLocalBounds();
    // Must come before the world matrix is replaced below, while the matrix and the local box
    // still belong together.
    TransformAABBByMatrix(info.localAABB, info.worldMatrix, info.worldAABB);
    if (info.transformType == 0 || transform == nullptr)
        return;
    Matrix4x4f scale;
    float uniformScale = 1.0f;
    info.transformType = transform->GetWorldMatrixAndScale(info.worldMatrix, scale, uniformScale);
    // A uniform scale of 2 gives an inverse of 0.5.
    info.invScale = 1.0f / uniformScale;
    if (info.transformType & Tarnu::kNonUniformScaleTransform)
    {
        // The local box is computed afresh before scaling, since it may still hold the scaled
        // result of an earlier pass. With a scale of 2 on x, an extent of 1 would otherwise become
        // 2, then 4.
        RecomputeLocalBounds();
        AABB local = info.localAABB;
        TransformAABBByMatrix(local, scale, info.localAABB);
    }
}

// ---- Static batching ----

int Renderer::GetSubsetIndex(int index) const
{
    // Without batching, material slot i draws submesh i; the table lookup has no range check.
    return m_SubsetIndices.empty() ? index : static_cast<int>(m_SubsetIndices[index]);
}

void Renderer::FixSubsetIndices()
{
    // Keeps one index per material slot. Indices {4, 5} with four materials become {4, 5, 2, 3};
    // with one material they become {4}. An empty table stays empty, because that marks an
    // unbatched renderer.
    if (!m_SubsetIndices.empty() && m_SubsetIndices.size() != m_Materials.size())
    {
        size_t old = m_SubsetIndices.size();
        m_SubsetIndices.resize_uninitialized(m_Materials.size());
        for (size_t i = old; i < m_SubsetIndices.size(); ++i)
            m_SubsetIndices[i] = static_cast<uint32_t>(i);
    }
    MarkBoundsDirty();
}

void Renderer::SetSubsetIndices(const IndexArray& indices)
{
    m_SubsetIndices = indices;
    FixSubsetIndices();
}

void Renderer::ClearSubsetIndices()
{
    m_SubsetIndices.clear();
    MarkBoundsDirty();
}

void Renderer::CheckConsistency()
{
    Component::CheckConsistency();
    // Loaded or edited data can hold index and material arrays of different lengths.
    FixSubsetIndices();
}

// ---- Materials ----

void Renderer::SetMaterialCount(int count)
{
    // A negative count is ignored. Slots added by a larger count start as empty references.
    if (count < 0 || static_cast<size_t>(count) == m_Materials.size())
        return;
    m_Materials.resize_initialized(static_cast<size_t>(count), PPtr<Tarnu::Material>());
    FixSubsetIndices();
    MarkBoundsDirty();
}

void Renderer::StoreMaterialAt(PPtr<Tarnu::Material> material, int index)
{
    m_Materials[index] = material;
}

void Renderer::ContextualReset()
{
    Component::ContextualReset();
    // A renderer that already has exactly one slot keeps its material, as an equal count returns
    // early.
    SetMaterialCount(1);
}

// ---- Class callbacks and the queue ----

void Renderer::InitializeClass()
{
    AddMessageHandlerForClass(ClassID_Renderer, kOnTransformChanged, RendererTransformChanged, kIntMessageParameter);
    AddMessageHandlerForClass(ClassID_Renderer, kOnLayersChanged, OnLayersChanged);
}

void Renderer::CleanupClass()
{
    // Only the reference is dropped; the transform object itself is not destroyed here.
    gIdentityTransform = PPtr<Transform>();
}

Vector3f GetLightProbeInterpolationPosition(Renderer& renderer, const TransformInfo* visibleNode)
{
    if (Transform* anchor = renderer.GetLightProbeAnchor().Resolve())
        return anchor->GetWorldPosition();
    AABB bounds;
    if (visibleNode != nullptr)
        bounds = visibleNode->worldAABB;
    else
        renderer.GetWorldAABB(bounds);
    const Vector3f& c = bounds.GetCenter();
    const Vector3f& e = bounds.GetExtent();
    // The extent is tested along with the centre: a box centred at (1, 2, 3) with an infinite
    // extent still gives (0, 0, 0).
    for (float value : {c.x, c.y, c.z, e.x, e.y, e.z})
    {
        if (!std::isfinite(value))
            return Vector3f::zero;
    }
    return c;
}

void UpdateQueuedRenderers()
{
    RendererQueueLink& head = QueueHead();
    while (head.next != &head)
    {
        RendererQueueLink& link = *head.next;
        // Unlinking first lets an update queue the same renderer again. The head is read anew on
        // each pass, so links added or removed during an update are handled, but an update that
        // always queued itself again would keep this loop from ending.
        Unlink(link);
        link.owner->UpdateSceneRegistration();
    }
}

bool HasQueuedRenderers()
{
    RendererQueueLink& head = QueueHead();
    return head.next != &head;
}

void ClearRendererSceneQueue()
{
    RendererQueueLink& head = QueueHead();
    // Links are dropped without updating their owners, so renderers still waiting are not added to
    // the scene.
    while (head.next != &head)
        Unlink(*head.next);
}
