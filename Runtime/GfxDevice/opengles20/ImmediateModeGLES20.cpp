/*
 * Builds the shared quad index list in CPU memory once and copies its first part to a GL buffer on
 * demand, so the buffer can be made anew from the kept list after Invalidate.
 */
#include "Runtime/GfxDevice/opengles20/ImmediateModeGLES20.h"

#include <cstring>

#include "Runtime/GfxDevice/opengles/VertexChannelSources.h"
#include "Runtime/Utilities/MemoryManager.h"

ImmediateModeGLES20::ImmediateModeGLES20() : current()
{
    m_QuadIndices = static_cast<uint16_t*>(LabeledAllocAligned(kQuadIndexCount * sizeof(uint16_t), 16, kMemGfxDevice,
                                                               kAllocateOptionNone, __FILE__, __LINE__));
    FillQuadIndexList(m_QuadIndices, kQuadCount);
}

ImmediateModeGLES20::~ImmediateModeGLES20()
{
    if (m_QuadIndexBuffer != 0)
        gGLES2.DeleteBuffers(1, &m_QuadIndexBuffer);
    LabeledFree(m_QuadIndices, kMemGfxDevice);
}

void ImmediateModeGLES20::Invalidate()
{
    vertices.clear();
    std::memset(&current, 0, sizeof(current));
    // Zero means not made yet, so the next QuadIndexBuffer call builds a new one.
    m_QuadIndexBuffer = 0;
}

GLuint ImmediateModeGLES20::QuadIndexBuffer()
{
    if (m_QuadIndexBuffer == 0)
    {
        gGLES2.GenBuffers(1, &m_QuadIndexBuffer);
        gGLES2.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_QuadIndexBuffer);
        gGLES2.BufferData(GL_ELEMENT_ARRAY_BUFFER, kQuadIndexBufferBytes, m_QuadIndices, GL_STATIC_DRAW);
        // Leaves no element buffer bound; while one is bound, glDrawElements takes its index
        // pointer as an offset into it.
        gGLES2.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    return m_QuadIndexBuffer;
}
