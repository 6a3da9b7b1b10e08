/*
 * Draws the particles of the emitter on the same game object as quads in view space. The renderer
 * keeps no particles of its own: it looks the emitter up when needed and reads its array and frame
 * bounds. UpdateSceneRegistration shows or hides it and marks the bounds dirty,
 * RefreshTransformBlock turns the bounds into local and world boxes, and Render builds the
 * vertices through FillQuadContext and GenerateLegacyParticleQuads.
 */
#include "Runtime/ParticleSystem/Legacy/ParticleRenderer.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Geometry/AABBUtility.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/ParticleSystem/Legacy/ParticleEmitter.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// Must describe the same fields as LegacyQuadVertex, since Render casts the buffer requested with
// this mask to that type.
constexpr uint32_t kLegacyQuadChannels = (1u << kShaderChannelVertex) | (1u << kShaderChannelNormal) | (1u << kShaderChannelColor) |
                                         (1u << kShaderChannelTexCoord0);
// Compared with a length for the axes of mode 5, but with a squared speed when the bounds are
// stretched.
constexpr float kShortestAxis = 0.00001f;

// Looked up on each use instead of cached, so no pointer to a destroyed emitter is held. Callers
// must handle null.
ParticleEmitter* EmitterOf(Renderer& renderer)
{
    Tarnu::GameObject* gameObject = renderer.GetGameObject();
    return gameObject != nullptr ? FindLegacyComponent<ParticleEmitter>(*gameObject, ClassID_ParticleEmitter) : nullptr;
}
}

ParticleRenderer::ParticleRenderer(MemoryLabel label, ObjectCreationMode mode)
    : Renderer(kRendererParticle, label, mode), m_UVFrames(kMemParticles)
{
    ResetToDefaults();
    // Hidden until UpdateSceneRegistration finds particles to draw.
    SetContentVisible(false);
}

void ParticleRenderer::ResetToDefaults()
{
    m_CameraVelocityScale = 0.0f;
    m_StretchParticles = 0;
    m_LengthScale = 2.0f;
    m_VelocityScale = 0.0f;
    m_MaxParticleSize = 0.25f;
    m_TileX = m_TileY = 1;
    m_Cycles = 1.0f;
}

template<class TransferFunction>
void ParticleRenderer::Transfer(TransferFunction& transfer)
{
    Renderer::Transfer(transfer);
    if constexpr (!TransferFunction::IsRemapping())
    {
        transfer.SetVersion(2);
        transfer.Transfer(m_CameraVelocityScale, "m_CameraVelocityScale");
        transfer.Transfer(m_StretchParticles, "m_StretchParticles");
        transfer.Transfer(m_LengthScale, "m_LengthScale");
        transfer.Transfer(m_VelocityScale, "m_VelocityScale");
        transfer.Transfer(m_MaxParticleSize, "m_MaxParticleSize");
        // The three settings are stored as one nested record, so they pass through a temporary.
        // Copying back matters when reading; when writing it restores the same values.
        UVAnimationFields uv{ m_TileX, m_TileY, m_Cycles };
        transfer.Transfer(uv, "UV Animation");
        m_TileX = uv.xTile;
        m_TileY = uv.yTile;
        m_Cycles = uv.cycles;
    }
}
template void ParticleRenderer::Transfer(WriteStreamTransfer&);
template void ParticleRenderer::Transfer(ReadStreamTransfer&);
template void ParticleRenderer::Transfer(ReferenceRemapTransfer&);
template void ParticleRenderer::Transfer(TypeTreeBuildTransfer&);

void ParticleRenderer::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void ParticleRenderer::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void ParticleRenderer::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void ParticleRenderer::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "ParticleRenderer"); }

void ParticleRenderer::CheckConsistency()
{
    Renderer::CheckConsistency();
    // Not-a-number sizes and cycles become 0 as well.
    if (!(m_MaxParticleSize > 0.0f))
        m_MaxParticleSize = 0.0f;
    if (!(m_Cycles > 0.0f))
        m_Cycles = 0.0f;
    m_TileX = std::max(m_TileX, 1);
    m_TileY = std::max(m_TileY, 1);
}

void ParticleRenderer::PostLoadAwake(int mode)
{
    Renderer::PostLoadAwake(mode);
    BuildUVFrames();
}

void ParticleRenderer::BuildUVFrames()
{
    // Clamped here as well, so the table is built from at least one tile per direction even if
    // CheckConsistency has not run.
    m_TileX = std::max(m_TileX, 1);
    m_TileY = std::max(m_TileY, 1);
    BuildUVFrameTable(m_TileX, m_TileY, m_UVFrames);
}

// Particles move from frame to frame, so the bounds are marked dirty whenever there are some.
// Without an emitter the renderer takes itself off the update queue.
void ParticleRenderer::UpdateSceneRegistration()
{
    if (ParticleEmitter* emitter = EmitterOf(*this))
    {
        const bool any = !emitter->GetParticles().empty();
        SetContentVisible(any);
        if (any)
            MarkBoundsDirty();
    }
    else
        SetQueuedForSceneUpdate(false);
    Renderer::UpdateSceneRegistration();
}

void ParticleRenderer::ExtendBoundsForStretch(MinMaxBox& box, const ParticleEmitter& emitter) const
{
    for (const Particle& p : const_cast<ParticleEmitter&>(emitter).GetParticles())
    {
        const float speedSquared = SqrMagnitude(p.velocity);
        // Adds the tail end of a stretched particle. With speed 4, size 0.1, length scale 2 and
        // velocity scale 0.5 it lies 0.5 * 4 + 2 * 0.1 = 2.2 units behind the centre. Nearly still
        // particles are skipped because the division by speed would blow up.
        if (speedSquared > kShortestAxis)
            box.Encapsulate(p.position - p.velocity * (m_VelocityScale + m_LengthScale * p.size / std::sqrt(speedSquared)));
    }
}

// The matrix and the boxes have separate dirty flags, because particles can move while the
// transform rests.
void ParticleRenderer::RefreshTransformBlock()
{
    Tarnu::Transform* transform = GetDrawingTransform();
    TransformInfo& info = m_TransformInfo;
    if (IsTransformDirty())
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
    if (!IsBoundsDirty())
        return;
    ParticleEmitter* emitter = EmitterOf(*this);
    if (emitter == nullptr)
    {
        // With no emitter there is nothing to enclose, so both boxes shrink to a point at the
        // origin.
        info.localAABB = info.worldAABB = AABB(Vector3f::zero, Vector3f::zero);
        return;
    }
    const ParticleFrameInfo& frame = emitter->GetFrameInfo();
    // This box covers only particle centres, in simulation space; the stretch and the padding
    // below extend it to the drawn quads.
    MinMaxBox box(frame.aabbMin, frame.aabbMax);
    if (m_StretchParticles == 3)
        ExtendBoundsForStretch(box, *emitter);
    // Half the diagonal covers a quad at any rotation: a largest size of 0.1 needs about 0.071 on
    // each side.
    const float pad = frame.grownMaxSize * kHalfDiagonal;
    const AABB padded((box.GetMin() + box.GetMax()) * 0.5f, (box.GetMax() - box.GetMin()) * 0.5f + Vector3f(pad, pad, pad));
    Vector3f position = Vector3f::zero;
    Quaternionf rotation = Quaternionf::identity();
    if (transform != nullptr)
        transform->GetWorldPositionAndRotation(position, rotation);
    // The padded box is already in the simulation space, so only the other one has to be derived.
    // The conversion uses position and rotation without scale, matching the matrix used for
    // drawing.
    if (frame.simulateInWorldSpace)
    {
        info.worldAABB = padded;
        InverseTransformAABBRigid(padded, position, rotation, info.localAABB);
    }
    else
    {
        info.localAABB = padded;
        TransformAABBRigid(padded, position, rotation, info.worldAABB);
    }
}

void ParticleRenderer::FillQuadContext(LegacyQuadContext& context, const ParticleEmitter& emitter, const Matrix4x4f& view)
{
    // Mode 2 shares the geometry of mode 0 and differs by being sorted in Render. Mode 5 shares
    // that of mode 4 and differs in its axes.
    context.mode = m_StretchParticles == 2 ? 0 : m_StretchParticles == 5 ? 4 : m_StretchParticles;
    Tarnu::GameObject* gameObject = GetGameObject();
    Tarnu::Transform* transform = gameObject != nullptr ? Tarnu::GetTransformOf(*gameObject) : nullptr;
    const bool world = emitter.simulateInWorldSpace;
    // Particles simulated in local space first go through the transform without its scale, so
    // scaling the object does not scale them.
    context.toView = world || transform == nullptr ? view : view * transform->GetLocalToWorldMatrixNoScale();
    Camera* camera = GetCurrentCamera();
    context.cameraVelocity = Vector3f::zero;
    if (camera != nullptr)
    {
        context.orthographic = camera->GetOrthographic();
        context.viewWidthAtFar = camera->GetViewportWorldWidthAtFarPlane();
        context.farClip = camera->GetFar();
        context.cameraVelocity = camera->GetVelocity();
        // The context expects this velocity in simulation space, so for local particles it is
        // turned by the inverse rotation.
        if (!world && transform != nullptr)
            context.cameraVelocity = RotateVectorByQuat(Inverse(transform->GetWorldRotation()), context.cameraVelocity);
    }
    context.maxParticleSize = m_MaxParticleSize;
    context.cameraVelocityScale = m_CameraVelocityScale;
    context.velocityScale = m_VelocityScale;
    context.lengthScale = m_LengthScale;
    context.right = context.up = Vector3f::zero;
    // Mode 4 lays the quads flat in the XZ plane.
    if (m_StretchParticles == 4)
    {
        context.right = Vector3f(1.0f, 0.0f, 0.0f);
        context.up = Vector3f(0.0f, 0.0f, 1.0f);
    }
    else if (m_StretchParticles == 5)
    {
        context.up = Vector3f(0.0f, 1.0f, 0.0f);
        Vector3f forward(0.0f, 0.0f, 1.0f);
        if (camera != nullptr && camera->GetGameObject() != nullptr)
            forward = Tarnu::GetTransformOf(*camera->GetGameObject())->TransformDirection(Vector3f(0.0f, 0.0f, 1.0f));
        // Mode 5 keeps the quads upright and takes the horizontal direction at right angles to the
        // camera's view: forward (0, 0, 1) gives right (1, 0, 0).
        const Vector3f r(forward.z, 0.0f, -forward.x);
        const float length = Magnitude(r);
        // A camera looking straight up or down has no horizontal part, so the axis becomes zero
        // instead of being divided by a length near 0.
        context.right = length > kShortestAxis ? r / length : Vector3f::zero;
    }
    // Points into this renderer's own table, so the context must not be used after the table is
    // rebuilt.
    context.frames = m_UVFrames.data();
    context.frameCount = static_cast<int>(m_UVFrames.size());
    context.cycles = m_Cycles;
}

void ParticleRenderer::Render(int, const VertexChannelBindings& channels)
{
    ParticleEmitter* emitter = EmitterOf(*this);
    if (emitter == nullptr || emitter->GetParticles().empty())
        return;
    ParticleArray& particles = emitter->GetParticles();
    GfxDevice& device = CurrentGfxDevice();
    const Matrix4x4f view = device.ReadViewMatrix();
    LegacyQuadContext context;
    FillQuadContext(context, *emitter, view);
    // Reorders the emitter's own array. That does no harm to the animator, which treats particles
    // independently of their position in it. It needs toView, so the context is filled first.
    if (m_StretchParticles == 2)
        SortLegacyParticlesByDepth(context.toView, particles);

    // Four corners per particle, at most 65000 for a full emitter of 16250.
    const uint32_t vertexCount = static_cast<uint32_t>(4 * particles.size());
    DynamicVBO& vbo = device.SharedDynamicVBO();
    void* vertices = nullptr;
    void* indices = nullptr;
    // Without buffer space the particles are not drawn this time; the device's view matrix has not
    // been touched yet, so nothing needs restoring.
    if (!vbo.GetChunk(kLegacyQuadChannels, vertexCount, 0, DynamicVBO::kDrawQuads, &vertices, &indices))
        return;
    GenerateLegacyParticleQuads(context, particles.data(), particles.size(), static_cast<LegacyQuadVertex*>(vertices));
    vbo.ReleaseChunk(vertexCount, 0);
    // The corners are already in view space, so a second view transform would misplace them. The
    // saved matrix goes back right after the draw, because later draws depend on it.
    device.LoadViewMatrix(Matrix4x4f::identity);
    vbo.DrawChunk(channels);
    device.LoadViewMatrix(view);
}
