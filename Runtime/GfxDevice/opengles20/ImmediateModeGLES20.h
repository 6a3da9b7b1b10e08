#pragma once
// The immediate-mode geometry of the OpenGL ES 2.0 device: vertices collected one by one in a
// fixed 124-byte layout, and the prebuilt index list that draws quads as two triangles each.

#include <cstdint>
#include <vector>

#include "Runtime/GfxDevice/opengles/GLES2Functions.h"

struct ImmVertexGLES20
{
    float position[3];
    float normal[3];
    uint8_t color[4]; // R lowest
    float texCoords[8][3];
};
static_assert(sizeof(ImmVertexGLES20) == 124, "immediate vertices are 124 bytes, tightly packed");

class ImmediateModeGLES20
{
public:
    enum
    {
        kQuadCount = 2048,
        kQuadIndexCount = kQuadCount * 6,
        // The index buffer holds the first 12288 bytes: 1024 quads, more than one batch draws.
        kQuadIndexBufferBytes = 12288
    };

    ImmediateModeGLES20();
    ~ImmediateModeGLES20();
    ImmediateModeGLES20(const ImmediateModeGLES20&) = delete;
    ImmediateModeGLES20& operator=(const ImmediateModeGLES20&) = delete;

    // Empties the list, zeroes the current vertex and forgets the index buffer without deleting it
    // (the context that owned it is gone).
    void Invalidate();
    // The quad index buffer, made and filled on first use.
    GLuint QuadIndexBuffer();
    const uint16_t* QuadIndices() const { return m_QuadIndices; }

    std::vector<ImmVertexGLES20> vertices;
    ImmVertexGLES20 current;
    int mode = 0;

private:
    uint16_t* m_QuadIndices;
    GLuint m_QuadIndexBuffer = 0;
};
