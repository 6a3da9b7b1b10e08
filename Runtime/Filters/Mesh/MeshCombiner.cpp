/*
 * Combining runs as two passes over the same instance list, after CombineMeshes has checked it.
 * The vertex pass sums counts and channels, sizes the target once and copies each source at a
 * running base. The index pass then walks the list again with a running base of its own. Both must
 * skip the same sources and advance by the same counts, or triangles would point into another
 * source's vertices. Vertices come first because Mesh::SetIndices checks indices against the
 * target's vertex count.
 */
#include "Runtime/Filters/Mesh/MeshCombiner.h"

#include <cmath>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// CombineMeshes refuses a total that reaches this number, so at most 65535 vertices get through
// and the highest index, 65534, fits in a uint16_t.
const uint32_t kMaxCombinedVertices = 65536;

// The counting loop and the copying loop both use this test; if they disagreed, the running base
// would no longer end at the total the target was sized for.
bool IsValidSource(const CombineInstance& instance)
{
    return instance.mesh != nullptr && instance.mesh->HasVertexData() && instance.subMeshIndex >= 0 &&
           instance.subMeshIndex < instance.mesh->GetSubMeshCount();
}

// How normals and tangents of one source are transformed.
struct NormalTransform
{
    float m[3][3];
    // Set for non-uniform scale alone: a uniform scale is already divided out of m, which spares a
    // square root per vertex.
    bool renormalise;

    Vector3f Apply(const Vector3f& n) const
    {
        // Only the 3x3 part is applied, as translation has no meaning for a direction.
        const Vector3f out(m[0][0] * n.x + m[0][1] * n.y + m[0][2] * n.z, m[1][0] * n.x + m[1][1] * n.y + m[1][2] * n.z,
                           m[2][0] * n.x + m[2][1] * n.y + m[2][2] * n.z);
        if (!renormalise)
            return out;
        const float length = Magnitude(out);
        // A zero vector is handed back as it is, to avoid dividing by zero.
        return length > 0.0f ? out / length : out;
    }
};

// Picks the matrix for directions by the kind of scale: the inverse transpose for non-uniform
// scale, the matrix divided by its scale for uniform scale, and the plain matrix otherwise.
NormalTransform MakeNormalTransform(const Matrix4x4f& transform)
{
    NormalTransform result;
    float scale = 1.0f;
    const int kind = ClassifyMatrixScale(transform, scale, 1e-5f);
    result.renormalise = kind == kNonUniformScale;
    Matrix4x4f source = transform;
    float factor = 1.0f;
    if (kind == kNonUniformScale)
    {
        // The inverse transpose: element (r, c) of the transpose is (c, r) of the inverse.
        Matrix4x4f inverse;
        // Under a scale of (2, 1, 1) the direction (1, 1, 0) becomes (0.5, 1, 0), still at right
        // angles to the stretched surface, and Apply brings it to about (0.447, 0.894, 0).
        InvertAffineMatrix(transform, inverse);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                result.m[r][c] = inverse.Get(c, r);
        return result;
    }
    // A uniform scale of 2 gives 0.5, so lengths survive the transform. A scale of zero keeps the
    // factor at 1 rather than dividing by it.
    if (kind == kUniformScale && scale != 0.0f)
        factor = 1.0f / scale;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            result.m[r][c] = source.Get(r, c) * factor;
    return result;
}

// Expands along the first row. The cast on the first factor makes each product a double, which
// matters because AppendSubMeshIndices relies on the sign: a scale of (-1, 1, 1) gives -1.
double Determinant3x3(const Matrix4x4f& m)
{
    return double(m.Get(0, 0)) * (double(m.Get(1, 1)) * m.Get(2, 2) - double(m.Get(1, 2)) * m.Get(2, 1)) -
           double(m.Get(0, 1)) * (double(m.Get(1, 0)) * m.Get(2, 2) - double(m.Get(1, 2)) * m.Get(2, 0)) +
           double(m.Get(0, 2)) * (double(m.Get(1, 0)) * m.Get(2, 1) - double(m.Get(1, 1)) * m.Get(2, 0));
}

// Writes one source's vertices to the range that starts at base. wanted is the union over the
// sources, so a channel this source lacks is filled with a default. out is const, yet its
// iterators give writable elements and the copy lands in the target's storage. The target must
// already have its final size and format.
void CopySource(const CombineInstance& instance, const NormalTransform& normalTransform, bool useMatrices, uint32_t base,
                uint32_t wanted, const VertexData& out)
{
    const Mesh& mesh = *instance.mesh;
    const uint32_t count = mesh.GetVertexCount();
    const VertexData& in = mesh.GetVertexData();
    StrideIterator<Vector3f> positions = out.GetVector3fChannel(kShaderChannelVertex);
    StrideIterator<Vector3f> sourcePositions = mesh.GetPositions();
    // Both strides are passed because the elements of a channel need not lie next to each other.
    if (useMatrices)
        TransformPointsStrided(instance.transform, sourcePositions.pointer, size_t(sourcePositions.stride), &positions[base],
                               size_t(positions.stride), count);
    else
        for (uint32_t i = 0; i < count; ++i)
            positions[base + i] = sourcePositions[i];

    if (wanted & kVertexChannelNormalMask)
    {
        StrideIterator<Vector3f> normals = out.GetVector3fChannel(kShaderChannelNormal);
        const bool has = in.HasChannel(kShaderChannelNormal);
        StrideIterator<Vector3f> source = mesh.GetNormals();
        // The default normal is written as it stands, without the source's transform.
        for (uint32_t i = 0; i < count; ++i)
            normals[base + i] = !has ? Vector3f(0, 1, 0) : useMatrices ? normalTransform.Apply(source[i]) : source[i];
    }
    if (wanted & kVertexChannelTangentMask)
    {
        StrideIterator<Vector4f> tangents = out.GetVector4fChannel(kShaderChannelTangent);
        const bool has = in.HasChannel(kShaderChannelTangent);
        StrideIterator<Vector4f> source = mesh.GetTangents();
        for (uint32_t i = 0; i < count; ++i)
        {
            if (!has)
                tangents[base + i] = Vector4f(1, 0, 0, 1);
            else if (!useMatrices)
                tangents[base + i] = source[i];
            else
            {
                const Vector4f& t = source[i];
                const Vector3f xyz = normalTransform.Apply(Vector3f(t.x, t.y, t.z));
                // Only xyz is a direction; w is carried over untouched.
                tangents[base + i] = Vector4f(xyz.x, xyz.y, xyz.z, t.w);
            }
        }
    }
    if (wanted & kVertexChannelTexCoord0Mask)
    {
        StrideIterator<Vector2f> uv = out.GetVector2fChannel(kShaderChannelTexCoord0);
        const bool has = in.HasChannel(kShaderChannelTexCoord0);
        StrideIterator<Vector2f> source = mesh.GetUvs(0);
        for (uint32_t i = 0; i < count; ++i)
            uv[base + i] = has ? source[i] : Vector2f(0, 0);
    }
    if (wanted & kVertexChannelTexCoord1Mask)
    {
        // The second set falls back to the first.
        StrideIterator<Vector2f> uv = out.GetVector2fChannel(kShaderChannelTexCoord1);
        // -1 means that the source has neither set, and zeros are written.
        const int set = in.HasChannel(kShaderChannelTexCoord1) ? 1 : in.HasChannel(kShaderChannelTexCoord0) ? 0 : -1;
        for (uint32_t i = 0; i < count; ++i)
            uv[base + i] = set < 0 ? Vector2f(0, 0) : mesh.GetUvs(set)[i];
    }
    if (wanted & kVertexChannelColorMask)
    {
        StrideIterator<ColorRGBA32> colors = out.GetColor32Channel(kShaderChannelColor);
        const bool has = in.HasChannel(kShaderChannelColor);
        StrideIterator<ColorRGBA32> source = mesh.GetColors32();
        for (uint32_t i = 0; i < count; ++i)
            colors[base + i] = has ? source[i] : ColorRGBA32(255, 255, 255, 255);
    }
}
} // namespace

void CombineVertices(const CombineInstances& instances, Mesh& target, bool useMatrices)
{
    // Positions are wanted even if no source turns out to be valid.
    uint32_t total = 0, bindPoseTotal = 0, wanted = kVertexChannelPositionMask;
    bool skinned = false;
    for (const CombineInstance& instance : instances)
    {
        if (!IsValidSource(instance))
            continue;
        total += instance.mesh->GetVertexCount();
        bindPoseTotal += uint32_t(instance.mesh->GetBindPoses().size());
        // The union of what the sources have: one source with normals and another with colours
        // give a target with both.
        wanted |= instance.mesh->GetAvailableChannels() & (kVertexChannelNormalMask | kVertexChannelTangentMask |
                                                          kVertexChannelColorMask | kVertexChannelTexCoord0Mask |
                                                          kVertexChannelTexCoord1Mask);
        // One source with both bind poses and a skin makes the whole result skinned.
        skinned |= !instance.mesh->GetBindPoses().empty() && !instance.mesh->GetSkin().empty();
    }

    target.Clear(true);
    target.UpdateVertexFormat(total, wanted);
    const VertexData& out = target.GetVertexData();
    dynamic_array<BoneInfluence> skin(kMemDynamicArray);
    dynamic_array<Matrix4x4f> bindPoses(kMemDynamicArray);
    if (skinned)
    {
        // Each vertex starts with a default influence, which is what the vertices of sources
        // without a skin keep.
        skin.resize_initialized(total, BoneInfluence());
        bindPoses.reserve(bindPoseTotal);
    }

    uint32_t base = 0;
    for (const CombineInstance& instance : instances)
    {
        if (!IsValidSource(instance))
            continue;
        const Mesh& mesh = *instance.mesh;
        const NormalTransform normalTransform = MakeNormalTransform(instance.transform);
        CopySource(instance, normalTransform, useMatrices, base, wanted, out);
        if (skinned)
        {
            // Read before this source's poses are appended. After a source with 20 bind poses,
            // bone 3 of the next one becomes 23.
            const int32_t boneBase = int32_t(bindPoses.size());
            const dynamic_array<BoneInfluence>& sourceSkin = mesh.GetSkin();
            // Bounded by the vertex count too, so that a longer skin cannot spill into the next
            // source's range.
            for (uint32_t i = 0; i < sourceSkin.size() && i < mesh.GetVertexCount(); ++i)
            {
                BoneInfluence influence = sourceSkin[i];
                for (int k = 0; k < 4; ++k)
                    influence.boneIndex[k] += boneBase;
                skin[base + i] = influence;
            }
            bindPoses.insert(bindPoses.end(), mesh.GetBindPoses().begin(), mesh.GetBindPoses().end());
        }
        base += mesh.GetVertexCount();
    }
    // The vertices were written straight through iterators, so the change has to be reported here.
    // The indices follow in CombineIndices.
    target.SetChannelsDirty(wanted, false);
    if (skinned)
    {
        target.SetBindPoses(bindPoses.data(), uint32_t(bindPoses.size()));
        target.SetBoneWeights(skin.data(), total);
    }
}

// vertexBase moves on by the whole mesh's vertex count, though just one sub-mesh is used, because
// CombineVertices copied all of its vertices. With a bad sub-mesh index it returns before moving,
// which matches the source being skipped there. output must have room for the sub-mesh's
// triangles.
uint32_t AppendSubMeshIndices(dynamic_array<uint32_t>& scratch, const CombineInstance& instance, uint32_t& vertexBase,
                              uint16_t* output)
{
    const Mesh& mesh = *instance.mesh;
    if (instance.subMeshIndex < 0 || instance.subMeshIndex >= mesh.GetSubMeshCount())
        return 0;
    const uint32_t base = vertexBase;
    vertexBase += mesh.GetVertexCount();
    Mesh::IndexList triangles;
    // Strips and quads arrive here as plain triangles, so the count is a multiple of three unless
    // a list was stored otherwise.
    mesh.GetTriangles(triangles, unsigned(instance.subMeshIndex));
    scratch.assign(triangles.data(), triangles.data() + triangles.size());
    const uint32_t count = uint32_t(scratch.size());
    const bool mirrored = Determinant3x3(instance.transform) < 0.0;
    // Reading the list backwards flips each triangle: 0 1 2 3 4 5 becomes 5 4 3 2 1 0. The order
    // of the triangles is reversed as well.
    for (uint32_t i = 0; i < count; ++i)
        output[i] = uint16_t(base + scratch[mirrored ? count - 1 - i : i]);
    return count;
}

void CombineIndices(const CombineInstances& instances, Mesh& target, bool mergeSubMeshes)
{
    size_t size = 0;
    for (const CombineInstance& instance : instances)
    {
        if (!IsValidSource(instance))
            continue;
        Mesh::IndexList triangles;
        instance.mesh->GetTriangles(triangles, unsigned(instance.subMeshIndex));
        // A merged result needs room for the sum, while separate sub-meshes reuse one buffer and
        // need the largest: 30, 12 and 18 indices take 60 or 30.
        size = mergeSubMeshes ? size + triangles.size() : std::max(size, triangles.size());
    }
    dynamic_array<uint16_t> output(kMemGeometryTemp);
    // The extra element keeps the array from being empty when no source has triangles.
    output.resize_uninitialized(size + 1);
    dynamic_array<uint32_t> scratch(kMemGeometryTemp);
    scratch.reserve(size + 1);

    uint32_t vertexBase = 0;
    if (mergeSubMeshes)
    {
        target.SetSubMeshCount(1);
        uint32_t written = 0;
        for (const CombineInstance& instance : instances)
            if (instance.mesh != nullptr && instance.mesh->HasVertexData())
                written += AppendSubMeshIndices(scratch, instance, vertexBase, output.data() + written);
        target.SetIndices(0, output.data(), written, 0, kIndices16Bit);
        return;
    }
    // One sub-mesh per instance, skipped ones included, so that sub-mesh i belongs to instance i.
    target.SetSubMeshCount(unsigned(instances.size()));
    for (size_t i = 0; i < instances.size(); ++i)
    {
        const CombineInstance& instance = instances[i];
        if (instance.mesh == nullptr || !instance.mesh->HasVertexData())
            continue;
        const uint32_t written = AppendSubMeshIndices(scratch, instance, vertexBase, output.data());
        target.SetIndices(unsigned(i), output.data(), written, 0, kIndices16Bit);
    }
}

void CombineMeshes(const CombineInstances& instances, Mesh& target, bool mergeSubMeshes, bool useMatrices)
{
    ERROR_RETURN_VOID_IF(!target.CanAccessFromScript(),
                         FormatString("Cannot combine into mesh that does not allow access: %s", target.GetName()));
    uint32_t total = 0;
    for (size_t i = 0; i < instances.size(); ++i)
    {
        const CombineInstance& instance = instances[i];
        if (instance.mesh == nullptr)
        {
            LogWarningString(FormatString("Combine mesh instance %zu is null.", i));
            continue;
        }
        // A bad sub-mesh index is no refusal: the source is still checked for access, then left
        // out of the total and of both passes.
        if (instance.subMeshIndex < 0 || instance.subMeshIndex >= instance.mesh->GetSubMeshCount())
            LogWarningString(FormatString("Submesh index %d is invalid for mesh %s.", instance.subMeshIndex, instance.mesh->GetName()));
        ERROR_RETURN_VOID_IF(!instance.mesh->CanAccessFromScript(),
                             FormatString("Cannot combine mesh that does not allow access: %s", instance.mesh->GetName()));
        if (IsValidSource(instance))
            total += instance.mesh->GetVertexCount();
    }
    // 16-bit indices address no further: the same limit as the vertex setter's.
    ERROR_RETURN_VOID_IF(total >= kMaxCombinedVertices,
                         FormatString("Cannot combine meshes into one with %u vertices: a mesh may not have more than 65000 vertices.", total));
    CombineVertices(instances, target, useMatrices);
    CombineIndices(instances, target, mergeSubMeshes);
    target.RecalculateBounds();
    target.SetBounds(target.GetBounds());
    target.SetBoneWeights(target.GetSkin().data(), uint32_t(target.GetSkin().size()));
}
