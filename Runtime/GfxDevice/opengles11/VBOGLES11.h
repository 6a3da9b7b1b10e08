#pragma once
// Vertex buffers of the OpenGL ES 1.1 device. GLESVBO keeps a mesh's vertices in one static buffer
// object (or, for dynamic streams off Adreno, draws them from the CPU copy) and its indices in the
// caller's memory; DynamicGLESVBO streams per-frame geometry from client memory. Both feed the
// fixed-function client arrays, whose enables are tracked in one process-wide mask.

#include <map>

#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/GfxDevice/opengles/VertexChannelSources.h"

// Binds vertex array 0 (with vertex array objects), disables the vertex, colour, normal and every
// unit's texture-coordinate array, and clears the enabled mask.
void ResetClientArrays();
// Points and enables the client arrays the bindings ask for (without the missing components'
// targets), disables the ones no longer used, and feeds texture generation from positions or
// normals into the units that use it.
void SetupClientArraysGLES11(const VertexChannelBindings& bindings, const ChannelSources& sources,
                             uint32_t missingComponents);

class GLESVBO : public BufferedVBO
{
public:
    GLESVBO() = default;
    ~GLESVBO() override;

    void UpdateVertexData(const VertexBufferData& source) override;
    // Only remembers the caller's pointer and count: the caller keeps the indices alive.
    void UpdateIndexData(const IndexBufferData& source) override;
    // Nothing is drawn without index data.
    void DrawVBO(const VertexChannelBindings& bindings, size_t firstIndexByte, uint32_t indexCount,
                 GfxPrimitiveType topology, uint32_t firstVertex, uint32_t vertexCount) override;
    void DrawCustomIndexed(const VertexChannelBindings& bindings, const uint16_t* indices, uint32_t indexCount,
                           GfxPrimitiveType topology, uint32_t lowestVertex, uint32_t highestVertex,
                           uint32_t vertexCount) override;
    void Recreate() override;
    void UnmapVertexStream(unsigned stream) override;
    bool IsVertexBufferLost() const override;
    bool HasNoVertexBuffer() const override { return m_VertexBuffer == 0; }
    bool HasNoIndexBuffer() const override { return true; }

    // Deletes the vertex buffer and the vertex-array cache.
    void DeleteBuffers();
    GLuint VertexBufferName() const { return m_VertexBuffer; }

private:
    bool IsDynamic() const;
    bool UsesBufferObject() const;
    void Upload();
    void DrawChannels(const VertexChannelBindings& bindings, const uint16_t* indices, uint32_t indexCount,
                      GfxPrimitiveType topology, uint32_t vertexCount);
    void ClearVertexArrayCache();

    const uint16_t* m_Indices = nullptr;
    uint32_t m_IndexCount = 0;
    GLuint m_VertexBuffer = 0;
    std::map<uint32_t, GLuint> m_VertexArrays;
};

class DynamicGLESVBO : public DynamicVBO
{
public:
    DynamicGLESVBO();
    ~DynamicGLESVBO() override;
    DynamicGLESVBO(const DynamicGLESVBO&) = delete;
    DynamicGLESVBO& operator=(const DynamicGLESVBO&) = delete;

    // False when a block cannot be grown.
    bool GetChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, RenderMode mode,
                  void** outVertices, void** outIndices) override;
    void ReleaseChunk(uint32_t actualVertices, uint32_t actualIndices) override;
    void DrawChunk(const VertexChannelBindings& bindings) override;

    // The vertex bytes the last chunk reserved: stride x vertices (8 for none), padded by 4 when
    // not a multiple of 8.
    uint32_t LastChunkVertexBytes() const { return m_ChunkVertexBytes; }

private:
    RenderMode m_Mode = kDrawIndexedTriangles;
    uint8_t* m_Vertices = nullptr;
    uint32_t m_VertexCapacity = 0;
    uint32_t m_ChunkVertexBytes = 0;
    uint16_t* m_Indices = nullptr;
    uint32_t m_IndexCapacity = 0;
    uint16_t* m_QuadIndices = nullptr;
    const uint8_t* m_ChannelPointers[kShaderChannelCount] = {};
};
