/*
 * Draws the particles of a system, together with those of child systems that have no renderer of
 * their own, as camera-facing quads or as meshes. A draw counts the particles, gathers them into
 * one temporary storage if children contribute, sorts them if asked, computes colours and sizes,
 * and fills vertex chunks. Several renderers can also share one quad chunk in a batch. Counting,
 * gathering and bounds walk the same tree of children, and their rules for which systems belong
 * must agree. Both draw entry points wait for the update jobs before they read particles.
 */
#include "Runtime/ParticleSystem/ParticleSystemRenderer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/DrawBatcher.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Geometry/AABBUtility.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Runtime/ParticleSystem/ParticleMeshGeometry.h"
#include "Runtime/ParticleSystem/ParticleSystem.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/Log.h"

using Tarnu::GameObject;
using Tarnu::Transform;

namespace
{
// Both the single and the batched quad path ask for this mask, as both have their vertices written
// by GenerateParticleQuads.
constexpr uint32_t kQuadChannels = (1u << kShaderChannelVertex) | (1u << kShaderChannelNormal) | (1u << kShaderChannelColor) |
                                   (1u << kShaderChannelTexCoord0) | (1u << kShaderChannelTangent);
// The limits of one mesh-particle batch: 16-bit indices, and the index total before the last particle.
constexpr uint32_t kMaxMeshBatchVertices = 65536;
constexpr uint32_t kMaxMeshBatchIndices = 32000;
// (index, key) pairs up to this many live on the stack (8 x n + 15 <= 1999 bytes).
constexpr int kStackSortPairs = 248;

// The particle's slot before sorting, and the value it is sorted by.
struct SortPair
{
    int index;
    int key;
};

// 40000 x value truncated to 32 bits, clamped first so that far values stay defined.
int SortKey(float value)
{
    const double scaled = 40000.0 * double(value);
    // An int holds up to about 2147483647, so values beyond roughly 53687 in either direction
    // share one key and their order among themselves is not defined.
    return int(std::max(double(INT_MIN), std::min(double(INT_MAX), scaled)));
}

// The particle arrays the draw computes, released at the end of the draw.
struct RenderArrays
{
    // Colours and sizes are left uninitialised and must be filled before use. The sheet array
    // starts empty, and if it stays empty the draw passes null for it.
    explicit RenderArrays(int count) : colors(kMemParticlesTemp), sizes(kMemParticlesTemp), sheet(kMemParticlesTemp)
    {
        colors.resize_uninitialized(count);
        sizes.resize_uninitialized(count);
    }
    dynamic_array<ColorRGBA32> colors;
    dynamic_array<float> sizes;
    dynamic_array<float> sheet;
};

// Draws an open-and-filled chunk in view space: identity view and world, then V again.
void DrawViewSpaceChunk(GfxDevice& device, DynamicVBO& vbo, const VertexChannelBindings& channels, const Matrix4x4f& view)
{
    device.LoadViewMatrix(Matrix4x4f::identity);
    vbo.DrawChunk(channels);
    // Puts the caller's view back, since later draws on the device depend on it.
    device.LoadViewMatrix(view);
}
} // namespace

// Accepts a null object, so the child walks can pass on a missing child without a test of their
// own.
ParticleSystem* FindParticleSystem(GameObject* gameObject)
{
    return gameObject == nullptr ? nullptr : static_cast<ParticleSystem*>(gameObject->FindComponentExact(ClassID_ParticleSystem));
}

ParticleSystemRenderer* FindParticleSystemRenderer(GameObject* gameObject)
{
    return gameObject == nullptr ? nullptr
                                 : static_cast<ParticleSystemRenderer*>(gameObject->FindComponentExact(ClassID_ParticleSystemRenderer));
}

ParticleSystemRenderer::ParticleSystemRenderer(MemoryLabel label, ObjectCreationMode mode)
    : Renderer(kRendererParticleSystem, label, mode), m_RenderMode(0), m_MaxParticleSize(0.5f), m_CameraVelocityScale(0.0f),
      m_VelocityScale(0.0f), m_LengthScale(2.0f), m_SortingFudge(0.0f), m_NormalDirection(1.0f), m_SortMode(0),
      m_CachedMeshes{}, m_CachedMeshCount(0), m_ParticleBounds(Vector3f::zero, Vector3f::zero)
{
    // Stays hidden until UpdateSceneRegistration finds a particle system on the same object.
    SetContentVisible(false);
}

ParticleSystemRenderer::~ParticleSystemRenderer() = default;

// Repeats the constructor's defaults, so a changed default has to be changed in both places.
void ParticleSystemRenderer::ResetToDefaults()
{
    Renderer::ResetToDefaults();
    m_RenderMode = 0;
    m_MaxParticleSize = 0.5f;
    m_CameraVelocityScale = 0.0f;
    m_VelocityScale = 0.0f;
    m_LengthScale = 2.0f;
    m_SortingFudge = 0.0f;
    m_NormalDirection = 1.0f;
    m_SortMode = 0;
}

void ParticleSystemRenderer::CheckConsistency()
{
    Renderer::CheckConsistency();
    // Loaded values can be out of range: a negative maximum size becomes 0, and a normal direction
    // of 1.5 becomes 1.
    m_MaxParticleSize = std::max(0.0f, m_MaxParticleSize);
    m_NormalDirection = std::min(1.0f, std::max(0.0f, m_NormalDirection));
}

template<class TransferFunction>
void ParticleSystemRenderer::Transfer(TransferFunction& transfer)
{
    Renderer::Transfer(transfer);
    // Remapping deals with object references, so the plain values are skipped there and the mesh
    // references below are not.
    if constexpr (!TransferFunction::IsRemapping())
    {
        transfer.Transfer(m_RenderMode, "m_RenderMode");
        transfer.Transfer(m_MaxParticleSize, "m_MaxParticleSize");
        transfer.Transfer(m_CameraVelocityScale, "m_CameraVelocityScale");
        transfer.Transfer(m_VelocityScale, "m_VelocityScale");
        transfer.Transfer(m_LengthScale, "m_LengthScale");
        transfer.Transfer(m_SortingFudge, "m_SortingFudge");
        transfer.Transfer(m_NormalDirection, "m_NormalDirection");
        transfer.Transfer(m_SortMode, "m_SortMode");
    }
    // The names are the keys of the stored data, and the first mesh has no number; renaming one
    // would cut it off from data already saved.
    transfer.Transfer(m_Meshes[0], "m_Mesh");
    transfer.Transfer(m_Meshes[1], "m_Mesh1");
    transfer.Transfer(m_Meshes[2], "m_Mesh2");
    transfer.Transfer(m_Meshes[3], "m_Mesh3");
}

// The template body is defined here, so these instantiations give other source files something to
// link against.
template void ParticleSystemRenderer::Transfer(WriteStreamTransfer&);
template void ParticleSystemRenderer::Transfer(ReadStreamTransfer&);
template void ParticleSystemRenderer::Transfer(ReferenceRemapTransfer&);
template void ParticleSystemRenderer::Transfer(TypeTreeBuildTransfer&);

void ParticleSystemRenderer::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void ParticleSystemRenderer::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void ParticleSystemRenderer::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void ParticleSystemRenderer::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "ParticleSystemRenderer"); }

void ParticleSystemRenderer::PostLoadAwake(int mode)
{
    Renderer::PostLoadAwake(mode);
    // The cache holds resolved meshes, so it is built after the references have been loaded.
    BuildMeshCache();
}

// Packs the usable meshes into the first slots and keeps a 16-bit copy of their triangles. If only
// the first and third references are usable they take slots 0 and 1 and the count is 2, so slots
// do not match the indices of m_Meshes.
void ParticleSystemRenderer::BuildMeshCache()
{
    m_CachedMeshCount = 0;
    for (int i = 0; i < kMaxMeshes; ++i)
    {
        m_CachedMeshes[i] = nullptr;
        m_MeshTriangles[i] = dynamic_array<uint16_t>(kMemDynamicArray);
    }
    for (int i = 0; i < kMaxMeshes; ++i)
    {
        Mesh* mesh = m_Meshes[i].Resolve();
        // A mesh with no sub-mesh or with several is left out, because only sub-mesh 0 is read.
        if (mesh == nullptr || mesh->GetSubMeshCount() != 1)
            continue;
        const int slot = m_CachedMeshCount++;
        m_CachedMeshes[slot] = mesh;
        const int topology = mesh->GetSubMesh(0).topology;
        Mesh::IndexList triangles;
        // With another topology, or if the triangles cannot be read, the mesh keeps its slot but
        // adds no indices, so particles that choose it show nothing.
        if ((topology == 0 || topology == 1) && mesh->GetTriangles(triangles, 0))
            for (uint32_t index : triangles)
                m_MeshTriangles[slot].push_back(uint16_t(index));
    }
}

void ParticleSystemRenderer::BecameVisible()
{
    // Lets a culled system catch up on the time it missed; without a system there is nothing to
    // do.
    if (ParticleSystem* system = FindParticleSystem(GetGameObject()))
        system->HandleBecameVisible();
}

void ParticleSystemRenderer::BecameInvisible()
{
    if (ParticleSystem* system = FindParticleSystem(GetGameObject()))
        system->HandleBecameInvisible();
}

void ParticleSystemRenderer::UpdateSceneRegistration()
{
    // A renderer is shown only alongside a particle system; without one it is also taken off the
    // queue for scene updates.
    if (FindParticleSystem(GetGameObject()) != nullptr)
    {
        SetContentVisible(true);
        MarkBoundsDirty();
    }
    else
        SetQueuedForSceneUpdate(false);
    Renderer::UpdateSceneRegistration();
}

void ParticleSystemRenderer::SetParticleBounds(const Vector3f& centre, const Vector3f& extent)
{
    m_ParticleBounds = AABB(centre, extent);
    // The new box is only stored here; it reaches the transform info when RecomputeLocalBounds
    // runs, so the scene update has to be queued.
    SetQueuedForSceneUpdate(true);
}

void ParticleSystemRenderer::RecomputeLocalBounds()
{
    m_TransformInfo.localAABB = m_ParticleBounds;
}

// The particle box is in the space of the drawing transform without its scale, so position and
// rotation are enough. With no transform it is returned as it stands.
AABB ParticleSystemRenderer::GetWorldBounds()
{
    AABB out;
    Transform* transform = GetDrawingTransform();
    if (transform == nullptr)
        return m_ParticleBounds;
    TransformAABBRigid(m_ParticleBounds, transform->GetWorldPosition(), transform->GetWorldRotation(), out);
    return out;
}

namespace
{
// The system's box in the renderer's space (rendererPosition, rendererRotation).
AABB SystemBoxInRendererSpace(ParticleSystem& system, const Vector3f& rendererPosition, const Quaternionf& rendererRotation)
{
    const ParticleSystemRuntimeState& state = system.GetState();
    AABB box((state.boundsMin + state.boundsMax) * 0.5f, (state.boundsMax - state.boundsMin) * 0.5f);
    // The box of a system that moves with its transform is local and goes to world space first;
    // the box of any other system is in world space already.
    if (system.GetSettings().moveWithTransform)
    {
        Transform* own = GetTransformOf(*system.GetGameObject());
        AABB world;
        TransformAABBRigid(box, own->GetWorldPosition(), own->GetWorldRotation(), world);
        box = world;
    }
    AABB local;
    InverseTransformAABBRigid(box, rendererPosition, rendererRotation, local);
    return local;
}

void MergeDescendantBoxes(Transform& transform, const Vector3f& position, const Quaternionf& rotation, MinMaxBox& box)
{
    for (int i = 0; i < transform.GetChildrenCount(); ++i)
    {
        Transform* child = transform.GetChild(i);
        if (child == nullptr)
            continue;
        GameObject* gameObject = child->GetGameObject();
        ParticleSystem* system = FindParticleSystem(gameObject);
        // The walk ends at a child without a system or with its own renderer, so systems further
        // below it are not reached through it.
        if (system == nullptr || FindParticleSystemRenderer(gameObject) != nullptr)
            continue;
        const AABB local = SystemBoxInRendererSpace(*system, position, rotation);
        box.m_Min = Min(box.m_Min, local.GetMin());
        box.m_Max = Max(box.m_Max, local.GetMax());
        MergeDescendantBoxes(*child, position, rotation, box);
    }
}
} // namespace

// Overwrites the box with the system's own bounds and then widens it by the children's. Without a
// system or drawing transform the box is left as the caller set it.
void ParticleSystemRenderer::ComputeBounds(MinMaxBox& box)
{
    GameObject* gameObject = GetGameObject();
    ParticleSystem* system = FindParticleSystem(gameObject);
    Transform* drawing = GetDrawingTransform();
    if (system == nullptr || drawing == nullptr)
        return;
    const Vector3f position = drawing->GetWorldPosition();
    const Quaternionf rotation = drawing->GetWorldRotation();
    const AABB own = SystemBoxInRendererSpace(*system, position, rotation);
    box.m_Min = own.GetMin();
    box.m_Max = own.GetMax();
    MergeDescendantBoxes(*GetTransformOf(*gameObject), position, rotation, box);
}

// Must count the same systems that Gather copies, because the total sizes the shared storage. A
// root with 10 particles, a child with 5 and a child with 20 and its own renderer give 15.
int ParticleSystemRenderer::CountParticles(ParticleSystem& system)
{
    int count = int(system.GetParticles().Size());
    Transform* transform = GetTransformOf(*system.GetGameObject());
    for (int i = 0; i < transform->GetChildrenCount(); ++i)
    {
        Transform* child = transform->GetChild(i);
        GameObject* gameObject = child == nullptr ? nullptr : child->GetGameObject();
        ParticleSystem* descendant = FindParticleSystem(gameObject);
        if (descendant != nullptr && FindParticleSystemRenderer(gameObject) == nullptr)
            count += CountParticles(*descendant);
    }
    return count;
}

// Copies a system and then its children, depth first, into one storage. The offset is shared
// through the recursion and marks the next free slot, so each system fills the range right after
// the one before.
void ParticleSystemRenderer::Gather(ParticleSystem& system, ParticleStorage& target, size_t& offset, bool withAxis,
                                    ColorRGBA32* colors, float* sizes, dynamic_array<float>& sheet, bool isRoot)
{
    GameObject* gameObject = system.GetGameObject();
    if (!isRoot && FindParticleSystemRenderer(gameObject) != nullptr)
        return;
    const ParticleStorage& source = system.GetParticles();
    const size_t first = offset;
    const size_t n = source.Size();
    target.CopyFrom(source, first, withAxis, false);
    if (system.GetSettings().moveWithTransform)
    {
        // Systems can simulate in different spaces; all are brought to world space here so that
        // one matrix, the identity, serves the whole gathered storage.
        const Matrix4x4f world = GetTransformOf(*gameObject)->GetLocalToWorldMatrixNoScale();
        for (size_t i = first; i < first + n; ++i)
        {
            target.position[i] = world.MultiplyPoint3(target.position[i]);
            target.velocity[i] = world.MultiplyVector3(target.velocity[i]);
            target.animatedVelocity[i] = world.MultiplyVector3(target.animatedVelocity[i]);
            if (withAxis)
                target.axisOfRotation[i] = world.MultiplyVector3(target.axisOfRotation[i]);
        }
    }
    // Done for each system over its own range, because colours, sizes and sheet frames come from
    // that system's modules.
    system.ComputeRenderValues(target, colors, sizes, sheet, target.Size(), first, first + n);
    offset += n;
    Transform* transform = GetTransformOf(*gameObject);
    for (int i = 0; i < transform->GetChildrenCount(); ++i)
    {
        Transform* child = transform->GetChild(i);
        if (ParticleSystem* descendant = FindParticleSystem(child == nullptr ? nullptr : child->GetGameObject()))
            Gather(*descendant, target, offset, withAxis, colors, sizes, sheet, false);
    }
}

// Sorts the particles in place, together with whichever of the three value arrays are not null.
void ParticleSystemRenderer::SortParticles(const Matrix4x4f& matrix, ParticleStorage& particles, int mode, ColorRGBA32* colors,
                                           float* sizes, float* sheet)
{
    const int count = int(particles.Size());
    SortPair stackPairs[kStackSortPairs];
    dynamic_array<SortPair> heapPairs(kMemParticlesTemp);
    SortPair* pairs = stackPairs;
    if (count > kStackSortPairs)
    {
        heapPairs.resize_uninitialized(count);
        pairs = heapPairs.data();
    }
    // The third row gives the depth axis. Its translation is left out because it would add the
    // same amount to each particle and not change the order.
    const Vector3f row(matrix.Get(2, 0), matrix.Get(2, 1), matrix.Get(2, 2));
    for (int i = 0; i < count; ++i)
    {
        const float age = particles.startLifetime[i] - particles.lifetime[i];
        // Keys are sorted upwards, so ages 0.5 and 2 give keys 20000 and 80000 and the younger
        // comes first; the negated age turns this round.
        const float value = mode == kSortByDepth ? Dot(row, particles.position[i]) : mode == kSortYoungestFirst ? age : -age;
        pairs[i] = SortPair{i, SortKey(value)};
    }
    std::sort(pairs, pairs + count, [](const SortPair& a, const SortPair& b) { return a.key < b.key; });
    // Slot i must receive particle pairs[i].index: follow each cycle, swapping along it.
    for (int i = 0; i < count; ++i)
    {
        // Example: sorted indices 2, 0, 1 swap slots 0 and 2, then 2 and 1, which leaves particles
        // 2, 0, 1 in slots 0, 1, 2.
        int current = i;
        while (pairs[current].index != i)
        {
            const int next = pairs[current].index;
            particles.Swap(current, next);
            if (colors != nullptr)
                std::swap(colors[current], colors[next]);
            if (sizes != nullptr)
                std::swap(sizes[current], sizes[next]);
            if (sheet != nullptr)
                std::swap(sheet[current], sheet[next]);
            // A slot that points to itself is finished, so the outer loop passes over cycles
            // already followed.
            pairs[current].index = current;
            current = next;
        }
        pairs[current].index = current;
    }
}

void ParticleSystemRenderer::FillQuadContext(ParticleQuadContext& context, const Matrix4x4f& view, const Matrix4x4f& particleMatrix)
{
    context.renderMode = m_RenderMode;
    context.view = view;
    context.viewParticle = view * particleMatrix;
    // Without a current camera the camera fields keep the context's initial values.
    if (Camera* camera = GetCurrentCamera())
    {
        context.orthographic = camera->GetOrthographic();
        context.viewWidthAtFar = camera->GetViewportWorldWidthAtFarPlane();
        context.farClip = camera->GetFar();
        context.cameraVelocity = camera->GetVelocity();
    }
    context.maxParticleSize = m_MaxParticleSize;
    context.cameraVelocityScale = m_CameraVelocityScale;
    context.velocityScale = m_VelocityScale;
    context.lengthScale = m_LengthScale;
    context.normalDirection = m_NormalDirection;
}

void ParticleSystemRenderer::Render(int, const VertexChannelBindings& channels)
{
    // The update jobs write the particles, so they must have finished before these are counted and
    // read.
    ParticleSystem::WaitForUpdateJobs();
    ParticleSystem* system = FindParticleSystem(GetGameObject());
    if (system == nullptr)
        return;
    const int count = CountParticles(*system);
    if (count > 0)
        Render(channels, nullptr, count);
}

// With a batch buffer this writes quad vertices into it and leaves the drawing to the caller;
// without one it draws by itself. The count must come from CountParticles, as it sizes the arrays.
// Returns false when the device gives no chunk.
bool ParticleSystemRenderer::Render(const VertexChannelBindings& channels, ParticleQuadVertex* batchBuffer, int count)
{
    ParticleSystem* system = FindParticleSystem(GetGameObject());
    if (system == nullptr)
        return true;
    GfxDevice& device = CurrentGfxDevice();
    const Matrix4x4f view = device.ReadViewMatrix();

    ParticleStorage gathered;
    dynamic_array<uint8_t> block(kMemParticlesTemp);
    // The count includes children, so a larger number than the system's own means that some
    // children contribute and all must be gathered.
    const bool useGathered = int(system->GetParticles().Size()) < count;
    ParticleStorage& particles = useGathered ? gathered : system->GetParticles();
    const bool withAxis = m_RenderMode == kParticleRenderMesh;
    if (useGathered)
    {
        // The gathered storage does not own its arrays but uses this block, which is freed when
        // the call ends.
        block.resize_uninitialized(ParticleStorage::kMaxBytesPerParticle * size_t(count));
        if (withAxis)
            gathered.EnableAxisOfRotation();
        gathered.AssignBorrowed(block.data(), size_t(count));
    }
    // Switched on for the whole tree before Gather, which copies the axis from each source.
    if (withAxis)
        EnableAxisOfRotation(*system, true);
    // Gathered particles are in world space already; applying the root's matrix as well would move
    // them twice.
    Matrix4x4f particleMatrix = Matrix4x4f::identity;
    if (!useGathered && system->GetSettings().moveWithTransform)
        particleMatrix = GetTransformOf(*system->GetGameObject())->GetLocalToWorldMatrixNoScale();

    RenderArrays arrays(count);
    dynamic_array<float>& sheetArray = arrays.sheet;
    if (useGathered)
    {
        size_t offset = 0;
        Gather(*system, gathered, offset, withAxis, arrays.colors.data(), arrays.sizes.data(), sheetArray, true);
        if (m_SortMode != kSortNone)
            SortParticles(view, gathered, m_SortMode, arrays.colors.data(), arrays.sizes.data(),
                          sheetArray.empty() ? nullptr : sheetArray.data());
    }
    else
    {
        // Sorting comes before the render values are computed, so there are no colours or sizes to
        // move along. This reorders the system's own storage.
        if (m_SortMode != kSortNone)
            SortParticles(view * particleMatrix, particles, m_SortMode, nullptr, nullptr, nullptr);
        system->ComputeRenderValues(particles, arrays.colors.data(), arrays.sizes.data(), sheetArray, size_t(count), 0, size_t(count));
    }
    const float* sheet = sheetArray.empty() ? nullptr : sheetArray.data();

    ParticleQuadContext context;
    FillQuadContext(context, view, particleMatrix);
    system->GetSheetTiles(context.tilesX, context.tilesY);
    bool ok = true;
    if (batchBuffer != nullptr)
        GenerateParticleQuads(context, particles, arrays.colors.data(), arrays.sizes.data(), sheet, 0, size_t(count), batchBuffer);
    else if (m_RenderMode == kParticleRenderMesh)
        ok = RenderMeshes(channels, particles, arrays.colors.data(), arrays.sizes.data(), count, view, particleMatrix);
    else
    {
        DynamicVBO& vbo = device.SharedDynamicVBO();
        for (int first = 0; first < count; first += kMaxParticlesPerChunk)
        {
            const int n = std::min(kMaxParticlesPerChunk, count - first);
            void* vertices = nullptr;
            void* indices = nullptr;
            // Quads need four vertices per particle and no indices.
            if (!vbo.GetChunk(kQuadChannels, uint32_t(4 * n), 0, DynamicVBO::kDrawQuads, &vertices, &indices))
            {
                LogErrorString("ParticleSystemRenderer: the device gave no vertex chunk; the particles are not drawn this frame",
                               __LINE__, GetInstanceID());
                // Chunks drawn before the failure stay on screen; the rest of the particles are
                // given up.
                ok = false;
                break;
            }
            GenerateParticleQuads(context, particles, arrays.colors.data(), arrays.sizes.data(), sheet, size_t(first), size_t(n),
                                  static_cast<ParticleQuadVertex*>(vertices));
            vbo.ReleaseChunk(uint32_t(4 * n), 0);
            DrawViewSpaceChunk(device, vbo, channels, view);
        }
    }
    return ok;
}

// Follows the same child rule as Gather, so that each system it will copy from has the axis array.
void ParticleSystemRenderer::EnableAxisOfRotation(ParticleSystem& system, bool isRoot)
{
    GameObject* gameObject = system.GetGameObject();
    if (!isRoot && FindParticleSystemRenderer(gameObject) != nullptr)
        return;
    system.EnableAxisOfRotation();
    Transform* transform = GetTransformOf(*gameObject);
    for (int i = 0; i < transform->GetChildrenCount(); ++i)
    {
        Transform* child = transform->GetChild(i);
        if (ParticleSystem* descendant = FindParticleSystem(child == nullptr ? nullptr : child->GetGameObject()))
            EnableAxisOfRotation(*descendant, false);
    }
}

// Writes the mesh of each particle, already placed, into shared chunks and draws them in batches
// of limited size. With no usable mesh it draws nothing and reports success.
bool ParticleSystemRenderer::RenderMeshes(const VertexChannelBindings& channels, const ParticleStorage& particles, const ColorRGBA32* colors,
                                          const float* sizes, int count, const Matrix4x4f& view, const Matrix4x4f& particleMatrix)
{
    const int meshCount = m_CachedMeshCount;
    if (meshCount == 0)
        return true;
    const uint32_t wanted = channels.GetSourceMask();
    const bool tangents = (wanted & (1u << kShaderChannelTangent)) != 0;
    // Asking for tangents brings in normals too, even if the shader channels do not name them.
    const bool normals = tangents || (wanted & (1u << kShaderChannelNormal)) != 0;
    const uint32_t mask = ParticleMeshChannelMask(normals, tangents);
    GfxDevice& device = CurrentGfxDevice();
    DynamicVBO& vbo = device.SharedDynamicVBO();
    dynamic_array<uint8_t> choice(kMemParticlesTemp);
    choice.resize_uninitialized(size_t(count));
    // The mesh follows from the particle's seed, so it does not change when sorting moves the
    // particle to another slot.
    for (int i = 0; i < count; ++i)
        choice[i] = uint8_t(ChooseParticleMesh(ParticleMeshChoiceValue(particles.randomSeed[i]), meshCount));
    // A mesh without vertex data counts as zero vertices, so it takes no room in the batch.
    auto vertexCount = [this](int slot) {
        const Mesh* mesh = m_CachedMeshes[slot];
        return mesh->HasVertexData() ? mesh->GetVertexCount() : 0u;
    };
    for (int first = 0; first < count;)
    {
        // 16-bit indices: a batch never grows past 65536 vertices (a particle that would take it
        // there starts the next batch).
        uint32_t vertices = 0, indices = 0;
        int end = first;
        // The total is tested before a particle is added, so a batch at 31999 indices still takes
        // one more whole mesh and may end above the limit.
        while (end < count && indices < kMaxMeshBatchIndices)
        {
            const uint32_t v = vertexCount(choice[end]);
            // The first particle is taken whatever its size, or a batch could stay empty and the
            // outer loop would not move on.
            if (end > first && vertices + v > kMaxMeshBatchVertices)
                break;
            vertices += v;
            indices += uint32_t(m_MeshTriangles[choice[end]].size());
            ++end;
        }
        void* vertexData = nullptr;
        void* indexData = nullptr;
        if (!vbo.GetChunk(mask, vertices, indices, DynamicVBO::kDrawIndexedTriangles, &vertexData, &indexData))
        {
            LogErrorString("ParticleSystemRenderer: the device gave no vertex chunk for mesh particles; they are not drawn this frame",
                           __LINE__, GetInstanceID());
            return false;
        }
        uint8_t* out = static_cast<uint8_t*>(vertexData);
        uint16_t* outIndices = static_cast<uint16_t*>(indexData);
        uint32_t written = 0;
        for (int i = first; i < end; ++i)
        {
            const int slot = choice[i];
            const ParticleMeshInstance instance{ particles.position[i], particles.axisOfRotation[i], particles.rotation[i], sizes[i], colors[i] };
            const dynamic_array<uint16_t>& triangles = m_MeshTriangles[slot];
            // The last argument is the number of vertices already in the chunk, which the mesh's
            // indices must be offset by: after a mesh of 24 vertices the next one starts at 24.
            out = WriteParticleMesh(*m_CachedMeshes[slot], triangles.data(), triangles.size(), instance, normals, tangents, out, outIndices, written);
            outIndices += triangles.size();
            written += vertexCount(slot);
        }
        vbo.ReleaseChunk(vertices, indices);
        device.LoadViewMatrix(view);
        // Mesh vertices are in the particles' space, unlike the quads, so they need the particle
        // matrix as world matrix and the real view.
        device.LoadWorldMatrix(particleMatrix);
        vbo.DrawChunk(channels);
        first = end;
    }
    return true;
}

// Joins neighbouring entries into groups that fit one quad chunk and draws each group with one
// call. Entries keep their order, so the sorting between renderers is preserved.
void ParticleSystemRenderer::DrawBatched(const BatchEntry* entries, int count, const VertexChannelBindings& channels)
{
    ParticleSystem::WaitForUpdateJobs();
    GfxDevice& device = CurrentGfxDevice();
    DynamicVBO& vbo = device.SharedDynamicVBO();
    struct Member
    {
        ParticleSystemRenderer* renderer;
        int particles;
    };
    dynamic_array<Member> group(kMemParticlesTemp);
    int total = 0;
    auto drawGroup = [&]() {
        if (group.empty())
            return;
        // The loop below closes a group before it would overflow, so a total above the limit means
        // one single large renderer, which draws itself in several chunks.
        if (total > kMaxParticlesPerChunk)
            group[0].renderer->Render(channels, nullptr, group[0].particles);
        else
        {
            void* vertices = nullptr;
            void* indices = nullptr;
            if (vbo.GetChunk(kQuadChannels, uint32_t(4 * total), 0, DynamicVBO::kDrawQuads, &vertices, &indices))
            {
                ParticleQuadVertex* out = static_cast<ParticleQuadVertex*>(vertices);
                for (const Member& member : group)
                {
                    // The buffer makes Render write vertices only; out then moves on by the four
                    // vertices of each particle, so the members lie one after another.
                    member.renderer->Render(channels, out, member.particles);
                    out += 4 * member.particles;
                }
                const Matrix4x4f view = device.ReadViewMatrix();
                vbo.ReleaseChunk(uint32_t(4 * total), 0);
                // The vertices are in view space already, so the view is the identity for this
                // draw and is restored below.
                device.LoadViewMatrix(Matrix4x4f::identity);
                vbo.DrawChunk(channels);
                if (group.size() > 1)
                    device.AddBatchStatistics(2 * total, 4 * total, int(group.size()));
                device.LoadViewMatrix(view);
            }
            else
                LogErrorString("ParticleSystemRenderer: the device gave no vertex chunk for a particle batch; it is not drawn");
        }
        group.clear();
        total = 0;
    };
    for (int i = 0; i < count; ++i)
    {
        ParticleSystemRenderer* renderer = static_cast<ParticleSystemRenderer*>(entries[i].renderer);
        ParticleSystem* system = FindParticleSystem(renderer->GetGameObject());
        if (system == nullptr)
            continue;
        const int particles = CountParticles(*system);
        // Renderers without particles are left out, so a group does not hold empty members.
        if (particles == 0)
            continue;
        if (!group.empty() && total + particles > kMaxParticlesPerChunk)
            drawGroup();
        group.push_back(Member{renderer, particles});
        total += particles;
    }
    // Draws what the loop left in the last group; with nothing left it returns at once.
    drawGroup();
}
