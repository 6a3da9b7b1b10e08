#pragma once
// The OpenGL ES 2.0 device's streaming geometry buffer: chunks of transient geometry written into
// client memory (small dynamic data) or into GL buffers used round-robin, and the shared quad
// index list that quad chunks draw with.

#include <vector>

#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/GfxDevice/opengles/GLES2Functions.h"

// A set of GL buffers of one target written in turn, with a staging block the writes go to.
class DynamicBufferRing
{
public:
    // The size is rounded up to a multiple of 8.
    DynamicBufferRing(GLenum target, uint32_t bufferSize, int bufferCount, bool mapped);
    ~DynamicBufferRing();
    DynamicBufferRing(const DynamicBufferRing&) = delete;
    DynamicBufferRing& operator=(const DynamicBufferRing&) = delete;

    // Where the next bytes go; null when mapping failed.
    void* Write(uint32_t bytes);
    // Sends what was written (0: the bytes asked for) to the next buffer.
    void Commit(uint32_t bytes);
    // The buffer last filled, 0 before the first commit.
    GLuint LastBuffer() const { return m_Last < 0 ? 0 : m_Buffers[m_Last]; }
    // The recorded size of the buffer the next commit fills.
    uint32_t NextBufferSize() const { return m_Sizes[m_Next]; }
    // Makes the GL buffers again (the old context is gone).
    void CreateBuffers();

private:
    void DeleteBuffers();

    GLenum m_Target;
    std::vector<GLuint> m_Buffers;
    std::vector<uint32_t> m_Sizes;
    bool m_Mapped;
    int m_Next;
    int m_Last;
    std::vector<uint8_t> m_Staging;
    uint32_t m_Requested;
};

// The small ring unless the bytes need the large one: 2 x the small ring's next buffer size
// below the bytes, or at least half the large ring's next buffer size.
DynamicBufferRing* ChooseDynamicBufferRing(DynamicBufferRing* small, DynamicBufferRing* large, uint32_t bytes);

// Records the buffer's size in the graphics memory statistics under its owner, replacing what it
// held before.
void RegisterBufferMemory(GLuint buffer, uint32_t size, const void* owner);

class DynamicGLES2VBO : public DynamicVBO
{
public:
    // Quads one chunk may draw: the shared quad index list holds this many.
    enum { kMaxQuads = 16380 };

    DynamicGLES2VBO();
    ~DynamicGLES2VBO() override;

    bool GetChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, RenderMode mode,
                  void** outVertices, void** outIndices) override;
    void ReleaseChunk(uint32_t actualVertices, uint32_t actualIndices) override;
    void DrawChunk(const VertexChannelBindings& bindings) override;
    void Recreate() override;

    // The client blocks, grown to at least the bytes; null without client memory.
    void* ClientVertexBlock(uint32_t bytes);
    void* ClientIndexBlock(uint32_t bytes);
    DynamicBufferRing* ChooseRing(GLenum target, uint32_t bytes);

private:
    GLuint QuadIndexBuffer();

    const uint8_t* m_ChannelOffsets[kShaderChannelCount];
    RenderMode m_Mode;
    DynamicBufferRing* m_VertexRings[2]; // small, large (null with one mapped buffer)
    DynamicBufferRing* m_IndexRings[2];
    DynamicBufferRing* m_ChunkVertexRing;
    DynamicBufferRing* m_ChunkIndexRing;
    GLuint m_QuadIndexBuffer;
    bool m_ClientMemory;
    std::vector<uint8_t> m_ClientVertices;
    std::vector<uint8_t> m_ClientIndices;
};
