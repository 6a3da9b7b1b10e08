// The OpenGL ES 1.1 device's immediate mode: vertices collected in client memory and drawn through
// the fixed-function client arrays, in batches that break only at primitive boundaries.
#include <algorithm>
#include <cstddef>

#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles11/GfxDeviceGLES.h"
#include "Runtime/GfxDevice/opengles11/VBOGLES11.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// A batch is drawn once it holds more than this many vertices and a primitive is complete.
const size_t kImmediateBatchVertices = 251;

// Clamping first keeps the conversion inside a byte's range; the product is then cut, not rounded,
// so 0.5 gives 127.5 and is stored as 127.
uint8_t ColorByte(float value) { return uint8_t(std::clamp(value, 0.0f, 1.0f) * 255.0f); }
} // namespace

void GfxDeviceGLES::ImmBegin(GfxPrimitiveType topology)
{
    m_ImmTopology = topology;
    m_ImmVertices.clear();
}

// Appends a copy of m_ImmCurrent, so a vertex carries the normal, colour and texture coordinates
// set before it, and those stay in force until set again.
void GfxDeviceGLES::ImmVertex(float x, float y, float z)
{
    const size_t count = m_ImmVertices.size();
    const size_t primitiveSize = m_ImmTopology == kPrimitiveTriangles ? 3 : 4;
    // Both sizes divide 252, the first count above the limit, so the flush happens when vertex 253
    // arrives: 84 whole triangles or 63 whole quads. The new vertex is stored after it and opens
    // the next batch.
    if (count > kImmediateBatchVertices && count % primitiveSize == 0)
    {
        const GfxPrimitiveType topology = m_ImmTopology;
        ImmEnd();
        ImmBegin(topology);
    }
    m_ImmCurrent.position[0] = x;
    m_ImmCurrent.position[1] = y;
    m_ImmCurrent.position[2] = z;
    m_ImmVertices.push_back(m_ImmCurrent);
}

void GfxDeviceGLES::ImmNormal(float x, float y, float z)
{
    m_ImmCurrent.normal[0] = x;
    m_ImmCurrent.normal[1] = y;
    m_ImmCurrent.normal[2] = z;
}

void GfxDeviceGLES::ImmColor(float r, float g, float b, float a)
{
    m_ImmCurrent.color[0] = ColorByte(r);
    m_ImmCurrent.color[1] = ColorByte(g);
    m_ImmCurrent.color[2] = ColorByte(b);
    m_ImmCurrent.color[3] = ColorByte(a);
}

void GfxDeviceGLES::ImmTexCoordAllUnits(float x, float y, float)
{
    for (auto& coordinate : m_ImmCurrent.texCoords)
    {
        coordinate[0] = x;
        coordinate[1] = y;
    }
}

void GfxDeviceGLES::ImmTexCoordUnit(int unit, float x, float y, float)
{
    // An index outside the array returns here before anything is written. The third coordinate is
    // dropped, since ImmEnd sends two components per unit.
    ERROR_RETURN_VOID_IF(unit < 0 || unit >= kMaxTextureUnitsGLES11, "Invalid unit for texcoord");
    m_ImmCurrent.texCoords[unit][0] = x;
    m_ImmCurrent.texCoords[unit][1] = y;
}

void GfxDeviceGLES::ImmEnd()
{
    const GLsizei count = GLsizei(m_ImmVertices.size());
    if (count == 0)
        return;
    const GLsizei stride = sizeof(ImmediateVertexGLES11);
    const uint8_t* base = reinterpret_cast<const uint8_t*>(m_ImmVertices.data());
    // With a buffer bound, GL would read the pointers below as offsets into it; binding 0 makes
    // them client addresses. They point into m_ImmVertices, which must not grow or be cleared
    // before the draw.
    gGLES2.BindBuffer(GL_ARRAY_BUFFER, 0);
    gGLES1.EnableClientState(GL_VERTEX_ARRAY);
    gGLES1.VertexPointer(3, GL_FLOAT, stride, base + offsetof(ImmediateVertexGLES11, position));
    gGLES1.EnableClientState(GL_NORMAL_ARRAY);
    gGLES1.NormalPointer(GL_FLOAT, stride, base + offsetof(ImmediateVertexGLES11, normal));
    gGLES1.EnableClientState(GL_COLOR_ARRAY);
    gGLES1.ColorPointer(4, GL_UNSIGNED_BYTE, stride, base + offsetof(ImmediateVertexGLES11, color));
    const int units = std::min(gGraphicsCaps.maxTexUnits, int(kMaxTextureUnitsGLES11));
    for (int unit = 0; unit < units; ++unit)
    {
        gGLES1.ClientActiveTexture(GL_TEXTURE0 + unit);
        gGLES1.EnableClientState(GL_TEXTURE_COORD_ARRAY);
        // A unit's pair of floats takes 8 bytes, so unit 2 starts 16 bytes into texCoords.
        gGLES1.TexCoordPointer(2, GL_FLOAT, stride, base + offsetof(ImmediateVertexGLES11, texCoords) + unit * 8);
    }
    PrepareForDraw(0);
    int primitives = 0;
    switch (m_ImmTopology)
    {
    case kPrimitiveTriangles:
        gGLES2.DrawArrays(GL_TRIANGLES, 0, count);
        primitives = count / 3;
        break;
    case kPrimitiveTriangleStrip:
        gGLES2.DrawArrays(GL_TRIANGLE_STRIP, 0, count);
        // A strip of n vertices holds n - 2 triangles; the maximum stops a single vertex from
        // counting as -1.
        primitives = std::max(count - 2, 0);
        break;
    case kPrimitiveQuads:
        // A quad becomes two triangles through the index list: 8 vertices give 8 / 2 * 3 = 12
        // indices and 4 primitives. The minimum keeps the draw from reading past the end of
        // m_ImmQuadIndices.
        gGLES2.DrawElements(GL_TRIANGLES, std::min(count / 2 * 3, GLsizei(m_ImmQuadIndices.size())),
                            GL_UNSIGNED_SHORT, m_ImmQuadIndices.data());
        primitives = count / 2;
        break;
    case kPrimitiveLines:
        gGLES2.DrawArrays(GL_LINES, 0, count);
        primitives = count / 2;
        break;
    default:
        break;
    }
    GfxDeviceStats::FrameCounters& counters = GetFrameStats().Counters();
    counters.drawCalls++;
    counters.primitives += primitives;
    counters.primitivesSecondCounter += primitives;
    counters.vertices += count;
    ResetClientArrays();
    m_ImmVertices.clear();
}
