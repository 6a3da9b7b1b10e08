// The time-dependent half of the skinned renderer: the per-frame passes over the skin list, the
// on-demand skin of a draw, the job preparation, and the drawing matrix and bounds.
#include <algorithm>
#include <cstring>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Filters/Mesh/SkinnedMeshRenderer.h"
#include "Runtime/Geometry/AABBUtility.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Math/MatrixSimd.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"

using Tarnu::Transform;

// Skins the listed renderers in groups of jobs and works out where the results are drawn. A pass
// walks the skin list, lets each chosen renderer prepare a job from its mesh and bones, queues the
// prepared jobs under one fence and waits for them. Results go to the renderer's vertex buffer or
// to its memory copy, which is handed to the cloth and can be uploaded later from the array the
// pass leaves behind. A single draw takes the same preparation through SkinNow. Preparation must
// succeed before a job is queued, since queueing uses the mesh it has checked.
SkinListLink& SkinListHead();

namespace
{
// The channels the skinning kernels read and write in stream 0.
const uint32_t kSkinnedStreamChannels = kVertexChannelPositionMask | kVertexChannelNormalMask | kVertexChannelTangentMask;

// The renderers of the latest pass as plain pointers, in the same order as that pass's jobs.
// SkinAllMeshes refills it, UploadSkinnedCopies reads it and CleanupClass empties it.
dynamic_array<SkinnedMeshRenderer*>& QueuedRenderers()
{
    static dynamic_array<SkinnedMeshRenderer*> renderers(kMemDynamicArray);
    return renderers;
}

// Bone matrices of one computation: on the stack while small, else under "SkinningTemp".
class TempMatrices
{
public:
    // 30 matrices still fit the member array; 31 go to the heap. m_Data may point into the object
    // itself, so an instance must not be copied or moved.
    explicit TempMatrices(size_t count)
    {
        if (count > kStackCount)
        {
            m_Heap.resize_uninitialized(count);
            m_Data = m_Heap.data();
        }
    }
    Matrix4x4f* data() { return m_Data; }

private:
    static constexpr size_t kStackCount = 30;
    alignas(32) Matrix4x4f m_Stack[kStackCount];
    dynamic_array<Matrix4x4f> m_Heap{ kMemSkinningTemp };
    Matrix4x4f* m_Data = m_Stack;
};

// Looks only at channels whose bit is set in the mask, so an empty mask passes.
bool IsPackedFloatStream(const VertexData& data, uint32_t channels)
{
    for (int channel = 0; channel < kShaderChannelCount; ++channel)
        if ((channels & (1u << channel)) && data.GetChannel(channel).format != kChannelFormatFloat)
            return false;
    return true;
}
} // namespace

// ---- Passes ----

void SkinnedMeshRenderer::SkinAllMeshes(bool framePass)
{
    const int options = framePass ? kSkinFramePass : (kSkinToMemory | kSkinWorldOffset);
    dynamic_array<SkinnedMeshRenderer*>& queued = QueuedRenderers();
    // Emptied before the early return, so a pass over an empty list leaves no renderers of an
    // earlier pass for UploadSkinnedCopies.
    queued.clear();
    queued.reserve(8);
    SkinListLink& head = SkinListHead();
    if (head.next == nullptr || head.next == &head)
        return;
    size_t listed = 0;
    for (SkinListLink* link = head.next; link != &head; link = link->next)
        ++listed;
    dynamic_array<SkinMeshJob> jobs(kMemSkinningTemp);
    // Sized for the whole list, which is an upper bound. The entries are uninitialized, which is
    // why each job is cleared before it is prepared.
    jobs.resize_uninitialized(listed);
    const bool playing = IsGamePlaying();
    size_t prepared = 0;
    for (SkinListLink* link = head.next; link != &head; link = link->next)
    {
        SkinnedMeshRenderer& renderer = *link->owner;
        const bool clothed = renderer.m_Cloth != nullptr && playing;
        // Each renderer belongs to exactly one of the two passes. With a cloth while playing,
        // clothed is true, so the frame pass skips it and the cloth pass takes it. While not
        // playing clothed is false throughout, and the cloth pass prepares nothing.
        if (framePass == clothed)
            continue;
        SkinMeshJob& job = jobs[prepared];
        job.Clear();
        if (!renderer.PrepareSkinJob(job, renderer.m_SkinChannels, options))
            continue;
        // The count advances only on success, so a failed job's slot is cleared and reused, and
        // queued[i] keeps matching jobs[i].
        queued.push_back(&renderer);
        ++prepared;
    }
    if (prepared == 0)
        return;
    GfxDevice& device = CurrentGfxDevice();
    const uint32_t fence = device.InsertJobFence();
    device.BeginGeometryJobs(int(prepared));
    for (size_t i = 0; i < prepared; ++i)
        queued[i]->QueueSkinJob(jobs[i], fence, options);
    // The jobs array is local and the cloths read the job output, so the wait has to come before
    // the hand-off and before this function returns.
    device.WaitGeometryJobs();
    device.FlushJobWork();
    if (!framePass)
        for (size_t i = 0; i < prepared; ++i)
            queued[i]->HandOffToCloth(jobs[i]);
}

void SkinnedMeshRenderer::UploadSkinnedCopies()
{
    for (SkinnedMeshRenderer* renderer : QueuedRenderers())
    {
        // A copy exists only after a memory-output job. Its size is vertex count times stride of
        // stream 0, for example 100 vertices of 24 bytes give 2400 bytes.
        if (renderer->m_SkinnedCopy.empty() || renderer->m_SkinVBO == nullptr)
            continue;
        VertexStreamData stream;
        if (!renderer->m_SkinVBO->MapVertexStream(stream, 0))
            continue;
        std::memcpy(stream.buffer, renderer->m_SkinnedCopy.data(), renderer->m_SkinnedCopy.size());
        renderer->m_SkinVBO->UnmapVertexStream(0);
    }
}

// Needs a job that PrepareSkinJob accepted, because m_CachedMesh is used unchecked. A null buffer
// goes with jobs that write to job.output.
void SkinnedMeshRenderer::QueueSkinJob(SkinMeshJob& job, uint32_t fence, int options)
{
    m_CachedMesh->SetDeviceFence(fence);
    CurrentGfxDevice().QueueGeometryJob(job, (options & kSkinToMemory) ? nullptr : m_SkinVBO);
}

// Skins one renderer into its vertex buffer and waits for the result. The wait and flush also run
// when preparation fails, because the group has already been begun.
bool SkinnedMeshRenderer::SkinNow(uint32_t channelMask)
{
    GfxDevice& device = CurrentGfxDevice();
    const uint32_t fence = device.InsertJobFence();
    device.BeginGeometryJobs(1);
    SkinMeshJob job;
    job.Clear();
    const bool prepared = PrepareSkinJob(job, channelMask, 0);
    if (prepared)
    {
        m_CachedMesh->SetDeviceFence(fence);
        device.QueueGeometryJob(job, m_SkinVBO);
    }
    device.WaitGeometryJobs();
    device.FlushJobWork();
    return prepared;
}

void SkinnedMeshRenderer::HandOffToCloth(const SkinMeshJob& job)
{
    if (m_Cloth == nullptr)
        return;
    uint8_t* output = static_cast<uint8_t*>(job.output);
    // The pointers lead into m_SkinnedCopy and share one stride. With a normal offset of 12, the
    // first normal lies 12 bytes after the first position. They hold until the next memory-output
    // job resizes that array.
    m_Cloth->SetClothSkinnedVertices(output, job.hasNormals ? output + job.normalOffset : nullptr,
                                     job.hasTangents ? output + job.tangentOffset : nullptr, job.outputStride);
}

// ---- Job preparation ----

bool SkinnedMeshRenderer::PrepareSkinJob(SkinMeshJob& job, uint32_t channelMask, int options)
{
    // Cleared before the checks, so a renderer that cannot be skinned also ends with the flag
    // false.
    m_NeedsSkin = false;
    Mesh* mesh = m_CachedMesh;
    if (mesh == nullptr || mesh->GetSubMeshCount() == 0)
        return false;
    const int boneCount = int(m_Bones.size());
    // The matrix step reads one bind pose per bone, and the influences index the bone matrices.
    // With 20 bones and 20 bind poses, a highest index of 19 passes and 20 is refused. A renderer
    // without bones skips both tests, which lets blend-shape-only meshes through.
    const bool bonesMismatch = boneCount > 0 && (size_t(boneCount) != mesh->GetBindPoses().size() || mesh->GetMaxBoneIndex() >= boneCount);
    // Bones without influences would hand the kernels no weights to read.
    const bool noInfluences = boneCount > 0 && mesh->GetSkin().empty();
    if (bonesMismatch || noInfluences)
    {
        LogErrorString("Number of bind poses doesn't match number of bones in skinned mesh.", __LINE__, GetInstanceID());
        return false;
    }

    // The vertex layout the kernels need: stream 0 of packed floats holding only positions, normals
    // and tangents.
    if ((channelMask & kVertexChannelColorMask) && !mesh->GetVertexData().HasChannel(kShaderChannelColor) && mesh->GetVertexCount() > 0)
    {
        // The white colors are written into the mesh itself, so everything that uses the mesh gets
        // them. This comes before data and stream are taken, since adding a channel can change the
        // vertex layout.
        dynamic_array<ColorRGBA32> white(mesh->GetVertexCount(), ColorRGBA32(255, 255, 255, 255), kMemTempOverflow);
        mesh->SetColors32(white.data(), uint32_t(white.size()));
    }
    const VertexData& data = mesh->GetVertexData();
    const StreamInfo& stream = data.GetStream(0);
    if ((stream.channelMask & ~kSkinnedStreamChannels) != 0 || !IsPackedFloatStream(data, stream.channelMask))
    {
        LogErrorString(FormatString("Skinned mesh stream should contain only positions, normals and tangents. channelMask was %lx",
                                    static_cast<unsigned long>(stream.channelMask)),
                       __LINE__, GetInstanceID());
        return false;
    }
    if (!mesh->HasVertexData() && mesh->GetVertexCount() > 0)
        return false;

    job.boneCount = boneCount;
    job.bonesPerVertex = GetBonesPerVertex();
    job.vertexCount = int32_t(mesh->GetVertexCount());
    if (boneCount > 0)
    {
        Transform* root = GetRootBoneTransform();
        Matrix4x4f rootMatrix;
        if (root != nullptr)
        {
            // The cloth variant only subtracts the root's position: with the root at (5,0,0), a
            // point skinned to (6,0,0) in the world comes out as (1,0,0). Otherwise vertices land
            // in the root's space without scale, so bone scale stays in them and the rigid drawing
            // matrix of RefreshTransformBlock fits.
            if (options & kSkinWorldOffset)
                rootMatrix.MakeTranslation(-root->GetWorldPosition());
            else
                rootMatrix = root->GetWorldToLocalMatrixNoScale();
        }
        job.AllocateBoneMatrices(boneCount);
        job.influences = mesh->GetBoneWeights(job.bonesPerVertex);
        if (!ComputeSkinMatrices(rootMatrix, job.boneMatrices, boneCount))
        {
            // The callers drop a job that failed, so its matrices have to be freed here.
            job.FreeBuffer();
            return false;
        }
    }

    bool replaced = false;
    // A buffer whose stream 0 is not dynamic is replaced. That holds for baking too: replaced then
    // overrides kSkinNoVertexBuffer below, so the renderer gets a filled buffer back in place of
    // the released one.
    if (m_SkinVBO != nullptr && m_SkinVBO->GetVertexStreamMode(0) != kStreamModeDynamic)
    {
        ReleaseSkinVertexBuffer();
        replaced = true;
    }
    if (m_SkinVBO == nullptr && (!(options & kSkinNoVertexBuffer) || replaced))
    {
        m_SkinVBO = CurrentGfxDevice().NewVBO();
        m_SkinVBO->SetVertexStreamMode(0, kStreamModeDynamic);
        m_SkinVBO->SetIndicesDynamic(false);
        replaced = true;
    }
    // Records all channels of the mesh rather than the requested mask. The next pass hands this
    // value back as its channelMask.
    m_SkinChannels = mesh->GetAvailableChannels();

    job.input = data.GetDataPtr() + stream.offset;
    job.inputStride = job.outputStride = stream.stride;
    // Baking without a replacement skips the refill and leaves m_MeshChanged set, so the next skin
    // that uses the buffer still refills it.
    if ((!(options & kSkinNoVertexBuffer) || replaced) && m_SkinVBO != nullptr &&
        (m_MeshChanged || replaced || m_SkinVBO->IsVertexBufferLost()))
    {
        mesh->FillVBO(m_SkinChannels, *m_SkinVBO);
        m_MeshChanged = false;
    }
    const ChannelInfo& normal = data.GetChannel(kShaderChannelNormal);
    const ChannelInfo& tangent = data.GetChannel(kShaderChannelTangent);
    job.hasNormals = normal.dimension != 0;
    job.normalOffset = normal.offset;
    job.hasTangents = tangent.dimension != 0;
    job.tangentOffset = tangent.offset;
    job.remainderOffset = job.remainderSize = 0;
    if (options & kSkinToMemory)
    {
        // Kept in a member because the cloth and UploadSkinnedCopies read it after the job is
        // done. The contents are undefined until the job has written them.
        m_SkinnedCopy.resize_uninitialized(size_t(job.vertexCount) * size_t(job.outputStride));
        job.output = m_SkinnedCopy.data();
    }
    return true;
}

// ---- Bones ----

Transform* SkinnedMeshRenderer::GetRootBoneTransform()
{
    if (Transform* root = m_RootBone.Resolve())
        return root;
    return GetDrawingTransform();
}

// Fills all count entries, with identity for a bone that is missing or beyond the array. False
// means that no bone resolved, which includes a count of 0; one live bone out of three is enough
// for true.
bool SkinnedMeshRenderer::GetBoneWorldMatrices(Matrix4x4f* out, int count)
{
    bool found = false;
    for (int i = 0; i < count; ++i)
    {
        Transform* bone = size_t(i) < m_Bones.size() ? m_Bones[i].Resolve() : nullptr;
        if (bone != nullptr)
        {
            out[i] = bone->GetLocalToWorldMatrix();
            found = true;
        }
        else
            out[i].MakeIdentity();
    }
    return found;
}

// Combines root, bone world matrix and bind pose for each bone. The mesh must be set and have at
// least count bind poses, which PrepareSkinJob checks first.
bool SkinnedMeshRenderer::ComputeSkinMatrices(const Matrix4x4f& root, Matrix4x4f* out, int count)
{
    TempMatrices world{ size_t(count) };
    if (!GetBoneWorldMatrices(world.data(), count))
        return false;
    BuildSkinMatricesSimd(&root, world.data(), m_CachedMesh->GetBindPoses().data(), out, size_t(count));
    return true;
}

// Works in place: out first receives the world matrices, then each is multiplied by root. Bind
// poses are left out because the bone boxes that use these matrices are already in bone space.
bool SkinnedMeshRenderer::GetBoneMatricesRelativeTo(const Matrix4x4f& root, Matrix4x4f* out, int count)
{
    if (!GetBoneWorldMatrices(out, count))
        return false;
    for (int i = 0; i < count; ++i)
        MultiplyMatrix4x4Simd(&root, &out[i], &out[i]);
    return true;
}

// The result is in whatever space the matrices lead to: world for world matrices, root space for
// root-relative ones. On false, out is untouched.
bool SkinnedMeshRenderer::CalculateBoneBounds(const Matrix4x4f* boneMatrices, MinMaxBox& out)
{
    if (m_CachedMesh == nullptr)
        return false;
    const dynamic_array<MinMaxBox>& boxes = m_CachedMesh->GetBoneBounds();
    const size_t count = m_Bones.size();
    // A negative index becomes a huge value through the cast and is refused as well.
    if (boxes.size() != count || size_t(m_CachedMesh->GetMaxBoneIndex()) >= count)
        return false;
    MinMaxBox result;
    for (size_t i = 0; i < count; ++i)
    {
        // A bone with an empty box adds nothing. If all boxes are empty, the result stays empty
        // and the call still returns true.
        if (boxes[i].IsEmpty())
            continue;
        AABB transformed;
        TransformAABBByMatrix(AABB(boxes[i].GetCenter(), boxes[i].GetExtent()), boneMatrices[i], transformed);
        result.Encapsulate(transformed.GetMin());
        result.Encapsulate(transformed.GetMax());
    }
    out = result;
    return true;
}

bool SkinnedMeshRenderer::ComputeRootSpaceBounds(MinMaxBox& out)
{
    Transform* root = GetRootBoneTransform();
    // The full inverse, scale included, puts the box in the root's local space, where m_AABB is
    // kept.
    const Matrix4x4f rootMatrix = root != nullptr ? root->GetWorldToLocalMatrix() : Matrix4x4f();
    TempMatrices bones{ m_Bones.size() };
    if (!GetBoneMatricesRelativeTo(rootMatrix, bones.data(), int(m_Bones.size())))
        return false;
    return CalculateBoneBounds(bones.data(), out);
}

void SkinnedMeshRenderer::AddBlendShapeBounds(MinMaxBox& box)
{
    if (m_CachedMesh == nullptr)
        return;
    const std::vector<MeshBlendShape>& shapes = m_CachedMesh->GetShapes();
    // Stops at the shorter of the two arrays, as weights and shapes can differ in number. A
    // minimum of -1 with a delta of -0.01 and a weight of 50 becomes -1.5.
    for (size_t i = 0; i < m_BlendShapeWeights.size() && i < shapes.size(); ++i)
    {
        box.m_Min += shapes[i].aabbMinDelta * m_BlendShapeWeights[i];
        box.m_Max += shapes[i].aabbMaxDelta * m_BlendShapeWeights[i];
    }
}

// ---- Drawing matrix and bounds ----

void SkinnedMeshRenderer::RefreshTransformBlock()
{
    TransformInfo& info = m_TransformInfo;
    Transform* root = GetRootBoneTransform();
    Vector3f position = Vector3f::zero;
    Quaternionf rotation = Quaternionf::identity();
    int type = root != nullptr ? root->GetWorldPositionRotationAndType(position, rotation) : 0;
    // Also true without a mesh, so the branches for an unskinned mesh below can use m_CachedMesh
    // without a test.
    const bool skinned = m_CachedMesh == nullptr || !m_CachedMesh->GetSkin().empty();
    Matrix4x4f rootMatrix = root != nullptr ? root->GetLocalToWorldMatrix() : Matrix4x4f();
    // Skinned vertices already carry the scale of their bones, so a root scale in the matrix would
    // apply it twice. Only the mirroring flag of the type is kept.
    if (skinned || type == 0)
    {
        info.worldMatrix.MakeTranslationRotation(position, rotation);
        type &= Tarnu::kOddNegativeScaleTransform;
        info.invScale = 1.0f;
    }
    else
    {
        // A blend-shape-only mesh under a scaled root draws with the root's full matrix.
        info.worldMatrix = rootMatrix;
        float scale = 1.0f;
        type = ClassifyMatrixScale(info.worldMatrix, scale, 1e-5f);
        info.invScale = 1.0f / scale;
    }
    // Taken before the flag for blended bones is added. That flag concerns drawing only; in the
    // bounds type it would send a rigid box down the general matrix path.
    const int boundsType = type;
    if (GetBonesPerVertex() != 1)
        type |= Tarnu::kNonUniformScaleTransform;
    info.transformType = type;

    if (m_UpdateWhenOffscreen && skinned)
    {
        TempMatrices world{ m_Bones.size() };
        MinMaxBox box;
        // When no bone resolves or the bone boxes do not match, control falls through to the
        // stored box.
        if (GetBoneWorldMatrices(world.data(), int(m_Bones.size())) && CalculateBoneBounds(world.data(), box))
        {
            info.worldAABB = AABB(box.GetCenter(), box.GetExtent());
            InverseTransformAABBRigid(info.worldAABB, position, rotation, info.localAABB);
            return;
        }
    }
    // The flag is cleared only once a box was found. After a failure the box is zero and the flag
    // stays set, so the next refresh that gets here tries again.
    if (m_DirtyAABB)
    {
        MinMaxBox box;
        if (!skinned)
        {
            m_AABB = m_CachedMesh->GetBounds();
            m_DirtyAABB = false;
        }
        else if (ComputeRootSpaceBounds(box))
        {
            m_AABB = AABB(box.GetCenter(), box.GetExtent());
            m_DirtyAABB = false;
        }
        else
            m_AABB = AABB(Vector3f::zero, Vector3f::zero);
    }
    // Blend shape deltas go into a copy. Added to m_AABB itself, they would pile up with each
    // refresh.
    MinMaxBox box;
    MinMaxBoxFromAABB(box, m_AABB);
    if (HasBlendShapeWeights())
        AddBlendShapeBounds(box);
    const AABB local(box.GetCenter(), box.GetExtent());
    if (boundsType == 0)
    {
        info.localAABB = local;
        TransformAABBRigid(local, position, rotation, info.worldAABB);
        return;
    }
    TransformAABBByMatrix(local, rootMatrix, info.worldAABB);
    Matrix4x4f inverseRigid;
    inverseRigid.MakeInverseTranslationRotation(position, rotation);
    Matrix4x4f toLocal;
    // Removing the root's rotation and position from its full matrix leaves mainly its scale:
    // under a root scaled by 2, a box extent of 1 becomes 2 in info.localAABB.
    MultiplyMatrix4x4Simd(&inverseRigid, &rootMatrix, &toLocal);
    TransformAABBByMatrix(local, toLocal, info.localAABB);
}

void SkinnedMeshRenderer::CleanupClass()
{
    SkinListLink& head = SkinListHead();
    while (head.next != nullptr && head.next != &head)
    {
        SkinListLink* link = head.next;
        head.next = link->next;
        // Clearing both pointers makes IsLinked false for renderers that outlive the list.
        link->prev = link->next = nullptr;
    }
    // Null is the other empty state that SkinAllMeshes accepts, besides a head pointing at itself.
    head.prev = head.next = nullptr;
    QueuedRenderers().clear();
    QueuedRenderers().shrink_to_fit();
}
