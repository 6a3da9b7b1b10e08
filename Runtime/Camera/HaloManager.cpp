/*
 * Keeps the level's halo records and turns them into one triangle strip of camera-space sprites
 * when the render loop gets to this manager. PostLoadAwake enters the manager with the render
 * manager and as the halo registry; records are then added, updated and deleted by handle.
 * RenderRenderable takes the records to camera space, lets HaloFadeColor drop or dim them by
 * distance, has EmitHalo write 21 vertices for each one left, and draws them with the process-wide
 * halo material.
 */
#include "Runtime/Camera/HaloManager.h"

#include <algorithm>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Shaders/Material.h"

namespace
{
PPtr<Tarnu::Material> gHaloMaterial;

struct HaloVertex
{
    Vector3f position;
    ColorRGBA32 color;
    float u, v;
};
static_assert(sizeof(HaloVertex) == 24, "halo vertices are 24 bytes");
constexpr uint32_t kHaloChannels = 13;

// The rim around the centre: offsets in sizes and texture coordinates, from the left edge round
// through the bottom and back to it.
struct RimPoint
{
    float x, y, u, v;
};
// The ninth point repeats the first so that the shape closes: nine rim points around the centre
// give eight visible triangles.
const RimPoint kRim[9] = {
    {-1, 0, 0, 0.5f}, {-1, -1, 0, 0}, {0, -1, 0.5f, 0}, {1, -1, 1, 0}, {1, 0, 1, 0.5f},
    {1, 1, 1, 1},     {0, 1, 0.5f, 1}, {-1, 1, 0, 1},   {-1, 0, 0, 0.5f},
};

// C, C, then rim and centre alternating, ending C, C: the doubled centres join consecutive halos
// with degenerate triangles.
HaloVertex* EmitHalo(HaloVertex* out, const Vector3f& p, float s, ColorRGBA32 color)
{
    // Points in front of the camera have negative z, so adding a third of the size brings the
    // centre nearer than the rim and makes the sprite a shallow cone.
    const HaloVertex centre{Vector3f(p.x, p.y, p.z + 0.333f * s), color, 0.5f, 0.5f};
    *out++ = centre;
    // A strip triangle has area only where it spans rim, centre and next rim; those in between
    // hold the centre twice and cover nothing.
    for (const RimPoint& rim : kRim)
    {
        *out++ = centre;
        *out++ = HaloVertex{Vector3f(p.x + rim.x * s, p.y + rim.y * s, p.z), color, rim.u, rim.v};
    }
    *out++ = centre;
    *out++ = centre;
    return out;
}
static_assert(1 + 2 * 9 + 2 == HaloManager::kVerticesPerHalo, "21 vertices per halo");
} // namespace

HaloManager* GetHaloManager() { return static_cast<HaloManager*>(GetGameManager(ManagerContext_HaloManager)); }

void SetHaloMaterial(Tarnu::Material* material) { gHaloMaterial = PPtr<Tarnu::Material>(material); }

Tarnu::Material* GetHaloMaterial() { return gHaloMaterial.Resolve(); }

bool HaloFadeColor(float depth, float size, ColorRGBA32& color)
{
    if (depth > -size)
        return false;
    if (depth > -2.0f * size)
    {
        // With depth -1.5 and size 1, k is 128 and a channel of 255 becomes 255 * 129 >> 8 = 128.
        // Scaling by k + 1 makes k = 255 leave the colour unchanged, so there is no jump at two
        // sizes. A size of 0 never gets to this division, since both tests are then the same.
        const int k = int(255.0f * (-depth / size) - 255.0f + 0.5f);
        color = ColorRGBA32(uint8_t((color.r * (k + 1)) >> 8), uint8_t((color.g * (k + 1)) >> 8),
                            uint8_t((color.b * (k + 1)) >> 8), uint8_t((color.a * (k + 1)) >> 8));
    }
    return true;
}

HaloManager::~HaloManager()
{
    if (RenderManager* renderManager = RenderManagerInstance())
        renderManager->RemoveRenderable(this);
    // The registry is cleared only while it still points here, so a manager registered later keeps
    // its place.
    if (GetHaloRegistry() == this)
        SetHaloRegistry(nullptr);
}

void HaloManager::PostLoadAwake(int mode)
{
    LevelGameManager::PostLoadAwake(mode);
    if (RenderManager* renderManager = RenderManagerInstance())
    {
        // Removing first keeps a repeated awake from entering the manager twice.
        renderManager->RemoveRenderable(this);
        renderManager->AddRenderable(kRenderQueue, this);
    }
    SetHaloRegistry(this);
}

int HaloManager::AddHalo()
{
    // Records stay in ascending handle order, so the last one has the highest handle and the new
    // one is unique among those present. A deleted last handle is given out again: with 1, 2, 3
    // and 3 deleted, the next is 3, so callers must forget a handle once they delete it.
    const int handle = m_Halos.empty() ? 1 : m_Halos.back().handle + 1;
    m_Halos.push_back(Halo{Vector3f(0, 0, 0), ColorRGBA32(0, 0, 0, 255), 1.0f, handle, 1u});
    return handle;
}

void HaloManager::UpdateHalo(int handle, const Vector3f& position, const ColorRGBA32& color, float size, uint32_t layerMask)
{
    for (Halo& halo : m_Halos)
    {
        if (halo.handle != handle)
            continue;
        halo.position = position;
        halo.color = color;
        halo.size = size;
        halo.layerMask = layerMask;
        return;
    }
}

void HaloManager::DeleteHalo(int handle)
{
    // The order of the remaining records is kept, which AddHalo needs to find the highest handle
    // at the back.
    m_Halos.erase(std::remove_if(m_Halos.begin(), m_Halos.end(), [handle](const Halo& halo) { return halo.handle == handle; }),
                  m_Halos.end());
}

void HaloManager::RenderRenderable(bool replacementActive)
{
    Tarnu::Material* material = GetHaloMaterial();
    Camera* camera = GetCurrentCamera();
    if (m_Halos.empty() || material == nullptr || replacementActive || camera == nullptr || !HasCurrentGfxDevice())
        return;
    Shader* shader = material->ShaderOrFallback();
    GfxDevice& device = CurrentGfxDevice();
    DynamicVBO& buffer = device.SharedDynamicVBO();
    // At most 3120 * 21 = 65520 vertices are requested. The limit applies before culling, so
    // records past it are not considered even when earlier ones are skipped.
    const size_t count = std::min<size_t>(m_Halos.size(), kMaxHalos);
    void* memory = nullptr;
    if (!buffer.GetChunk(kHaloChannels, uint32_t(count * kVerticesPerHalo), 0, DynamicVBO::kDrawTriangleStrip, &memory, nullptr))
        return;

    const uint32_t cullingMask = camera->GetCullingMask();
    const Matrix4x4f& worldToCamera = camera->GetWorldToCameraMatrix();
    HaloVertex* out = static_cast<HaloVertex*>(memory);
    uint32_t emitted = 0;
    for (size_t i = 0; i < count; ++i)
    {
        const Halo& halo = m_Halos[i];
        const Vector3f p = worldToCamera.MultiplyPoint3(halo.position);
        ColorRGBA32 color = halo.color;
        if ((halo.layerMask & cullingMask) == 0 || !HaloFadeColor(p.z, halo.size, color))
            continue;
        out = EmitHalo(out, p, halo.size, color);
        ++emitted;
    }
    // Space was reserved for count halos, but skipped ones wrote nothing, so only the vertices
    // really written are handed back for drawing.
    buffer.ReleaseChunk(emitted * kVerticesPerHalo, 0);

    const Matrix4x4f savedView = device.ReadViewMatrix();
    const Matrix4x4f savedWorld = device.ReadWorldMatrix();
    // The vertices are already in camera space; with the camera's own view matrix they would be
    // transformed twice.
    device.LoadViewMatrix(Matrix4x4f::identity);
    if (const VertexChannelBindings* channels = material->ApplyPassWithShader(0, shader, shader->ActiveSubShaderIndex()))
        buffer.DrawChunk(*channels);
    device.LoadViewMatrix(savedView);
    device.LoadWorldMatrix(savedWorld);
}
