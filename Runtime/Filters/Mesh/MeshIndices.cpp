// The index side of Mesh: sub-mesh ranges in the shared 16-bit index buffer, setting and reading
// indices, and triangles from strips and quads.
#include <algorithm>
#include <cstring>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Utilities/Log.h"

namespace
{
uint32_t IndexAt(const void* indices, uint32_t i, bool sixteenBit)
{
    return sixteenBit ? static_cast<const uint16_t*>(indices)[i] : static_cast<const uint32_t*>(indices)[i];
}
}

// Null stands for an empty buffer, as after the CPU copy is released, or for a sub-mesh out of
// range. firstByte is a byte offset, so it is added before the cast.
const uint16_t* Mesh::GetSubMeshIndexData(unsigned subMesh) const
{
    if (m_IndexBuffer.empty() || subMesh >= m_SubMeshes.size())
        return nullptr;
    return reinterpret_cast<const uint16_t*>(m_IndexBuffer.data() + m_SubMeshes[subMesh].firstByte);
}

void Mesh::SetSubMeshCount(unsigned count)
{
    WaitForDeviceFence();
    // A shorter index buffer is uploaded again like any index change.
    if (count == 0)
    {
        m_IndexBuffer.clear();
        m_SubMeshes.clear();
        SetChannelsDirty(0, true);
        return;
    }
    if (count < m_SubMeshes.size())
    {
        // Sub-meshes lie back to back, so the start of the first one dropped is the length of
        // those kept. With 6, 12 and 3 indices they start at bytes 0, 12 and 36, and a count of 2
        // cuts the buffer to 36 bytes. The offset must be read before the table is cut.
        m_IndexBuffer.resize_uninitialized(m_SubMeshes[count].firstByte);
        m_SubMeshes.resize_uninitialized(count);
        SetChannelsDirty(0, true);
        return;
    }
    if (count == m_SubMeshes.size())
        return;
    while (m_SubMeshes.size() < count)
    {
        SubMesh added;
        // A new sub-mesh starts at the end of the buffer and gets its room later, from
        // ResizeSubMeshIndices.
        added.firstByte = uint32_t(m_IndexBuffer.size());
        m_SubMeshes.push_back(added);
    }
    RecalculateBounds();
    NotifyBoundsChanged();
}

// Resizes one range in place and keeps the sub-meshes back to back. If the first grows from 3 to 6
// indices, the tail moves from byte 6 to byte 12 and bytes 6 to 11 are zeroed. Growing enlarges
// the buffer before the move and shrinking cuts it after, so the tail is never lost. subMesh must
// be in range.
void Mesh::ResizeSubMeshIndices(unsigned subMesh, uint32_t indexCount)
{
    SubMesh& target = m_SubMeshes[subMesh];
    const size_t begin = target.firstByte;
    const size_t oldBytes = size_t(target.indexCount) * 2;
    const size_t newBytes = size_t(indexCount) * 2;
    const size_t tail = m_IndexBuffer.size() - (begin + oldBytes);
    if (newBytes > oldBytes)
    {
        m_IndexBuffer.resize_initialized(m_IndexBuffer.size() + newBytes - oldBytes, 0);
        std::memmove(m_IndexBuffer.data() + begin + newBytes, m_IndexBuffer.data() + begin + oldBytes, tail);
        std::memset(m_IndexBuffer.data() + begin + oldBytes, 0, newBytes - oldBytes);
    }
    else if (newBytes < oldBytes)
    {
        std::memmove(m_IndexBuffer.data() + begin + newBytes, m_IndexBuffer.data() + begin + oldBytes, tail);
        m_IndexBuffer.resize_uninitialized(m_IndexBuffer.size() - (oldBytes - newBytes));
    }
    target.indexCount = indexCount;
    // Each offset builds on the one before it, so this has to run in ascending order.
    for (size_t i = subMesh + 1; i < m_SubMeshes.size(); ++i)
        m_SubMeshes[i].firstByte = m_SubMeshes[i - 1].firstByte + m_SubMeshes[i - 1].indexCount * 2;
}

// The checks come before any change to the indices, so a refused call keeps the old ones. With
// kIndicesResizeOnly the source may be null and is not read, and slots gained by growing hold
// zero.
bool Mesh::SetIndices(unsigned subMesh, const void* indices, uint32_t count, int topology, uint32_t flags)
{
    WaitForDeviceFence();
    const bool resizeOnly = (flags & kIndicesResizeOnly) != 0;
    const bool sixteenBit = (flags & kIndices16Bit) != 0;
    ERROR_RETURN_IF(indices == nullptr && count > 0 && !resizeOnly, "failed setting triangles. triangles is NULL", false);
    ERROR_RETURN_IF(subMesh >= m_SubMeshes.size(), "Failed setting triangles. Submesh index is out of bounds.", false);
    ERROR_RETURN_IF(topology == 0 && count % 3 != 0,
                    "Failed setting triangles. The number of supplied triangle indices must be a multiple of 3.",
                    false);
    if (!resizeOnly)
    {
        bool outOfBounds = false;
        // The full-width value is tested, before the narrowing to 16 bits that would turn 65537
        // into 1.
        for (uint32_t i = 0; i < count && !outOfBounds; ++i)
            outOfBounds = IndexAt(indices, i, sixteenBit) >= GetVertexCount();
        ERROR_RETURN_IF(outOfBounds, "Failed setting triangles. Some indices are referencing out of bounds vertices.",
                        false);
    }

    ResizeSubMeshIndices(subMesh, count);
    SubMesh& target = m_SubMeshes[subMesh];
    target.topology = topology;
    // Taken after the resize, which may have moved the storage.
    uint16_t* destination = reinterpret_cast<uint16_t*>(m_IndexBuffer.data() + target.firstByte);
    if (!resizeOnly)
        for (uint32_t i = 0; i < count; ++i)
            destination[i] = uint16_t(IndexAt(indices, i, sixteenBit));

    if (flags & kIndicesRebuildCollision)
        m_CollisionMesh.MarkRebuild();
    if (flags & kIndicesSpanAllVertices)
    {
        m_SubMeshes[0].firstVertex = 0;
        m_SubMeshes[0].vertexCount = GetVertexCount();
        m_SubMeshes[0].localAABB = m_LocalAABB;
    }
    else
    {
        uint32_t lowest = 0, highest = 0;
        if (count > 0)
        {
            const auto range = std::minmax_element(destination, destination + count);
            lowest = *range.first;
            highest = *range.second;
        }
        // Indices 4, 9 and 6 give a first vertex of 4 and a count of 6, including vertices in
        // between that go unused. An empty sub-mesh gets 0 and 0.
        target.firstVertex = lowest;
        target.vertexCount = count > 0 ? highest - lowest + 1 : 0;
        RecalculateSubMeshBounds(target);
        NotifyBoundsChanged();
    }
    SetChannelsDirty(0, true);
    return true;
}

void Mesh::AppendTriangles(IndexList& out, const SubMesh& subMesh) const
{
    // The sub-mesh number comes from the reference's address, so subMesh must be an element of
    // m_SubMeshes and not a copy.
    const uint16_t* indices = GetSubMeshIndexData(unsigned(&subMesh - m_SubMeshes.data()));
    if (indices == nullptr)
        return;
    const uint32_t count = subMesh.indexCount;
    if (subMesh.topology == 1)
    {
        // Written as i + 2 < count because count - 2 would wrap around for fewer than two indices.
        for (uint32_t i = 0; i + 2 < count; ++i)
        {
            const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            // Triangles with a repeated index have no area. i still advances past them, which
            // keeps the odd and even winding below in step.
            if (a == b || b == c || a == c)
                continue;
            // Odd triangles of a strip run the other way round, so two indices are swapped: 0 1 2
            // 3 gives 0 1 2 and 2 1 3.
            if (i & 1)
                out.insert(out.end(), { b, a, c });
            else
                out.insert(out.end(), { a, b, c });
        }
    }
    else if (subMesh.topology == 2)
    {
        // The quad 0 1 2 3 becomes 0 1 2 and 0 2 3; an incomplete quad at the end is dropped.
        for (uint32_t i = 0; i + 3 < count; i += 4)
            out.insert(out.end(), { indices[i], indices[i + 1], indices[i + 2], indices[i], indices[i + 2], indices[i + 3] });
    }
    else
        out.insert(out.end(), indices, indices + count);
}

bool Mesh::GetTriangles(IndexList& out) const
{
    out.clear();
    for (const SubMesh& subMesh : m_SubMeshes)
        AppendTriangles(out, subMesh);
    return true;
}

bool Mesh::GetTriangles(IndexList& out, unsigned subMesh) const
{
    ERROR_RETURN_IF(subMesh >= m_SubMeshes.size(), "Failed getting triangles. Submesh index is out of bounds.", false);
    out.clear();
    AppendTriangles(out, m_SubMeshes[subMesh]);
    return true;
}

// Gives the indices as stored, with strips and quads left unconverted, unlike GetTriangles. Once
// the CPU copy is released the result is empty, yet the call still returns true.
bool Mesh::GetIndices(IndexList& out, unsigned subMesh) const
{
    ERROR_RETURN_IF(subMesh >= m_SubMeshes.size(), "Failed getting indices. Submesh index is out of bounds.", false);
    out.clear();
    const uint16_t* indices = GetSubMeshIndexData(subMesh);
    if (indices != nullptr)
        out.assign(indices, indices + m_SubMeshes[subMesh].indexCount);
    return true;
}
