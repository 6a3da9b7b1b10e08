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

class VertexChannelBindings;

// Where each of the six components is read from for one draw.
struct ChannelSourcesGLES20
{
    const void* pointers[kShaderChannelCount] = {};
    GLsizei strides[kShaderChannelCount] = {};
    GLint components[kShaderChannelCount] = {};
    GLenum types[kShaderChannelCount] = {};
};

// GL type of a channel format code (0 float, 1 half float, 2 colour bytes, 3 signed byte); GL_NONE
// for anything else.
GLenum ChannelFormatToGLType(int format);
// Every present channel's GL type, components, stride and pointer (offsets into the bound buffer
// object, or addresses in the CPU copy). False (logged "Vertex channel has invalid type for GLES")
// for a channel format GL lacks: nothing is drawn then.
bool FillChannelSourcesGLES20(const BufferedVBO& buffer, bool fromBufferObject, ChannelSourcesGLES20& sources);
// Calls feed(unit, component) for every texture unit whose tex-gen reads positions or normals, when
// the draw's source mask supplies that component: positions first, then normals (both devices feed
// those units' texture coordinates from the component).
template<class Feed>
void ForEachTexGenFeed(uint32_t sourceMask, Feed feed)
{
    GfxDevice& device = CurrentGfxDevice();
    const struct
    {
        bool any;
        int component;
        bool (GfxDevice::*uses)(int);
    } feeds[] = {{device.AnyTexGenUsesPositions(), kShaderChannelVertex, &GfxDevice::TexGenUsesPositions},
                 {device.AnyTexGenUsesNormals(), kShaderChannelNormal, &GfxDevice::TexGenUsesNormals}};
    for (const auto& entry : feeds)
    {
        if (!entry.any || !(sourceMask & (1u << entry.component)))
            continue;
        for (int unit = 0; unit < gGraphicsCaps.maxTexUnits; ++unit)
            if ((device.*entry.uses)(unit))
                feed(unit, entry.component);
    }
}
// Enables and points the attributes the bindings ask for, without those of the missing
// components, and disables the ones no longer used.
void SetupVertexAttributesGLES20(const VertexChannelBindings& bindings, const ChannelSourcesGLES20& sources,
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
