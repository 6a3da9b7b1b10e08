#pragma once
// Culling output and the per-camera culler. A cull turns the culling parameters and the scene
// registry into one VisibleNode per visible renderer; the culler sends "OnWillRenderObject" to the
// renderers that want it and then copies each renderer's transform block into its node. Emptying a
// culler while a camera renders is deferred until the render nesting count is back to 0, so that
// the draws queued from its nodes never read freed ones. Main thread only.

#include "Runtime/Camera/CullingParameters.h"
#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Filters/BaseRenderer.h"
#include "Runtime/Utilities/dynamic_array.h"

struct VisibleNode
{
    TransformInfo transform;
    BaseRenderer* renderer = nullptr;
    float lodFade = 0.999f;
};
typedef dynamic_array<VisibleNode> VisibleNodes;

// The render nesting count, raised by culls and by the camera rendering sequence; when it falls
// back to 0 the flushes deferred meanwhile are done.
void SetRenderNesting(bool raise);
int GetRenderNesting();

class Culler
{
public:
    Culler();
    // Flushed first.
    ~Culler();
    Culler(const Culler&) = delete;
    Culler& operator=(const Culler&) = delete;

    // Culls the scene (and the camera's own temporary renderers, when given) into output.
    void Cull(CullingParameters& parameters, IntermediateRendererList* cameraIntermediates, VisibleNodes& output);
    // Empties the output; while a camera renders it is logged and done when the nesting ends.
    void Flush();
    bool IsBusy() const { return m_Busy; }
    bool IsFlushPending() const { return m_FlushPending; }
    const dynamic_array<BaseRenderer*>& GetReceivers() const { return m_Receivers; }

    // The callback the camera's cull hands the scene registry.
    static bool AddVisible(void* culler, SceneNode& node, const AABB& bounds);

private:
    friend void SetRenderNesting(bool raise);
    friend void FlushAllCullers();
    friend void ForgetRendererInCullers(const BaseRenderer* renderer);
    void Forget(const BaseRenderer* renderer);

    dynamic_array<BaseRenderer*> m_Receivers;
    VisibleNodes* m_Output;
    bool m_Busy;
    bool m_FlushPending;
};

// A renderer leaving the scene registry while cameras cull or render (destroyed by a script's
// message): every culler's visible nodes and pending receivers drop it, so that nothing reads it
// once it is freed.
void ForgetRendererInCullers(const BaseRenderer* renderer);

// Before the scene loader destroys a level's objects: every culler flushed (deferred while a
// camera renders, logged once), then the registry's start-of-frame visibility update and all
// visibility bytes cleared.
void FlushAllCullers();
