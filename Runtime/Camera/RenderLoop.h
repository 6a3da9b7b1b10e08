#pragma once
// RenderLoop: the per-camera record through which a camera's visible renderers reach a render
// loop. DoRenderLoop turns the visible nodes into one queue entry per renderer and material, split
// into opaque (queue up to 2500) and transparent entries, culls the lights for the camera and runs
// the chosen loop over the opaque entries, then the skybox, then the transparent entries. The
// forward and vertex-lit loops are made through RenderLoopFactory; without an installed factory a
// camera draws only its clear and skybox. The opaque-stage image filters run after the skybox.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "Runtime/Camera/Culler.h"
#include "Runtime/Camera/ImageFilters.h"
#include "Runtime/Camera/ShadowCulling.h"
#include "Runtime/Math/Rect.h"

class Camera;
class RenderTexture;
class Shader;
namespace Tarnu
{
class Material;
}

enum RenderingPath { kRenderPathVertexLit = 0, kRenderPathForward = 1, kRenderPathPrePass = 2 };
enum { kQueueOpaqueLast = 2500, kQueueTransparentFirst = 2501, kQueueEnd = 5000 };

struct RenderQueueEntry
{
    Tarnu::Material* material;
    int32_t queue;
    int32_t subMeshIndex;
    // -1: the material's shader chooses; else the replacement shader's subshader.
    int32_t subShaderIndex;
    int32_t materialIndex;
    int32_t lightmapIndex;
    int32_t staticBatchIndex;
    // Larger is nearer.
    float sortDistance;
    // Minus the view-space z of the bounds centre (positive in front of the camera).
    float negViewDepth;
    const VisibleNode* node;
    Shader* shader;
};
typedef dynamic_array<RenderQueueEntry> RenderQueueEntries;

class RenderLoop;

// A render loop drawing queue entries (the forward or the vertex-lit loop).
class RenderLoopPass
{
public:
    virtual ~RenderLoopPass() = default;
    virtual void Run(RenderLoop& loop, RenderQueueEntries& entries, bool opaque, bool linear) = 0;
};

class RenderLoopFactory
{
public:
    virtual ~RenderLoopFactory() = default;
    virtual std::unique_ptr<RenderLoopPass> CreateForwardRenderLoop(RenderLoop& loop) = 0;
    virtual std::unique_ptr<RenderLoopPass> CreateVertexLitRenderLoop(RenderLoop& loop) = 0;
};
// Installs the factory (not owned) for render loops created from now on; null for none.
void SetRenderLoopFactory(RenderLoopFactory* factory);

// Made and destroyed with its camera: the constructor and destructor are CreateRenderLoop and
// DeleteRenderLoop, and the loop objects go with their unique pointers (DestroyForwardRenderLoop,
// DestroyVertexLitRenderLoop). The camera reads imageFilters directly (GetImageFilters).
class RenderLoop
{
public:
    explicit RenderLoop(Camera& camera);
    RenderLoop(const RenderLoop&) = delete;
    RenderLoop& operator=(const RenderLoop&) = delete;

    // Copies the camera's view, position and render rectangle, fills the shadow cull record and
    // empties the entry arrays (they keep their capacity).
    void PrepareForCamera(bool renderablesSuppressed, bool replacementActive);
    // One image-filter stage (kImageFilterStage*) towards the target (null: the back buffer). A
    // camera drawing straight into the back buffer has it copied into the filters' texture first;
    // after the opaque stage the transparent queues draw into the scene target.
    void ImageFiltersStage(RenderTexture* target, int stage);

    Camera& camera;
    // Followed by the replacement the caster culling reads.
    ShadowCullData shadowCullData;
    Shader* replacementShader = nullptr;
    int replacementTagID = 0;
    bool replacementTagSet = false;
    Matrix4x4f worldToCamera;
    Rectf renderRect;
    Vector3f cameraPosition;
    bool sortByViewDepth = false;
    bool renderablesSuppressed = false;
    bool replacementActive = false;
    int queueStart = 0, queueEnd = 0;
    RenderQueueEntries opaqueEntries;
    RenderQueueEntries transparentEntries;
    std::unique_ptr<RenderLoopPass> forwardLoop;
    std::unique_ptr<RenderLoopPass> vertexLitLoop;
    ImageFilters imageFilters;
};

// One camera's draw of its visible nodes with the path (kRenderPath*), the replacement shader or
// null and its tag ("" for none).
void DoRenderLoop(RenderLoop& loop, int path, const VisibleNodes& nodes, bool renderablesSuppressed, Shader* replacement,
                  const std::string& replacementTag);
