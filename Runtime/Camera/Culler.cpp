#include "Runtime/Camera/Culler.h"

#include <algorithm>

#include <set>

#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Camera/LODGroupManager.h"
#include "Runtime/Camera/SceneCulling.h"
#include "Runtime/Filters/Renderer.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/Mutex.h"

namespace
{
const char* const kFlushWhileRendering =
    "Flushing Culler but we havent completed rendering. Are you setting material.shader inside of a Render call?";

int gRenderNesting = 0;

std::set<Culler*>& AllCullers()
{
    static std::set<Culler*> cullers;
    return cullers;
}

// Cameras, and so their cullers, are made on the loading thread too, while the main thread walks
// the cullers: the set is used under this lock only.
RecursiveMutex& CullersMutex()
{
    static RecursiveMutex mutex;
    return mutex;
}
}

void SetRenderNesting(bool raise)
{
    gRenderNesting += raise ? 1 : -1;
    if (gRenderNesting != 0)
        return;
    RecursiveMutex::AutoLock lock(CullersMutex());
    for (Culler* culler : AllCullers())
    {
        if (culler->m_FlushPending)
            culler->Flush();
    }
}

int GetRenderNesting()
{
    return gRenderNesting;
}

Culler::Culler() : m_Output(nullptr), m_Busy(false), m_FlushPending(false)
{
    RecursiveMutex::AutoLock lock(CullersMutex());
    AllCullers().insert(this);
}

Culler::~Culler()
{
    m_FlushPending = false;
    if (m_Output != nullptr && gRenderNesting == 0)
        m_Output->clear();
    RecursiveMutex::AutoLock lock(CullersMutex());
    AllCullers().erase(this);
}

bool Culler::AddVisible(void* userData, SceneNode& node, const AABB&)
{
    Culler& culler = *static_cast<Culler*>(userData);
    if (!node.noOnWillRenderObject && node.wantsOnWillRenderObject)
        culler.m_Receivers.push_back(node.renderer);
    // The transform block is filled in once the receivers have run.
    VisibleNode visible;
    visible.transform = TransformInfo();
    visible.transform.worldAABB = AABB(Vector3f(0, 0, 0), Vector3f(0, 0, 0));
    visible.transform.localAABB = visible.transform.worldAABB;
    visible.renderer = node.renderer;
    const LODGroupManager* manager = GetLODGroupManager();
    visible.lodFade = manager != nullptr ? manager->GetLODFade(node.lodGroupIndex, uint32_t(node.lodMask)) : LODGroupManager::kNotFading;
    culler.m_Output->push_back(visible);
    return true;
}

void Culler::Cull(CullingParameters& parameters, IntermediateRendererList* cameraIntermediates, VisibleNodes& output)
{
    SetRenderNesting(true);
    if (m_Busy)
    {
        LogErrorString("Recursive culling with the same camera is not possible");
        SetRenderNesting(false);
        return;
    }
    m_Busy = true;
    m_Output = &output;
    m_Receivers.clear();

    RenderScene& scene = GetRenderScene();
    if (parameters.cullingMask != 0)
        CullRenderScene(scene, parameters, &Culler::AddVisible, this, cameraIntermediates);

    // Handlers may move renderers or change their bounds; removals they cause are queued.
    scene.SetCallbackNesting(true);
    for (BaseRenderer* receiver : m_Receivers)
    {
        if (Renderer* renderer = receiver != nullptr ? dynamic_cast<Renderer*>(receiver) : nullptr)
        {
            MessageData data;
            renderer->SendMessageToGameObject(kOnWillRenderObject, data);
        }
    }
    scene.SetCallbackNesting(false);

    for (VisibleNode& node : output)
        node.transform = node.renderer->UpdateTransformInfo();

    m_Busy = false;
    SetRenderNesting(false);
}

void Culler::Flush()
{
    if (m_Output == nullptr || m_Output->empty())
    {
        m_FlushPending = false;
        return;
    }
    if (gRenderNesting != 0)
    {
        if (!m_FlushPending)
            LogErrorString(kFlushWhileRendering);
        m_FlushPending = true;
        return;
    }
    m_FlushPending = false;
    m_Output->clear();
}

void Culler::Forget(const BaseRenderer* renderer)
{
    // Receivers are walked while their handlers run: the entry stays, emptied.
    std::replace(m_Receivers.begin(), m_Receivers.end(), const_cast<BaseRenderer*>(renderer), static_cast<BaseRenderer*>(nullptr));
    if (m_Output == nullptr)
        return;
    VisibleNode* end = std::remove_if(m_Output->begin(), m_Output->end(), [renderer](const VisibleNode& node) { return node.renderer == renderer; });
    m_Output->resize_uninitialized(static_cast<size_t>(end - m_Output->begin()));
}

void ForgetRendererInCullers(const BaseRenderer* renderer)
{
    // Outside culling and rendering nothing reads the visible nodes before the next cull empties
    // them (and an output may be gone by then).
    if (gRenderNesting == 0)
        return;
    RecursiveMutex::AutoLock lock(CullersMutex());
    for (Culler* culler : AllCullers())
        culler->Forget(renderer);
}

void FlushAllCullers()
{
    if (gRenderNesting != 0)
        LogErrorString(kFlushWhileRendering);
    RecursiveMutex::AutoLock lock(CullersMutex());
    for (Culler* culler : AllCullers())
    {
        // Logged once above; each culler's flush waits for the nesting to end.
        if (gRenderNesting != 0 && culler->m_Output != nullptr && !culler->m_Output->empty())
            culler->m_FlushPending = true;
        else
            culler->Flush();
    }
    if (RenderScene* scene = RenderScenePointer())
    {
        scene->EndFrameVisibility();
        scene->ClearVisibility();
    }
}
