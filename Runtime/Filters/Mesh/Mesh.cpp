/*
 * Edits the mesh's CPU-side geometry and keeps the data derived from it in step. A vertex
 * attribute setter refuses a mesh with compressed streams, waits for the device fence, lets
 * UpdateVertexFormat lay the vertices out again if the count or channels change, then writes
 * through stride iterators. It ends in SetChannelsDirty, which flags buffers for upload,
 * invalidates derived data and notifies users. SetVertices decides the vertex count, so it comes
 * before the other setters, which take exactly that many elements, or none to drop their channel.
 */
#include "Runtime/Filters/Mesh/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Geometry/AccumulateTriangleNormals.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// The iterator steps by the channel's stride, so interleaved streams work too. Fetch it after
// SetChannel has run, since a new layout can replace the memory it points into.
template<class T, class Source>
void CopyIntoChannel(StrideIterator<T> channel, const Source* data, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
        channel[i] = T(data[i]);
}

uint8_t ClampedColorByte(float value)
{
    const float clamped = std::min(std::max(value, 0.0f), 1.0f);
    return uint8_t(clamped * 255.0f + 0.5f);
}
}

// Both dirty flags start true because nothing has been uploaded yet.
Mesh::Mesh(MemoryLabel label, ObjectCreationMode mode)
    : NamedObject(label, mode), m_MeshCompression(0), m_StreamCompression(0), m_IsReadable(true),
      m_KeepVertices(false), m_KeepIndices(false), m_MeshUsageFlags(0), m_IndexBuffer(kMemVertexData),
      m_SubMeshes(kMemGeometry), m_BindPose(kMemGeometry), m_ShapeVertices(kMemGeometry), m_Skin(kMemGeometry),
      m_CachedBoneBounds(kMemGeometry), m_CachedBones2(kMemGeometry), m_CachedBones1(kMemGeometry),
      m_MaxBoneIndex(-1), m_LocalAABB(Vector3f::zero, Vector3f::zero), m_Users(this), m_DeviceFence(0),
      m_FencePending(false), m_VBO(nullptr), m_UploadedChannels(0), m_VerticesDirty(true), m_IndicesDirty(true),
      m_IsDynamic(false), m_LoggedCompressedEdit(false)
{
    // A new mesh has one empty sub-mesh, the same state Clear leaves.
    m_SubMeshes.push_back(SubMesh());
}

Mesh::~Mesh()
{
    // Runs before ReleaseAll so that users still in the list hear the delete message.
    ReleaseDeviceResources();
    m_Users.ReleaseAll();
}

// The main-thread clean-up (MainThreadCleanup), also run by the destructor.
bool Mesh::ReleaseDeviceResources()
{
    // The device may still be reading this mesh's memory, so the wait precedes any release.
    WaitForDeviceFence();
    m_Users.NotifyUsers(kOnDidModifyMeshDelete);
    if (m_VBO != nullptr && HasCurrentGfxDevice())
        CurrentGfxDevice().ReleaseVBO(m_VBO);
    // Cleared even when there is no device to release the buffer, so a second run, as from the
    // destructor, finds null and releases nothing.
    m_VBO = nullptr;
    m_UploadedChannels = 0;
    m_VerticesDirty = m_IndicesDirty = true;
    m_CollisionMesh.Release();
    return true;
}

// The pending flag is dropped with or without a device, so repeated calls cost nothing until
// SetDeviceFence arms it again.
void Mesh::WaitForDeviceFence()
{
    if (m_FencePending && HasCurrentGfxDevice())
        CurrentGfxDevice().AwaitJobFence(m_DeviceFence);
    m_FencePending = false;
}

// Returns true when the caller must give up its edit. The error is logged once per mesh, so a
// script that sets vertices every frame does not flood the log.
bool Mesh::RefuseCompressedEdit()
{
    if (m_StreamCompression == 0)
        return false;
    if (!m_LoggedCompressedEdit)
        LogErrorString(std::string("Mesh '") + GetName() +
                           "' keeps its vertices in compressed streams; its vertex data cannot be changed",
                       __LINE__, GetInstanceID());
    m_LoggedCompressedEdit = true;
    return true;
}

// These caches derive from the bone influences and bind poses, so they are dropped together
// whenever either is replaced.
void Mesh::DropSkinningCaches()
{
    m_CachedBoneBounds.clear();
    m_CachedBones2.clear();
    m_CachedBones1.clear();
    m_MaxBoneIndex = -1;
}

void Mesh::SetChannelsDirty(uint32_t vertexChannels, bool indices)
{
    // Or-ing keeps an earlier change that is still waiting for upload.
    m_VerticesDirty |= vertexChannels != 0;
    m_IndicesDirty |= indices;
    // Bone boxes and collision data depend on positions and indices alone, so a change of normals,
    // colours or UVs leaves them valid.
    if ((vertexChannels & kVertexChannelPositionMask) != 0 || indices)
    {
        m_CachedBoneBounds.clear();
        m_CollisionMesh.MarkRebuild();
    }
    m_Users.NotifyUsers(kOnDidModifyMesh);
}

void Mesh::NotifyBoundsChanged() { m_Users.NotifyUsers(kOnDidModifyMeshBounds); }

// Returns the channels that are new: with mask 0001 before and 1001 requested, the result is 1000.
// It is 0 when nothing changed or channels were just removed.
uint32_t Mesh::UpdateVertexFormat(uint32_t vertexCount, uint32_t channels)
{
    // Blend shapes count as skinning here, even without bone weights.
    const bool skinned = !m_Skin.empty() || !m_Shapes.empty();
    const StreamMaskSet& streams = skinned ? kStreamMasksSkinned : kStreamMasksSingle;
    const ChannelFormatTable* formats = &kChannelFormatsFloat;
    // A device without half-float vertices gets full floats whatever the stream compression says.
    if (gGraphicsCaps.hasHalfFloatVertex)
        formats = m_StreamCompression == 1 ? &kChannelFormatsHalf
                  : m_StreamCompression == 2 ? &kChannelFormatsCompressed : &kChannelFormatsFloat;
    // The skinning kernels read packed floats: a skinned mesh's positions, normals and tangents
    // stay full floats whatever the compression.
    ChannelFormatTable skinnedFormats;
    if (skinned && formats != &kChannelFormatsFloat)
    {
        // Works on a local copy because the format tables are shared; the pointer to it is valid
        // within this call only.
        skinnedFormats = *formats;
        for (int channel : { kShaderChannelVertex, kShaderChannelNormal, kShaderChannelTangent })
            skinnedFormats.channels[channel] = kChannelFormatsFloat.channels[channel];
        formats = &skinnedFormats;
    }
    const uint32_t before = m_VertexData.GetChannelMask();
    // An unchanged layout returns before the fence wait, so callers that go on to write vertex
    // data must wait for the fence themselves.
    if (vertexCount == m_VertexData.GetVertexCount() && channels == before && m_VertexData.StreamsFitMasks(streams) &&
        m_VertexData.FormatsMatch(*formats))
        return 0;
    WaitForDeviceFence();
    m_VertexData.Resize(vertexCount, channels, streams, *formats);
    // Keeps one influence per vertex; added vertices get a default influence.
    if (!m_Skin.empty())
        m_Skin.resize_initialized(vertexCount, BoneInfluence());
    return channels & ~before;
}

void Mesh::FillDefaults(uint32_t first, uint32_t count, uint32_t channels)
{
    const VertexData& data = m_VertexData;
    // Channels the layout lacks are masked out, so no missing channel is written.
    channels &= data.GetChannelMask();
    for (uint32_t i = first; i < first + count; ++i)
    {
        if (channels & kVertexChannelPositionMask)
            data.GetVector3fChannel(kShaderChannelVertex)[i] = Vector3f::zero;
        if (channels & kVertexChannelNormalMask)
            data.GetVector3fChannel(kShaderChannelNormal)[i] = Vector3f::zero;
        if (channels & kVertexChannelColorMask)
            data.GetColor32Channel(kShaderChannelColor)[i] = ColorRGBA32(255, 255, 255, 255);
        if (channels & kVertexChannelTexCoord0Mask)
            data.GetVector2fChannel(kShaderChannelTexCoord0)[i] = Vector2f(0.0f, 0.0f);
        // The second UV set copies the first for the same vertex, so the first must be filled
        // before it.
        if (channels & kVertexChannelTexCoord1Mask)
            data.GetVector2fChannel(kShaderChannelTexCoord1)[i] =
                data.HasChannel(kShaderChannelTexCoord0) ? data.GetVector2fChannel(kShaderChannelTexCoord0)[i]
                                                         : Vector2f(0.0f, 0.0f);
        if (channels & kVertexChannelTangentMask)
            data.GetVector4fChannel(kShaderChannelTangent)[i] = Vector4f(0.0f, 0.0f, 0.0f, 0.0f);
    }
}

void Mesh::SetVertices(const Vector3f* data, uint32_t count)
{
    if (RefuseCompressedEdit())
        return;
    // Indices are 16-bit, so the count must stay below 65536.
    ERROR_RETURN_VOID_IF(count >= 65536, "Mesh.vertices is too large. A mesh may not have more than 65000 vertices.");
    const uint32_t oldCount = GetVertexCount();
    // Shrinking must not strand an index. Going from 10 vertices to 4 is refused if any sub-mesh
    // uses index 4 or higher, and allowed if the highest is 3. An empty index buffer always
    // passes.
    if (count < oldCount)
    {
        const uint16_t* indices = reinterpret_cast<const uint16_t*>(m_IndexBuffer.data());
        const bool referenced = std::any_of(indices, indices + m_IndexBuffer.size() / 2,
                                            [count](uint16_t index) { return index >= count; });
        ERROR_RETURN_VOID_IF(referenced, "Mesh.vertices is too small. The supplied vertex array has less vertices "
                                         "than are referenced by the triangles array.");
    }
    WaitForDeviceFence();
    if (count != oldCount)
    {
        const uint32_t channels = GetAvailableChannels() | kVertexChannelPositionMask;
        UpdateVertexFormat(count, channels);
        // Positions are left out of the defaults because the loop below overwrites them all.
        if (count > oldCount && oldCount > 0)
            FillDefaults(oldCount, count - oldCount, channels & ~kVertexChannelPositionMask);
    }
    StrideIterator<Vector3f> positions = GetPositions();
    for (uint32_t i = 0; i < count; ++i)
        positions[i] = data[i];
    SetChannelsDirty(kVertexChannelPositionMask, false);
    // With an unchanged count the bounds stay as they were, so a caller that moves vertices must
    // recalculate them itself.
    if (count != oldCount)
    {
        RecalculateBounds();
        NotifyBoundsChanged();
    }
}

void Mesh::RemoveChannel(int channel)
{
    if (m_VertexData.HasChannel(channel))
        UpdateVertexFormat(GetVertexCount(), GetAvailableChannels() & ~(1u << channel));
}

// The shared front half of the attribute setters. True means the layout is ready, but also covers
// a channel just removed for null or empty data, so callers check their data again before copying.
bool Mesh::SetChannel(int channel, const void* data, uint32_t count, const char* propertyName)
{
    if (RefuseCompressedEdit())
        return false;
    WaitForDeviceFence();
    if (data == nullptr || count == 0)
        RemoveChannel(channel);
    else
    {
        // Checked before the layout is touched, so a refused array leaves the channels as they
        // were.
        ERROR_RETURN_IF(count != GetVertexCount(),
                        std::string("Mesh.") + propertyName +
                            " is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array.",
                        false);
        UpdateVertexFormat(count, GetAvailableChannels() | (1u << channel));
        if (!HasVertexData())
            return false;
    }
    return true;
}

void Mesh::SetNormals(const Vector3f* data, uint32_t count)
{
    if (!SetChannel(kShaderChannelNormal, data, count, "normals"))
        return;
    if (data != nullptr && count > 0)
        CopyIntoChannel(GetNormals(), data, count);
    SetChannelsDirty(kVertexChannelNormalMask, false);
}

void Mesh::SetTangents(const Vector4f* data, uint32_t count)
{
    if (!SetChannel(kShaderChannelTangent, data, count, "tangents"))
        return;
    if (data != nullptr && count > 0)
        CopyIntoChannel(GetTangents(), data, count);
    SetChannelsDirty(kVertexChannelTangentMask, false);
}

void Mesh::SetUv(int set, const Vector2f* data, uint32_t count)
{
    // Any set other than 0 selects the second UV channel.
    const int channel = kShaderChannelTexCoord0 + (set != 0 ? 1 : 0);
    if (!SetChannel(channel, data, count, set != 0 ? "uv2" : "uv"))
        return;
    if (data != nullptr && count > 0)
        CopyIntoChannel(GetUvs(set != 0 ? 1 : 0), data, count);
    SetChannelsDirty(1u << channel, false);
}

void Mesh::SetColors32(const ColorRGBA32* data, uint32_t count)
{
    if (!SetChannel(kShaderChannelColor, data, count, "colors"))
        return;
    if (data != nullptr && count > 0)
        CopyIntoChannel(GetColors32(), data, count);
    SetChannelsDirty(kVertexChannelColorMask, false);
}

void Mesh::SetColors(const ColorRGBAf* data, uint32_t count)
{
    if (!SetChannel(kShaderChannelColor, data, count, "colors"))
        return;
    StrideIterator<ColorRGBA32> colors = GetColors32();
    // With null data the channel has just been removed, and the loop condition keeps the missing
    // channel from being written.
    for (uint32_t i = 0; data != nullptr && i < count; ++i)
        colors[i] = ColorRGBA32(ClampedColorByte(data[i].r), ClampedColorByte(data[i].g), ClampedColorByte(data[i].b),
                                ClampedColorByte(data[i].a));
    SetChannelsDirty(kVertexChannelColorMask, false);
}

// The output needs room for one entry per vertex; without a colour channel it is left untouched.
void Mesh::GetColors32(ColorRGBA32* out) const
{
    StrideIterator<ColorRGBA32> colors = GetColors32();
    for (uint32_t i = 0; !colors.IsNull() && i < GetVertexCount(); ++i)
        out[i] = colors[i];
}

void Mesh::GetColors(ColorRGBAf* out) const
{
    StrideIterator<ColorRGBA32> colors = GetColors32();
    for (uint32_t i = 0; !colors.IsNull() && i < GetVertexCount(); ++i)
        out[i] = colors[i].ToFloat();
}

// A count of 0 removes the weights.
bool Mesh::SetBoneWeights(const BoneInfluence* data, uint32_t count)
{
    DropSkinningCaches();
    ERROR_RETURN_IF(count > 0 && count != GetVertexCount(),
                    "Mesh.boneWeights is out of bounds. The supplied array needs to be the same size as the "
                    "Mesh.vertices array.",
                    false);
    WaitForDeviceFence();
    m_Skin.assign(data, data + count);
    SetChannelsDirty(0, false);
    // Runs after m_Skin is replaced, because whether it is empty decides between the skinned and
    // the single stream layout.
    UpdateVertexFormat(GetVertexCount(), GetAvailableChannels());
    return true;
}

void Mesh::SetBindPoses(const Matrix4x4f* data, uint32_t count)
{
    m_BindPose.assign(data, data + count);
    DropSkinningCaches();
}

void Mesh::SetBounds(const AABB& bounds)
{
    m_LocalAABB = bounds;
    NotifyBoundsChanged();
}

void Mesh::RecalculateBounds()
{
    MinMaxBox box;
    StrideIterator<Vector3f> positions = GetPositions();
    for (uint32_t i = 0; !positions.IsNull() && i < GetVertexCount(); ++i)
        box.Encapsulate(positions[i]);
    // A mesh without vertices gets a zero box at the origin rather than an inverted one.
    m_LocalAABB = box.IsEmpty() ? AABB(Vector3f::zero, Vector3f::zero) : AABB(box.GetCenter(), box.GetExtent());
    for (SubMesh& subMesh : m_SubMeshes)
        RecalculateSubMeshBounds(subMesh);
}

void Mesh::RecalculateSubMeshBounds(SubMesh& subMesh)
{
    MinMaxBox box;
    StrideIterator<Vector3f> positions = GetPositions();
    // The index comes from pointer arithmetic, so the argument must be an element of m_SubMeshes,
    // not a copy.
    const uint16_t* indices = GetSubMeshIndexData(unsigned(&subMesh - m_SubMeshes.data()));
    for (uint32_t i = 0; indices != nullptr && !positions.IsNull() && i < subMesh.indexCount; ++i)
        if (indices[i] < GetVertexCount())
            box.Encapsulate(positions[indices[i]]);
    subMesh.localAABB = box.IsEmpty() ? AABB(Vector3f::zero, Vector3f::zero) : AABB(box.GetCenter(), box.GetExtent());
}

void Mesh::RecalculateNormals()
{
    if (RefuseCompressedEdit() || GetVertexCount() == 0)
        return;
    WaitForDeviceFence();
    UpdateVertexFormat(GetVertexCount(), GetAvailableChannels() | kVertexChannelNormalMask);
    if (!HasVertexData())
        return;
    IndexList triangles;
    GetTriangles(triangles);
    StrideIterator<Vector3f> positions = GetPositions();
    AccumulateTriangleNormals(StrideIterator<const Vector3f>{ positions.pointer, positions.stride }, triangles.data(),
                              GetVertexCount(), uint32_t(triangles.size() / 3), GetNormals());
    SetChannelsDirty(kVertexChannelNormalMask, false);
}

void Mesh::Clear(bool keepVertexLayout)
{
    WaitForDeviceFence();
    const uint32_t oldChannels = GetAvailableChannels();
    m_SubMeshes.clear();
    m_SubMeshes.push_back(SubMesh());
    m_Shapes.clear();
    m_IndexBuffer.clear();
    m_Skin.clear();
    if (GetVertexCount() > 0)
    {
        if (keepVertexLayout)
            UpdateVertexFormat(0, oldChannels);
        else
        {
            VertexData empty;
            m_VertexData.Swap(empty);
        }
    }
    DropSkinningCaches();
    SetChannelsDirty(oldChannels, true);
}

void Mesh::CopyTransformed(const Mesh& source, const Matrix4x4f& matrix)
{
    WaitForDeviceFence();
    const uint32_t count = source.GetVertexCount();
    const uint32_t channels = source.HasVertexData() ? source.GetAvailableChannels() : 0;
    m_Skin = source.m_Skin;
    UpdateVertexFormat(count, channels);
    VertexData::CopyChannels(count, channels, source.m_VertexData, m_VertexData);
    if (HasVertexData())
    {
        Matrix3x3f normalMatrix(matrix);
        normalMatrix.InvertTranspose();
        StrideIterator<Vector3f> positions = GetPositions();
        StrideIterator<Vector3f> normals = GetNormals();
        StrideIterator<Vector4f> tangents = GetTangents();
        auto transformDirection = [&normalMatrix](const Vector3f& v) {
            const Vector3f d = normalMatrix.MultiplyVector3(v);
            const float length = Magnitude(d);
            return length > 1e-5f ? d / length : Vector3f::zero;
        };
        for (uint32_t i = 0; i < count; ++i)
        {
            if (!positions.IsNull())
                positions[i] = matrix.MultiplyPoint3(positions[i]);
            if (!normals.IsNull() && m_VertexData.GetChannel(kShaderChannelNormal).format == kChannelFormatFloat)
                normals[i] = transformDirection(normals[i]);
            if (!tangents.IsNull() && m_VertexData.GetChannel(kShaderChannelTangent).format == kChannelFormatFloat)
            {
                const Vector4f t = tangents[i];
                const Vector3f d = transformDirection(Vector3f(t.x, t.y, t.z));
                tangents[i] = Vector4f(d.x, d.y, d.z, t.w);
            }
        }
    }
    m_IndexBuffer = source.m_IndexBuffer;
    m_SubMeshes = source.m_SubMeshes;
    m_LocalAABB = source.m_LocalAABB;
    DropSkinningCaches();
    SetChannelsDirty(channels, true);
}
