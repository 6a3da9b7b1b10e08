/*
 * Records what the render loop asks of its renderers, so that tests can compare draw order and
 * light state. AddObject, AddNode and NewLight build a scene by hand, Draw sends the visible nodes
 * through the dispatcher, and ProbeRenderer::Render appends one ProbeDraw to a shared list for
 * each call it gets. Draw empties that list first, so a test reads the results of its latest draw.
 * Renderers and lights made here are kept in an owner list and destroyed in TearDown before the
 * shaders and materials they use.
 */
#include "Tests/Native/SceneRendering/RenderLoopTestSupport.h"

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Shaders/ShaderKeywords.h"
#include "Runtime/Transform/Transform.h"

// One list for the whole process, made on first use. Renderers reach it without knowing the
// running test, which is why SetUp, TearDown and Draw clear it.
std::vector<ProbeDraw>& ProbeDraws()
{
    static std::vector<ProbeDraw> draws;
    return draws;
}

// Reads the keywords and the device's built-in parameters at the moment of the draw, since the
// loop changes both between draws.
void ProbeRenderer::Render(int subMeshIndex, const VertexChannelBindings&)
{
    ProbeDraw draw = {GetGameObject()->GetName(), subMeshIndex, -1, ColorRGBAf(0, 0, 0, 0), false, 0.0f, false};
    // Relies on the light-kind keywords being numbered consecutively from spot to point cookie. If
    // several were on, the highest would be recorded; with none on the value stays -1.
    for (int keyword = ShaderKeywords::kKeywordSpot; keyword <= ShaderKeywords::kKeywordPointCookie; ++keyword)
        if (CurrentShaderKeywords.IsEnabled(keyword))
            draw.lightKeyword = keyword;
    draw.vertexLightOn = CurrentShaderKeywords.IsEnabled(ShaderKeywords::kKeywordVertexLightOn);
    const BuiltinShaderParamValues& params = CurrentGfxDevice().GetBuiltinParamValues();
    int index = -1;
    // If the name is not a built-in vector, the recorded colour keeps its initial zeros.
    if (LookupBuiltinVectorParam("_LightColor0", index))
    {
        const Vector4f& color = params.GetVectorParam(index);
        draw.lightColor0 = ColorRGBAf(color.x, color.y, color.z, color.w);
    }
    draw.inverseScale = params.GetInstanceVectorParam().w;
    for (const char* keyword : {"SHADOWS_DEPTH", "SHADOWS_SCREEN", "SHADOWS_CUBE"})
        draw.shadowed = draw.shadowed || CurrentShaderKeywords.IsEnabled(ShaderKeywords::LookupOrAdd(keyword));
    ProbeDraws().push_back(draw);
}

void RenderLoopTest::SetUp()
{
    RenderTest::SetUp();
    // Granted before the assets exist, so that shaders parsed by the test are made with it on.
    device.grantCombinerSets = true;
    assets = std::make_unique<ShaderAssets>();
    quality = static_cast<QualitySettings*>(NewLevelManager(ClassID_QualitySettings, ManagerContext_QualitySettings));
    SetPixelLightCount(4);
    camera = NewComponent<Camera>("camera");
    ProbeDraws().clear();
}

void RenderLoopTest::TearDown()
{
    // The owners go before the assets, because the probe renderers refer to materials that the
    // assets hold. Renderers brought in through AddNode alone are not in this list and remain
    // their maker's to destroy.
    for (Tarnu::Component* component : owned)
        DestroyWithGameObject(component);
    DestroyWithGameObject(camera);
    // The slot is cleared before the quality settings are deleted, so nothing can look them up
    // afterwards.
    ManagerTable::Instance().Set(ManagerContext_QualitySettings, nullptr);
    DeleteObject(quality);
    assets.reset();
    ProbeDraws().clear();
    device.grantCombinerSets = false;
    RenderTest::TearDown();
}

void RenderLoopTest::SetPixelLightCount(int count)
{
    // Changes the current quality level; the other levels keep their counts.
    quality->m_QualitySettings[quality->m_CurrentQuality].pixelLightCount = count;
}

Tarnu::Material* RenderLoopTest::NewMaterial(const std::string& shaderSource, int queue)
{
    Tarnu::Material* material = assets->NewMaterial(assets->NewShader(shaderSource));
    if (queue >= 0)
        material->SetCustomRenderQueue(queue);
    return material;
}

// The position goes into the visible node alone; the game object's transform is left as created.
// Materials fill the slots in the order given, one slot for each.
ProbeRenderer* RenderLoopTest::AddObject(const char* name, const std::vector<Tarnu::Material*>& materials, const Vector3f& position,
                                         float inverseScale)
{
    Tarnu::GameObject* gameObject = static_cast<Tarnu::GameObject*>(NewObjectWithComponent(name, 0));
    ProbeRenderer* renderer = static_cast<ProbeRenderer*>(ProduceObjectHelper<ProbeRenderer>(kMemBaseObject, CreationModeDefault));
    RegisterObjectWithNewInstanceID(renderer);
    gameObject->AttachComponent(*renderer);
    renderer->PostLoadAwake(kDidLoadFromDisk);
    renderer->SetMaterialCount(int(materials.size()));
    for (size_t i = 0; i < materials.size(); ++i)
        renderer->StoreMaterialAt(PPtr<Tarnu::Material>(materials[i]), int(i));
    owned.push_back(renderer);
    AddNode(*renderer, position);
    // AddNode has just appended this renderer's node with an inverse scale of 1, so the last node
    // is the one to adjust.
    nodes.back().transform.invScale = inverseScale;
    return renderer;
}

// Fills the node by hand in place of the culler. The matrix is a pure translation and both boxes
// have half size 1, so a renderer at (0, 0, 10) gets world bounds from z 9 to 11.
void RenderLoopTest::AddNode(BaseRenderer& renderer, const Vector3f& position)
{
    VisibleNode node;
    node.renderer = &renderer;
    node.transform.worldMatrix.MakeTranslation(position);
    node.transform.worldAABB = AABB(position, Vector3f(1, 1, 1));
    node.transform.localAABB = AABB(Vector3f(0, 0, 0), Vector3f(1, 1, 1));
    node.transform.invScale = 1.0f;
    node.transform.transformType = 0;
    nodes.push_back(node);
}

Light* RenderLoopTest::NewLight(int type, const Vector3f& position, const ColorRGBAf& color, int mode, float intensity)
{
    Light* light = NewComponent<Light>("light");
    light->SetType(type);
    light->SetRenderMode(mode);
    light->SetIntensity(intensity);
    light->SetRange(20.0f);
    light->SetColor(color);
    Tarnu::GetTransformOf(*light->GetGameObject())->SetLocalPosition(position);
    // Switched off and on last, so that the light is enabled with its type, range, colour and
    // position already set.
    light->SetEnabled(false);
    light->SetEnabled(true);
    owned.push_back(light);
    return light;
}

void RenderLoopTest::Draw(int path, Shader* replacement, const std::string& tag)
{
    ProbeDraws().clear();
    DoRenderLoop(camera->GetRenderLoop(), path, nodes, false, replacement, tag);
}

// Names come in draw order, and an object drawn several times, for instance by several passes or
// submeshes, appears once for each draw.
std::vector<std::string> RenderLoopTest::DrawnObjects() const
{
    std::vector<std::string> names;
    for (const ProbeDraw& draw : ProbeDraws())
        names.push_back(draw.object);
    return names;
}
