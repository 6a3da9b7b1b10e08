#pragma once
// What the render-loop tests share: a camera at the origin looking down +z drawing through the
// built-in loops on the recording device, quality settings with a chosen pixel light count, lights,
// and renderers that record each draw with the light state it was drawn under.

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Camera/Culler.h"
#include "Runtime/Camera/Light.h"
#include "Runtime/Filters/Renderer.h"
#include "Tests/Native/SceneRendering/SceneRenderingTestSupport.h"
#include "Tests/Native/Shaders/ShaderAssetSupport.h"

class Camera;
class QualitySettings;

// One draw a ProbeRenderer received.
struct ProbeDraw
{
    std::string object;
    int subMesh;
    // The light-kind keyword enabled (ShaderKeywords::kKeywordSpot to kKeywordPointCookie), or -1.
    int lightKeyword;
    ColorRGBAf lightColor0;
    bool vertexLightOn;
    float inverseScale;
    // A shadow keyword other than "SHADOWS_OFF" was on.
    bool shadowed;
};

// A renderer (a box of half size 1, never batched) recording its draws into ProbeDraws().
class ProbeRenderer : public Renderer
{
public:
    ProbeRenderer(MemoryLabel label, ObjectCreationMode mode) : Renderer(kRendererUnknown, label, mode) {}
    void Render(int subMeshIndex, const VertexChannelBindings& channels) override;
    void RecomputeLocalBounds() override { m_TransformInfo.localAABB = AABB(Vector3f::zero, Vector3f(1, 1, 1)); }
};
std::vector<ProbeDraw>& ProbeDraws();

class RenderLoopTest : public RenderTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    void SetPixelLightCount(int count);
    // A material of a shader parsed from source; queue -1 keeps the shader's.
    Tarnu::Material* NewMaterial(const std::string& shaderSource, int queue = -1);
    // A probe renderer named name at the position drawing the materials, and its visible node.
    ProbeRenderer* AddObject(const char* name, const std::vector<Tarnu::Material*>& materials, const Vector3f& position,
                             float inverseScale = 1.0f);
    // Registers the renderer's node as visible (renderers made elsewhere, such as mesh renderers).
    void AddNode(BaseRenderer& renderer, const Vector3f& position);
    Light* NewLight(int type, const Vector3f& position, const ColorRGBAf& color, int mode = kLightRenderModeAuto,
                    float intensity = 1.0f);
    // One camera draw of the visible nodes through the render-loop dispatcher; the draws recorded.
    void Draw(int path, Shader* replacement = nullptr, const std::string& tag = std::string());
    std::vector<std::string> DrawnObjects() const;

    Camera* camera = nullptr;
    std::unique_ptr<ShaderAssets> assets;
    VisibleNodes nodes;
    std::vector<Tarnu::Component*> owned;
    QualitySettings* quality = nullptr;
};
