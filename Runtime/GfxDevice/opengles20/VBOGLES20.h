#pragma once
// Mesh vertex buffers of the OpenGL ES 2.0 device, and the attribute set-up that feeds vertex
// channels to the generic attributes of the GLSL programs (position 0, colour 1, normal 2,
// texture coordinates 3-10). The CPU copy and the indices are kept so the GL buffers can be
// rebuilt after a context loss.

#include <map>
#include <vector>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/GfxDevice/opengles/GLES2Functions.h"
#include "Runtime/GfxDevice/opengles/VertexChannelSources.h"

class VertexChannelBindings;

// Enables and points the attributes the bindings ask for, without those of the missing
// components, and disables the ones no longer used.
void SetupVertexAttributesGLES20(const VertexChannelBindings& bindings, const ChannelSources& sources,
                                 uint32_t missingComponents);
// Binds vertex array 0 (with vertex array objects) and disables every generic attribute.
void ResetVertexAttributes();
// The enabled generic attributes of the default vertex array, in target-mask bits.
uint32_t EnabledVertexAttributeMask();

// Temporary vertex or index memory from the device's dynamic buffer.
void* AcquireScratchBuffer(GLenum target, uint32_t bytes, bool forceBuffer);
GLuint CommitScratchBuffer(uint32_t bytes, bool forceBuffer);

class GLES2VBO : public BufferedVBO
{
public:
    GLES2VBO();
    ~GLES2VBO() override;

    void UpdateVertexData(const VertexBufferData& source) override;
    void UpdateIndexData(const IndexBufferData& source) override;
    void DrawVBO(const VertexChannelBindings& bindings, size_t firstIndexByte, uint32_t indexCount,
                 GfxPrimitiveType topology, uint32_t firstVertex, uint32_t vertexCount) override;
    void DrawCustomIndexed(const VertexChannelBindings& bindings, const uint16_t* indices, uint32_t indexCount,
                           GfxPrimitiveType topology, uint32_t lowestVertex, uint32_t highestVertex,
                           uint32_t vertexCount) override;
    void Recreate() override;
    bool MapVertexStream(VertexStreamData& out, unsigned stream) override;
    void UnmapVertexStream(unsigned stream) override;
    bool IsVertexBufferLost() const override;
    bool HasNoVertexBuffer() const override { return m_VertexBuffers[0] == 0; }
    bool HasNoIndexBuffer() const override { return m_IndexBuffer == 0; }
    int GetRuntimeMemorySize() const override { return 0; }

    void DeleteBuffers();

    bool VerticesInBuffers() const { return m_VerticesInBuffers; }
    bool IndicesInBuffer() const { return m_IndicesInBuffer; }

private:
    typedef std::map<uint32_t, GLuint> VertexArrayCache;

    bool IsDynamic() const;
    void UploadVertices(bool respecify);
    void UploadIndices();
    void DrawChannels(GLuint vertexBuffer, GLuint elementBuffer, const VertexChannelBindings& bindings,
                      const void* indices, uint32_t indexCount, GfxPrimitiveType topology, uint32_t vertexCount,
                      VertexArrayCache* cache);
    static void ClearVertexArrayCache(VertexArrayCache& cache);

    // The indices as last given, kept for quads and for rebuilding the index buffer.
    std::vector<uint16_t> m_Indices;
    uint32_t m_IndexCount;
    GLuint m_VertexBuffers[3];
    int m_CurrentBuffer;
    GLuint m_IndexBuffer;
    uint32_t m_IndexBufferSize;
    uint32_t m_VertexBufferSize;
    GLenum m_VertexUsage;
    GLenum m_IndexUsage;
    VertexArrayCache m_ArraysWithIndices;
    VertexArrayCache m_ArraysWithoutIndices;
    bool m_VertexArraysAllowed;   // vertexArraysAllowed
    bool m_VerticesInBuffers;     // verticesInBuffers
    bool m_IndicesInBuffer;       // indicesInBuffer
};

// Memory registry key of a GL buffer.
inline uint32_t GfxBufferMemoryKey(GLuint buffer) { return buffer | 0xC0000000u; }
