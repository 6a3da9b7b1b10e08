// The device side of Mesh: keeping its VBO current and releasing the CPU copies once the GPU
// holds them.
#include <cstring>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/GfxDevice/GfxDevice.h"

// Describes the mesh's vertices for an upload. out borrows the mesh's own storage, so it must be
// used before the vertex data changes or is released. The method is not const because a missing
// colour channel is added to the mesh itself, before the tables and the pointer are read.
void Mesh::FillVertexBufferData(VertexBufferData& out, uint32_t channels)
{
    if ((channels & kVertexChannelColorMask) && !m_VertexData.HasChannel(kShaderChannelColor) && HasVertexData())
    {
        const uint32_t added = UpdateVertexFormat(GetVertexCount(), GetAvailableChannels() | kVertexChannelColorMask);
        FillDefaults(0, GetVertexCount(), added);
    }
    std::memcpy(out.channels, m_VertexData.GetChannels(), sizeof(out.channels));
    std::memcpy(out.streams, m_VertexData.GetStreams(), sizeof(out.streams));
    out.buffer = m_VertexData.GetDataPtr();
    out.bufferSize = m_VertexData.GetDataSize();
    out.vertexCount = int(GetVertexCount());
    const ChannelInfo& uv0 = m_VertexData.GetChannel(kShaderChannelTexCoord0);
    if ((channels & kVertexChannelTexCoord1Mask) && !m_VertexData.HasChannel(kShaderChannelTexCoord1) && uv0.IsValid())
    {
        // The alias exists in out alone: both channel entries point at the same bytes and the
        // mesh's own format stays as it was.
        out.channels[kShaderChannelTexCoord1] = uv0;
        out.streams[uv0.stream].channelMask |= kVertexChannelTexCoord1Mask;
    }
}

void Mesh::FillIndexBufferData(IndexBufferData& out) const
{
    out.indices = m_IndexBuffer.empty() ? nullptr : reinterpret_cast<const uint16_t*>(m_IndexBuffer.data());
    // The buffer is sized in bytes and an index takes two, so 12 bytes are 6 indices.
    out.count = int(m_IndexBuffer.size() / 2);
}

void Mesh::UpdateVBO(uint32_t channels)
{
    GfxDevice& device = CurrentGfxDevice();
    // An empty buffer after an index change means no indices; one emptied after the upload (the
    // CPU copy released) still has its indices on the GPU.
    if (m_IndexBuffer.empty() && (m_IndicesDirty || m_VBO == nullptr))
    {
        if (m_VBO != nullptr)
            device.ReleaseVBO(m_VBO);
        m_VBO = nullptr;
        // Cleared with the buffer, or the union below would carry the old buffer's channels over
        // to the next one.
        m_UploadedChannels = 0;
        return;
    }
    if (m_VBO == nullptr)
    {
        m_VBO = device.NewVBO();
        m_VBO->SetMeshFlag(true);
        m_VerticesDirty = m_IndicesDirty = true;
    }
    // The channel set grows for as long as the buffer lives. With 0b001 uploaded and 0b100 asked
    // for, the union 0b101 differs from what is there, so the vertices go up again even when they
    // are not dirty.
    const uint32_t uploaded = channels | m_UploadedChannels;
    if (m_VerticesDirty || uploaded != m_UploadedChannels)
    {
        if (m_IsDynamic)
            m_VBO->SetVertexStreamMode(0, kStreamModeDynamic);
        VertexBufferData vertices;
        FillVertexBufferData(vertices, uploaded);
        m_VBO->UpdateVertexData(vertices);
    }
    if (m_IndicesDirty)
    {
        if (m_IsDynamic)
            m_VBO->SetIndicesDynamic(true);
        IndexBufferData indices;
        FillIndexBufferData(indices);
        m_VBO->UpdateIndexData(indices);
    }
    m_VerticesDirty = m_IndicesDirty = false;
    m_UploadedChannels = uploaded;
}

// Fills a buffer of the caller's and leaves m_VBO, the dirty flags and the uploaded channels
// alone. False means there are no indices, and buffer is then untouched.
bool Mesh::FillVBO(uint32_t channels, VBO& buffer)
{
    if (m_IndexBuffer.empty())
        return false;
    VertexBufferData vertices;
    FillVertexBufferData(vertices, channels);
    buffer.UpdateVertexData(vertices);
    IndexBufferData indices;
    FillIndexBufferData(indices);
    buffer.UpdateIndexData(indices);
    return true;
}

VBO* Mesh::GetVBOForDrawing(uint32_t channels)
{
    if (channels == 0)
        channels = kVertexChannelPositionMask;
    const bool newChannels = (channels & ~m_UploadedChannels) != 0;
    if (HasVertexData() || m_VBO == nullptr)
    {
        if (m_IsDynamic && m_VBO != nullptr && m_VBO->IsVertexBufferLost())
            m_VerticesDirty = true;
        if (m_VerticesDirty || m_IndicesDirty || newChannels)
            UpdateVBO(channels);
    }
    else if (newChannels)
    {
        VertexBufferData vertices;
        FillVertexBufferData(vertices, channels | m_UploadedChannels);
        // The CPU vertices are gone, so the update carries the layout without data. A second UV
        // set can still be added this way, as an alias of the first.
        vertices.buffer = nullptr;
        m_VBO->UpdateVertexData(vertices);
        m_UploadedChannels |= channels;
    }
    return m_VBO;
}

void Mesh::ReleaseCpuCopiesIfAllowed()
{
    if (m_IsReadable || !m_Skin.empty() || m_VBO == nullptr)
        return;
    if (!m_KeepVertices && !m_VBO->HasNoVertexBuffer() && !m_VBO->IsVertexBufferLost())
        m_VertexData.ReleaseData();
    if (!m_KeepIndices && !m_VBO->HasNoIndexBuffer() && !m_VBO->IsIndexBufferLost())
    {
        // The indices are not marked dirty here: UpdateVBO takes an empty, dirty index buffer to
        // mean a mesh without indices and would release the VBO.
        m_IndexBuffer.clear();
        m_IndexBuffer.shrink_to_fit();
    }
}

void Mesh::PostLoadAwake(int mode)
{
    NamedObject::PostLoadAwake(mode);
    m_CollisionMesh.AwakeFromLoad(mode);
    DropSkinningCaches();
    UpdateVertexFormat(GetVertexCount(), GetAvailableChannels());
    if (m_Skin.empty() && HasCurrentGfxDevice())
    {
        uint32_t channels = GetAvailableChannels();
        // Colour goes up in advance, since FillVertexBufferData cannot add it once the CPU
        // vertices are released.
        if (!m_IsReadable && !m_KeepVertices)
            channels |= kVertexChannelColorMask;
        UpdateVBO(channels);
        ReleaseCpuCopiesIfAllowed();
    }
}
