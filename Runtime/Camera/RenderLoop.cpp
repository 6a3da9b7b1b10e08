/*
 * Turns a camera's visible nodes into queue entries and drives the order in which they are drawn.
 * DoRenderLoop first calls PrepareForCamera, which the light culling and the depth sums depend on,
 * then fills the two entry arrays and hands them to the loops made in the constructor, with the
 * skybox between. The RenderLoop record is the shared state, from which QueuedRenderables also
 * takes the queue range and flags. Entries point into the caller's node list, so that list must
 * stay unchanged until the call returns.
 */
#include "Runtime/Camera/RenderLoop.h"

#include <cmath>
#include <cstring>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/ReplacementRenderLoop.h"
#include "Runtime/Camera/SceneLights.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Misc/PlayerRegistries.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Shaders/ShaderTagId.h"
#include "Runtime/Utilities/Log.h"

namespace
{
RenderLoopFactory* gFactory = nullptr;

bool IsFiniteFloat(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    // An exponent of all ones means infinity or NaN: 1.0f has the bits 0x3f800000 and passes,
    // infinity has 0x7f800000 and fails.
    return (bits & 0x7f800000u) != 0x7f800000u;
}

void RunPass(RenderLoopPass* pass, RenderLoop& loop, RenderQueueEntries& entries, bool opaque, bool linear)
{
    if (pass != nullptr)
        pass->Run(loop, entries, opaque, linear);
}
}

void SetRenderLoopFactory(RenderLoopFactory* factory)
{
    gFactory = factory;
}

RenderLoop::RenderLoop(Camera& owner) : camera(owner)
{
    if (gFactory != nullptr)
    {
        forwardLoop = gFactory->CreateForwardRenderLoop(*this);
        vertexLitLoop = gFactory->CreateVertexLitRenderLoop(*this);
    }
}

void RenderLoop::PrepareForCamera(bool suppressed, bool replacement)
{
    worldToCamera = camera.GetWorldToCameraMatrix();
    cameraPosition = camera.GetCameraToWorldMatrix().GetPosition();
    renderRect = camera.GetRenderRectangle();
    const int sortMode = camera.GetTransparencySortMode();
    // Mode 2 forces view depth, mode 1 forces distance, and other values follow the projection:
    // orthographic sorts by depth.
    sortByViewDepth = sortMode == 2 || (sortMode != 1 && camera.GetOrthographic());
    renderablesSuppressed = suppressed;
    replacementActive = replacement;
    SetupShadowCullData(camera, cameraPosition, shadowCullData);
    opaqueEntries.clear();
    transparentEntries.clear();
}

void DoRenderLoop(RenderLoop& loop, int path, const VisibleNodes& nodes, bool renderablesSuppressed, Shader* replacement,
                  const std::string& replacementTag)
{
    GfxDevice* device = HasCurrentGfxDevice() ? &CurrentGfxDevice() : nullptr;
    const bool wireframe = device != nullptr && device->GetWireframeMode();
    loop.PrepareForCamera(renderablesSuppressed, replacement != nullptr);
    SceneLights* lights = GetSceneLights();
    if (lights != nullptr)
        lights->CullForCamera(loop.shadowCullData);
    loop.replacementShader = replacement;
    loop.replacementTagID = ShaderTagId(replacementTag.c_str()).id;
    loop.replacementTagSet = !replacementTag.empty();

    const Vector4f depthRow = loop.worldToCamera.GetRow(2);
    for (const VisibleNode& node : nodes)
    {
        if (!IsFiniteFloat(node.transform.invScale))
            continue;
        const Vector3f center = node.transform.worldAABB.GetCenter();
        const float viewZ = depthRow.x * center.x + depthRow.y * center.y + depthRow.z * center.z + depthRow.w;
        // Both measures grow towards the camera: by view depth, 5 units ahead gives -5 and 10
        // gives -10; by distance, 3 units away gives -9.
        const float distance = loop.sortByViewDepth ? viewZ : -SqrMagnitude(loop.cameraPosition - center);
        BaseRenderer& renderer = *node.renderer;
        const int materialCount = renderer.GetMaterialCount();
        if (materialCount == 0)
            continue;
        const float offset = renderer.GetSortDepthOffset();
        const int staticBatch = renderer.GetStaticBatchIndex();
        const int lightmapIndex = renderer.HasLightmapIndex() ? renderer.GetLightmapIndex() : 255;
        for (int i = 0; i < materialCount; ++i)
        {
            Tarnu::Material* material = renderer.GetMaterial(i);
            if (material == nullptr)
                material = Tarnu::FallbackRendererMaterial();
            Shader* shader = material->ShaderOrFallback();
            const int subShader = replacement != nullptr
                                      ? ReplacementSubShaderIndex(*shader, *replacement, loop.replacementTagID, loop.replacementTagSet)
                                      : -1;
            // A material for which the replacement has no matching sub-shader is left out, not
            // drawn with its own shader.
            if (replacement != nullptr && subShader < 0)
                continue;
            RenderQueueEntry entry;
            entry.material = material;
            entry.queue = material->GetRenderQueue();
            entry.subMeshIndex = renderer.GetSubsetIndex(i);
            entry.subShaderIndex = subShader;
            entry.materialIndex = i;
            entry.lightmapIndex = lightmapIndex;
            entry.staticBatchIndex = staticBatch;
            // A positive offset moves the entry away: -9 with an offset of 1 becomes -10. Unless
            // view depth is used, the offset thus acts on a squared length.
            entry.sortDistance = distance - offset;
            entry.negViewDepth = -viewZ;
            entry.node = &node;
            // Only the shader and sub-shader are replaced; queue and material stay the renderer's
            // own, so a replaced draw keeps its place: queue 2500 goes to the opaque array, 2501
            // to the transparent one.
            entry.shader = replacement != nullptr ? replacement : shader;
            (entry.queue <= kQueueOpaqueLast ? loop.opaqueEntries : loop.transparentEntries).push_back(entry);
        }
    }

    const bool linear = ActiveColorSpace() == kLinearColorSpace;
    loop.queueStart = 0;
    loop.queueEnd = kQueueTransparentFirst;
    if (path == kRenderPathPrePass)
        LogErrorString("Pre-pass rendering loop should never happen on this platform!");
    else
        RunPass(path == kRenderPathForward ? loop.forwardLoop.get() : loop.vertexLitLoop.get(), loop, loop.opaqueEntries, true, linear);

    if (device != nullptr && linear)
        device->SetSRGBWriteEnabled(true);
    loop.camera.RenderSkybox();
    if (device != nullptr && linear)
        device->SetSRGBWriteEnabled(false);

    loop.queueStart = kQueueTransparentFirst;
    loop.queueEnd = kQueueEnd;
    // The test differs from the opaque one: after a pre-pass request, which drew no opaque
    // entries, the transparent entries still go through the forward loop.
    RunPass(path == kRenderPathVertexLit ? loop.vertexLitLoop.get() : loop.forwardLoop.get(), loop, loop.transparentEntries, false, linear);
    if (lights != nullptr)
        lights->EndCamera();
    // Puts back the mode read at the start, in case a pass or the skybox changed it.
    if (device != nullptr)
        device->SetWireframeMode(wireframe);
}
