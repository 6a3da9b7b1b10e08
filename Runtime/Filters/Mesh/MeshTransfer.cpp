// Mesh serialization: the fields in their serialized order, the packed form when mesh compression
// is on, and the checks that loaded data stays within its own buffers.
#include <algorithm>
#include <immintrin.h>
#include <string>
#include <type_traits>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/ProcessorFeatures.h"

// The order of these calls is the stored layout, so moving or inserting a field changes what
// existing data means.
template<class TransferFunction>
void SubMesh::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(2);
    transfer.Transfer(firstByte, "firstByte");
    transfer.Transfer(indexCount, "indexCount");
    transfer.TransferWithTypeString(topology, "topology", "int");
    transfer.Transfer(firstVertex, "firstVertex");
    transfer.Transfer(vertexCount, "vertexCount");
    transfer.Transfer(localAABB, "localAABB");
}

template<class TransferFunction>
void MeshBlendShape::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(name, "name");
    transfer.Transfer(firstVertex, "firstVertex");
    transfer.Transfer(vertexCount, "vertexCount");
    transfer.Transfer(aabbMinDelta, "aabbMinDelta");
    transfer.Transfer(aabbMaxDelta, "aabbMaxDelta");
    transfer.Transfer(hasNormals, "hasNormals");
    transfer.Transfer(hasTangents, "hasTangents");
}

// A blend shape lists only some vertices: index names the mesh vertex an entry applies to, and
// ValidateLoadedData checks it against the vertex count.
template<class TransferFunction>
void MeshBlendShapeVertex::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(vertex, "vertex");
    transfer.Transfer(normal, "normal");
    transfer.Transfer(tangent, "tangent");
    transfer.TransferWithTypeString(index, "index", "int");
}

namespace
{
// Asked once at start-up. LargestIndexWide is compiled for AVX2 whatever the rest of the build
// targets, so it may run only when this is true.
const bool kWideIndexScan = ProcessorHasAvx2();

// The largest of the first indices, 32 a round in two registers; `done` is how many it read.
__attribute__((target("avx2"))) uint16_t LargestIndexWide(const uint16_t* indices, size_t count, size_t& done)
{
    __m256i a = _mm256_setzero_si256(), b = _mm256_setzero_si256();
    size_t i = 0;
    // Only full rounds are read: of 70 indices this takes 64 and leaves 6 to the caller's scalar
    // loop. Under 32 indices it takes none and the result is 0.
    for (; i + 32 <= count; i += 32)
    {
        a = _mm256_max_epu16(a, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(indices + i)));
        b = _mm256_max_epu16(b, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(indices + i + 16)));
    }
    // Folds the 32 lanes to 16 and then to 8, the width the horizontal minimum below works on.
    __m128i m = _mm_max_epu16(_mm256_castsi256_si128(_mm256_max_epu16(a, b)), _mm256_extracti128_si256(_mm256_max_epu16(a, b), 1));
    // The largest of eight is the complement of the smallest of their complements.
    m = _mm_minpos_epu16(_mm_xor_si128(m, _mm_set1_epi16(-1)));
    done = i;
    // If the largest is 7, its complement 0xFFF8 is the smallest lane; inverting it and keeping
    // the low 16 bits gives 7 again.
    return uint16_t(~_mm_extract_epi16(m, 0));
}

// The largest index (0 for none), in one pass without an early exit.
uint16_t LargestIndex(const uint16_t* indices, size_t count)
{
    size_t i = 0;
    // The wide scan advances i through its reference parameter, so the loop below continues where
    // it stopped, or starts at 0 without AVX2.
    uint16_t largest = kWideIndexScan ? LargestIndexWide(indices, count, i) : 0;
    for (; i < count; ++i)
        largest = std::max(largest, indices[i]);
    return largest;
}

// The packed record is unpacked and dropped within the read: a stream read from memory lets its
// arrays refer to the source's bytes instead of copying them.
template<class TransferFunction>
void TransferPackedInPlace(TransferFunction& transfer, CompressedMesh& compressed)
{
    if constexpr (std::is_same<TransferFunction, ReadStreamTransfer>::value)
    {
        // The scope covers this one record only; the fields read after it are not read in place.
        ReadStreamTransfer::BytesInPlaceScope inPlace(transfer);
        transfer.Transfer(compressed, "m_CompressedMesh");
    }
    else
        transfer.Transfer(compressed, "m_CompressedMesh");
}
} // namespace

// Reading, writing and building the type tree share this function, so all branches must pass the
// same fields in the same order.
template<class TransferFunction>
void Mesh::Transfer(TransferFunction& transfer)
{
    NamedObject::Transfer(transfer);
    transfer.SetVersion(8);
    transfer.Transfer(m_SubMeshes, "m_SubMeshes");
    transfer.Transfer(m_Shapes, "m_Shapes", kAlignBytesFlag);
    transfer.Transfer(m_ShapeVertices, "m_ShapeVertices");
    transfer.Transfer(m_MeshCompression, "m_MeshCompression");
    transfer.Transfer(m_StreamCompression, "m_StreamCompression");
    transfer.Transfer(m_IsReadable, "m_IsReadable");
    transfer.Transfer(m_KeepVertices, "m_KeepVertices");
    transfer.Transfer(m_KeepIndices, "m_KeepIndices", kAlignBytesFlag);

    // Tested only after m_MeshCompression has been transferred: on a read it has to reflect the
    // stream's value, not the one the mesh had before.
    const bool packed = m_MeshCompression != 0;
    CompressedMesh compressed;
    if constexpr (TransferFunction::IsReading())
    {
        // Queued drawing may still be reading the buffers that are about to be replaced.
        WaitForDeviceFence();
        if (packed)
        {
            // The plain fields are present in the stream in the packed form too. They are read
            // into temporaries to keep the position right, while the mesh's real data comes from
            // the packed record. Bind poses are stored plainly in both forms.
            IndexBuffer indices(kMemTempOverflow);
            dynamic_array<BoneInfluence> skin(kMemTempOverflow);
            VertexData vertices;
            transfer.Transfer(indices, "m_IndexBuffer", kAlignBytesFlag);
            transfer.Transfer(skin, "m_Skin");
            transfer.Transfer(m_BindPose, "m_BindPose");
            transfer.Transfer(vertices, "m_VertexData");
        }
        else
        {
            transfer.Transfer(m_IndexBuffer, "m_IndexBuffer", kAlignBytesFlag);
            transfer.Transfer(m_Skin, "m_Skin");
            transfer.Transfer(m_BindPose, "m_BindPose");
            transfer.Transfer(m_VertexData, "m_VertexData");
        }
        transfer.Align();
        TransferPackedInPlace(transfer, compressed);
        // A failure is only remembered here, because the bounds and usage flags still have to be
        // read to leave the stream at the end of the object.
        bool valid = !packed || DecompressMesh(compressed, *this);
        transfer.Transfer(m_LocalAABB, "m_LocalAABB");
        transfer.TransferWithTypeString(m_MeshUsageFlags, "m_MeshUsageFlags", "int");
        // Runs only on data that was unpacked successfully, and on the unpacked result, so both
        // forms pass the same checks.
        valid = valid && ValidateLoadedData();
        // The skinning caches are judged current by their size alone, so a new skin of the same
        // length would otherwise keep the old values.
        DropSkinningCaches();
        m_VerticesDirty = m_IndicesDirty = true;
        if (!valid)
        {
            // A refused mesh is emptied instead of being left half loaded, so nothing later
            // follows its bad indices.
            Clear(false);
            m_BindPose.clear();
            m_ShapeVertices.clear();
        }
    }
    else
    {
        // The type tree takes the other branch, which describes the same fields from the members.
        // A packed write puts empty index, skin and vertex fields in their places and fills the
        // packed record.
        if (packed && !transfer.IsBuildingTypeTree())
        {
            IndexBuffer indices(kMemTempOverflow);
            dynamic_array<BoneInfluence> skin(kMemTempOverflow);
            VertexData vertices;
            transfer.Transfer(indices, "m_IndexBuffer", kAlignBytesFlag);
            transfer.Transfer(skin, "m_Skin");
            transfer.Transfer(m_BindPose, "m_BindPose");
            transfer.Transfer(vertices, "m_VertexData");
            if constexpr (TransferFunction::IsWriting())
                CompressMesh(compressed, *this, m_MeshCompression);
        }
        else
        {
            transfer.Transfer(m_IndexBuffer, "m_IndexBuffer", kAlignBytesFlag);
            transfer.Transfer(m_Skin, "m_Skin");
            transfer.Transfer(m_BindPose, "m_BindPose");
            transfer.Transfer(m_VertexData, "m_VertexData");
        }
        transfer.Align();
        // Written for an unpacked mesh too, then as an empty record, because the reading branch
        // always expects it.
        transfer.Transfer(compressed, "m_CompressedMesh");
        transfer.Transfer(m_LocalAABB, "m_LocalAABB");
        transfer.TransferWithTypeString(m_MeshUsageFlags, "m_MeshUsageFlags", "int");
    }
}

// Stops at the first problem, logs it with the mesh's name and returns false. Ranges are summed in
// 64 bits so that a corrupt large value cannot wrap round and pass.
bool Mesh::ValidateLoadedData()
{
    const int id = GetInstanceID();
    auto refuse = [this, id](const char* reason) {
        LogErrorString(std::string("Mesh '") + GetName() + "' has corrupt data: " + reason, __LINE__, id);
        return false;
    };
    if (m_IndexBuffer.size() % 2 != 0)
        return refuse("the index buffer has an odd byte count");
    const uint32_t vertexCount = GetVertexCount();
    const uint16_t* indices = reinterpret_cast<const uint16_t*>(m_IndexBuffer.data());
    const uint16_t largest = LargestIndex(indices, m_IndexBuffer.size() / 2);
    // The test for an empty buffer matters: the scan gives 0 for no indices, and a mesh without
    // vertices would fail 0 >= 0 although it is valid.
    if (!m_IndexBuffer.empty() && largest >= vertexCount)
        return refuse("an index references a vertex it does not have");
    for (const SubMesh& subMesh : m_SubMeshes)
    {
        // For example, firstByte 4294967294 with 3 indices ends at 4294967300; in 32 bits that
        // would wrap to 4 and look valid.
        const uint64_t end = uint64_t(subMesh.firstByte) + uint64_t(subMesh.indexCount) * 2;
        if (subMesh.firstByte % 2 != 0 || end > m_IndexBuffer.size())
            return refuse("a sub-mesh lies outside the index buffer");
        if (uint64_t(subMesh.firstVertex) + subMesh.vertexCount > vertexCount)
            return refuse("a sub-mesh names vertices the mesh does not have");
    }
    // No skin at all is fine, but a skin must have one influence per vertex.
    if (!m_Skin.empty() && m_Skin.size() != vertexCount)
        return refuse("the bone weights do not match the vertex count");
    // A negative index becomes a huge unsigned number and fails the same comparison.
    for (const MeshBlendShapeVertex& vertex : m_ShapeVertices)
        if (uint32_t(vertex.index) >= vertexCount)
            return refuse("a blend shape references a vertex it does not have");
    for (const MeshBlendShape& shape : m_Shapes)
        if (uint64_t(shape.firstVertex) + shape.vertexCount > m_ShapeVertices.size())
            return refuse("a blend shape lies outside its vertex list");
    return true;
}

void Mesh::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void Mesh::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void Mesh::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "Mesh"); }

// The template's body is visible only in this source file, so these instantiations are what other
// files can link to. A new kind of transfer needs its own line here.
template void Mesh::Transfer(WriteStreamTransfer&);
template void Mesh::Transfer(ReadStreamTransfer&);
template void Mesh::Transfer(TypeTreeBuildTransfer&);
