/*
 * Keeps a table of flare slots and, for each registered camera, a fade value per slot, and draws
 * the visible flares as textured quads. Light sources take a slot with AddFlare and feed it
 * through UpdateFlare. RenderFlares works for the current camera: it first moves the fades toward
 * what a raycast says is visible, then places each flare in camera space and fills a shared vertex
 * buffer with its pieces. The fade arrays run parallel to the slot table, so whatever adds a slot
 * must extend them too. A camera without an AddCamera call gets no flares.
 */
#include "Runtime/Camera/FlareManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderSettings.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Misc/DefaultResources.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Transform/Transform.h"

namespace
{
std::unique_ptr<FlareManager> gFlareManager;
PPtr<Tarnu::Material> gFlareMaterial;
bool gBuiltinShaderTried = false;
const FastPropertyName kFlareTexture("_FlareTexture");
constexpr uint32_t kFlareChannels = 13;

// The layout written straight into the vertex buffer; it has to agree with kFlareChannels.
struct FlareVertex
{
    Vector3f position;
    ColorRGBA32 color;
    float u, v;
};
// 12 bytes of position, 4 of color and 8 of texture coordinates; padding would shift each vertex
// after the first.
static_assert(sizeof(FlareVertex) == 24, "flare vertices are 24 bytes");

// Null for an unknown id and also for an object of another class; RenderFlares skips both.
FlareAsset* ResolveFlare(int instanceID) { return dynamic_cast<FlareAsset*>(FindObjectWithInstanceID(instanceID)); }

Vector3f CameraPosition(Camera& camera)
{
    Tarnu::GameObject* gameObject = camera.GetGameObject();
    Tarnu::Transform* transform = gameObject != nullptr ? Tarnu::GetTransformOf(*gameObject) : nullptr;
    return transform != nullptr ? transform->GetWorldPosition() : Vector3f(0, 0, 0);
}

// The bounds are strict: a point exactly on the edge is outside.
bool InsideViewport(const Vector3f& s) { return s.x > 0.0f && s.x < 1.0f && s.y > 0.0f && s.y < 1.0f; }

// 1 when nothing of the physics scene but the ignored layers lies on the ray; no physics manager
// sees nothing.
float Unoccluded(const Vector3f& origin, const Vector3f& direction, float length, uint32_t ignoreLayers)
{
    GameManager* physics = GetGameManager(ManagerContext_PhysicsManager);
    if (physics == nullptr)
        return 1.0f;
    float hit = 0.0f;
    // The inverted mask names the layers that can block the light. Any hit within the length gives
    // 0.
    return physics->RaycastDistance(Ray(origin, direction), length, int(~ignoreLayers), &hit) ? 0.0f : 1.0f;
}

// The value the fade heads for, either 0 or 1; the gradual change is made in UpdateBrightness.
float OcclusionTarget(Camera& camera, const FlareSlot& slot)
{
    const Vector3f eye = CameraPosition(camera);
    if (slot.directional)
    {
        const Vector3f s = camera.WorldToViewportPoint(eye + slot.position);
        // A directional slot stores a direction pointing away from the light, so the ray runs
        // along its negation, with a fixed length because there is no distance to measure.
        return InsideViewport(s) ? Unoccluded(eye, Normalize(-slot.position), 10000.0f, slot.ignoreLayers) : 0.0f;
    }
    // Behind the camera (s.z <= 0) the projection mirrors a point into the view: out of sight too.
    const Vector3f s = camera.WorldToViewportPoint(slot.position);
    if (!(s.z > 0.0f && s.z < camera.GetFar()) || !InsideViewport(s))
        return 0.0f;
    const Vector3f toLight = slot.position - eye;
    const float distance = Magnitude(toLight);
    // With the eye exactly at the light there is no direction to normalize; the flare counts as
    // visible and the division by zero is avoided.
    return distance > 0.0f ? Unoccluded(eye, toLight / distance, distance, slot.ignoreLayers) : 1.0f;
}

// Made from the built-in shader the first time a flare could be drawn: a shader missing from the
// resource file is reported once, not every frame.
Tarnu::Material* MakeFlareMaterial()
{
    // A material given through SetFlareMaterial is found here first and wins over the built-in
    // shader.
    if (Tarnu::Material* material = gFlareMaterial.Resolve())
        return material;
    if (gBuiltinShaderTried)
        return nullptr;
    // Set before the lookup, so a failed attempt is not repeated; after that only SetFlareMaterial
    // can supply a material.
    gBuiltinShaderTried = true;
    DefaultResources* resources = GetDefaultResources();
    Shader* shader = resources != nullptr ? dynamic_cast<Shader*>(resources->Find(ClassID_Shader, "Internal-Flare.shader")) : nullptr;
    if (shader == nullptr)
        return nullptr;
    Tarnu::Material* material = Tarnu::Material::NewForShader(shader, 13);
    gFlareMaterial = PPtr<Tarnu::Material>(material);
    return material;
}
} // namespace

// Returns left, right, top and bottom of image i, with the vertical axis running down from the top
// of the texture. hx and hy pull edges in by half a texel so that filtering does not pick up the
// neighboring image.
FlareImageRect GetFlareImageRect(int layout, int i, float hx, float hy)
{
    if (layout == 0)
    {
        if (i == 0)
            return {hx, 1.0f - hx, hy, 0.5f - hy};
        // One large image fills the top half; the others sit two per row below it. Image 3 gives
        // column 0, row 1: 0 to 0.5 across and 0.75 to 1 down, before the inset.
        const int col = (i - 1) % 2, row = (i - 1) / 2;
        return {0.5f * col + hx, 0.5f * (col + 1) - hx, 0.5f + 0.25f * row + hy, 0.5f + 0.25f * (row + 1) - hy};
    }
    if (layout == 1)
    {
        if (i == 0)
            return {0.0f, 1.0f - hx, 0.0f, 0.5f - hy};
        if (i == 1)
            return {0.0f, 0.5f - hx, 0.5f, 0.75f - hy};
        if (i == 2)
            return {0.0f, 0.5f - hx, 0.75f, 1.0f - hy};
        // Small images from 3 on share the lower right quarter. Image 6 gives column 1, row 1:
        // 0.75 to 1 across and 0.625 to 0.75 down.
        const int col = (i - 3) % 2, row = (i - 3) / 2;
        return {0.5f + 0.25f * col + hx, 0.5f + 0.25f * (col + 1) - hx, 0.5f + 0.125f * row + hy,
                0.5f + 0.125f * (row + 1) - hy};
    }
    // Higher layouts are square grids with layout - 1 cells per side. Layout 5 is 4 by 4, where
    // image 6 is column 2, row 1.
    const int cells = layout - 1;
    const float c = 1.0f / float(cells);
    const int col = i % cells, row = i / cells;
    return {c * col + hx, c * (col + 1) - hx, c * row + hy, c * (row + 1) - hy};
}

FlareManager::FlareManager() { SetFlareRegistry(this); }

FlareManager::~FlareManager()
{
    // Cleared only while this object is still the registered one, so a manager registered later is
    // left in place.
    if (GetFlareRegistry() == this)
        SetFlareRegistry(nullptr);
}

// The returned index is the caller's handle. Freed slots are reused before the table grows, and
// the fade starts at 0 for all cameras, so a new flare does not inherit the brightness of the
// former one.
int FlareManager::AddFlare()
{
    for (size_t i = 0; i < m_Slots.size(); ++i)
    {
        if (m_Slots[i].used)
            continue;
        m_Slots[i].used = true;
        for (auto& entry : m_Brightness)
            entry.second[i] = 0.0f;
        return int(i);
    }
    // With all layers ignored, UpdateBrightness passes over the new slot until UpdateFlare fills
    // it in.
    m_Slots.push_back(FlareSlot{ColorRGBAf(0, 0, 0, 0), Vector3f(0, 0, 0), 0, ~0u, ~0u, 0.0f, false, true});
    for (auto& entry : m_Brightness)
        entry.second.push_back(0.0f);
    return int(m_Slots.size() - 1);
}

void FlareManager::UpdateFlare(int slot, int flare, const Vector3f& position, bool directional, float brightness,
                               const ColorRGBAf& color, uint32_t layerMask, uint32_t ignoreLayers)
{
    if (slot < 0 || slot >= int(m_Slots.size()))
        return;
    // The fades are left alone, so a flare that moves or changes color keeps its current
    // visibility.
    FlareSlot& s = m_Slots[slot];
    s.flare = flare;
    s.position = position;
    s.directional = directional;
    s.brightness = brightness;
    s.color = color;
    s.layerMask = layerMask;
    s.ignoreLayers = ignoreLayers;
}

void FlareManager::DeleteFlare(int slot)
{
    // The slot is only marked free; erasing it would shift the indices other callers hold.
    if (slot >= 0 && slot < int(m_Slots.size()))
        m_Slots[slot].used = false;
}

// One zero per existing slot. Adding a camera again restarts its fades.
void FlareManager::AddCamera(Camera& camera) { m_Brightness[camera.GetInstanceID()].assign(m_Slots.size(), 0.0f); }

void FlareManager::RemoveCamera(Camera& camera) { m_Brightness.erase(camera.GetInstanceID()); }

// Null for a camera that was not added. The pointer leads into the map, so it ends with
// RemoveCamera.
const std::vector<float>* FlareManager::GetBrightness(Camera& camera) const
{
    auto found = m_Brightness.find(camera.GetInstanceID());
    return found != m_Brightness.end() ? &found->second : nullptr;
}

void FlareManager::UpdateBrightness(float deltaTime)
{
    Camera* camera = GetCurrentCamera();
    auto found = camera != nullptr ? m_Brightness.find(camera->GetInstanceID()) : m_Brightness.end();
    if (found == m_Brightness.end())
        return;
    // Flares appear twice as fast as they vanish: a third of a second from 0 to 1, two thirds
    // back. A 0.02 second frame adds 0.06 or takes away 0.03.
    const float up = 3.0f * deltaTime, down = 1.5f * deltaTime;
    std::vector<float>& brightness = found->second;
    for (size_t i = 0; i < m_Slots.size(); ++i)
    {
        const FlareSlot& slot = m_Slots[i];
        // A skipped slot keeps its last brightness; it does not fade out.
        if (!slot.used || (slot.layerMask & ~slot.ignoreLayers) == 0)
            continue;
        const float target = OcclusionTarget(*camera, slot);
        float& b = brightness[i];
        if (target > b)
            b = std::min(1.0f, b + up);
        else if (target < b)
            b = std::max(0.0f, b - down);
    }
}

void FlareManager::RenderFlares()
{
    const bool anyUsed = std::any_of(m_Slots.begin(), m_Slots.end(), [](const FlareSlot& slot) { return slot.used; });
    // With no slot in use an existing material is still picked up, but none is created.
    Tarnu::Material* material = anyUsed ? MakeFlareMaterial() : GetFlareMaterial();
    Shader* shader = material != nullptr ? material->ShaderOrFallback() : nullptr;
    Camera* camera = GetCurrentCamera();
    if (shader == nullptr || camera == nullptr || !HasCurrentGfxDevice())
        return;
    const float zNear = camera->GetNear();
    GameManager* time = GetGameManager(ManagerContext_TimeManager);
    // Runs before drawing so that this frame's raycasts count. Without a time manager the step of
    // one second is large enough to finish any fade at once.
    UpdateBrightness(time != nullptr ? static_cast<TimeManager*>(time)->GetDeltaTime() : 1.0f);
    auto found = m_Brightness.find(camera->GetInstanceID());
    if (found == m_Brightness.end())
        return;
    GfxDevice& device = CurrentGfxDevice();
    const Matrix4x4f savedView = device.ReadViewMatrix();
    const Matrix4x4f savedWorld = device.ReadWorldMatrix();
    // The vertices are computed in camera space already, so the view transform must not be applied
    // a second time.
    device.LoadViewMatrix(Matrix4x4f::identity);
    const Matrix4x4f& worldToCamera = camera->GetWorldToCameraMatrix();
    const std::vector<float>& brightness = found->second;
    Texture* lastTexture = nullptr;
    const VertexChannelBindings* channels = nullptr;
    for (size_t i = 0; i < m_Slots.size(); ++i)
    {
        const FlareSlot& slot = m_Slots[i];
        FlareAsset* flare = slot.used && brightness[i] > 0.0f ? ResolveFlare(slot.flare) : nullptr;
        if (flare == nullptr)
            continue;
        // A directional flare has no position, so it is put toward the light at twice the near
        // distance, where the near plane does not clip it: with a unit direction and a near plane
        // of 0.3, 0.6 units away. Only rotation matters for it, hence the vector transform.
        const Vector3f p = slot.directional ? worldToCamera.MultiplyVector3(slot.position * (-2.0f * zNear))
                                            : worldToCamera.MultiplyPoint3(slot.position);
        Texture* texture = flare->texture.Resolve();
        if (texture == nullptr)
            continue;
        // The pass is applied again only when the texture changes, and the texture goes into the
        // sheet first so that the pass picks it up.
        if (texture != lastTexture)
        {
            if (Vorsel::PropertySheet* sheet = GlobalPropertySheet())
                sheet->SetTextureValue(kFlareTexture, texture);
            channels = material->ApplyPassWithShader(0, shader, shader->ActiveSubShaderIndex());
            lastTexture = texture;
        }
        if (channels != nullptr)
            DrawFlarePieces(*flare, p, brightness[i] * slot.brightness, slot, *channels);
    }
    device.LoadViewMatrix(savedView);
    device.LoadWorldMatrix(savedWorld);
}

void DrawFlarePieces(FlareAsset& flare, const Vector3f& p, float brightness, const FlareSlot& slot,
                     const VertexChannelBindings& channels)
{
    // An x of -1 marks a half texel not computed yet; the result is cached in the asset for later
    // draws.
    if (flare.halfTexel.x == -1.0f)
    {
        Texture* texture = flare.texture.Resolve();
        flare.halfTexel = texture != nullptr ? Vector2f(0.5f * texture->GetTexelSize().x, 0.5f * texture->GetTexelSize().y)
                                             : Vector2f(0.0f, 0.0f);
    }
    const float hx = flare.halfTexel.x, hy = flare.halfTexel.y;
    const float lengthSquared = p.x * p.x + p.y * p.y;
    const float length = std::sqrt(lengthSquared);
    // The unit direction from the view axis to the light, used to turn rotating pieces. Close to
    // the axis it falls back to (1, 0), which avoids dividing by zero.
    const float dx = lengthSquared > 1e-5f ? p.x / length : 1.0f;
    const float dy = lengthSquared > 1e-5f ? p.y / length : 0.0f;
    float b = brightness;
    if (flare.useFog)
    {
        if (RenderSettings* settings = GetRenderSettings())
            b *= 1.0f - settings->CalcFogFactor(p.z);
    }
    DynamicVBO& buffer = CurrentGfxDevice().SharedDynamicVBO();
    const uint32_t vertexCount = uint32_t(flare.pieces.size() * 4);
    void* memory = nullptr;
    if (!buffer.GetChunk(kFlareChannels, vertexCount, 0, DynamicVBO::kDrawQuads, &memory, nullptr))
        return;
    FlareVertex* out = static_cast<FlareVertex*>(memory);
    for (const FlarePiece& piece : flare.pieces)
    {
        const FlareImageRect r = GetFlareImageRect(flare.textureLayout, piece.imageIndex, hx, hy);
        // Scaling by depth cancels the perspective shrink, so a piece keeps its size on screen.
        // Size 10 at depth 5 gives 0.5; a zooming piece at brightness 0.5 gives 0.25.
        const float h = piece.size * p.z * (piece.zoom ? b * 0.01f : 0.01f);
        // P and Q are the offset from the center to a corner. Unrotated, both are h, an
        // axis-aligned square. Rotated, the corner points along the light's direction, and 1.4
        // approximates the square's half diagonal, so the size stays about the same.
        const float P = piece.rotate ? dx * 1.4f * h : h;
        const float Q = piece.rotate ? dy * 1.4f * h : h;
        // Pieces lie on the line from the light through the view axis: position 0 is at the light,
        // 1 on the axis, and 1.5 half as far out on the opposite side.
        const float cx = p.x * (1.0f - piece.position), cy = p.y * (1.0f - piece.position);
        ColorRGBAf c = piece.color * b;
        if (piece.useLightColor)
        {
            c = ColorRGBAf(piece.color.r * slot.color.r, piece.color.g * slot.color.g, piece.color.b * slot.color.b,
                           piece.color.a * slot.color.a);
            // A light-colored piece without fade keeps full color until the flare's brightness
            // reaches 0 and RenderFlares drops it.
            if (piece.fade)
                c = c * b;
        }
        // The image rectangle counts down from the top, so v is 1 minus its value in the corners
        // below.
        const ColorRGBA32 color(c);
        *out++ = FlareVertex{Vector3f(cx - P, cy - Q, p.z), color, r.uRight, 1.0f - r.tTop};
        *out++ = FlareVertex{Vector3f(cx + Q, cy - P, p.z), color, r.uLeft, 1.0f - r.tTop};
        *out++ = FlareVertex{Vector3f(cx + P, cy + Q, p.z), color, r.uLeft, 1.0f - r.tBottom};
        *out++ = FlareVertex{Vector3f(cx - Q, cy + P, p.z), color, r.uRight, 1.0f - r.tBottom};
    }
    // The chunk is released with the count written before it is drawn.
    buffer.ReleaseChunk(vertexCount, 0);
    buffer.DrawChunk(channels);
}

// Creates the manager on first use, which also registers it; FlareManagerIfExists is for callers
// that must not create one.
FlareManager& GetFlareManager()
{
    if (gFlareManager == nullptr)
        gFlareManager = std::make_unique<FlareManager>();
    return *gFlareManager;
}

FlareManager* FlareManagerIfExists() { return gFlareManager.get(); }

void SetFlareMaterial(Tarnu::Material* material) { gFlareMaterial = PPtr<Tarnu::Material>(material); }

Tarnu::Material* GetFlareMaterial() { return gFlareMaterial.Resolve(); }
