// The OpenGL ES 2.0 device's immediate mode (vertices collected in memory and drawn through the
// dynamic buffer's scratch memory), its frame slots and the framebuffer read-back.
#include <algorithm>
#include <cstring>

#include "Runtime/GfxDevice/GfxDeviceFactory.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles20/DynamicVBOGLES20.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/opengles20/VBOGLES20.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// A batch closes before the list passes this many vertices (whole primitives only).
const size_t kImmediateFlushThreshold = 2043;

// Clamps to 0..1 and then truncates, so 0.5 becomes 127 and only 1.0 or more reaches 255.
uint8_t PackChannel(float value)
{
    return value < 0.0f ? 0 : value > 1.0f ? 255 : uint8_t(value * 255.0f);
}
} // namespace

void GfxDeviceGLES20::PresentToScreen()
{
    PresentThroughInstalledFactory();
}

// Stores the current normal, colour and texture coordinates together with the position, so those
// have to be set before the vertex they belong to. They carry over to later vertices until
// changed.
void GfxDeviceGLES20::ImmVertex(float x, float y, float z)
{
    ImmediateModeGLES20& imm = m_State.imm;
    const size_t count = imm.vertices.size();
    // A long list is drawn and restarted only on a primitive boundary. Quads split at 2044
    // vertices, the first multiple of 4 above the threshold, and triangles at 2046, the first
    // multiple of 3.
    if (count > kImmediateFlushThreshold && count % (imm.mode == kPrimitiveTriangles ? 3 : 4) == 0)
    {
        const int mode = imm.mode;
        // Neither call resets imm.current, so the attributes set for the pending vertex survive
        // the split.
        ImmEnd();
        ImmBegin(GfxPrimitiveType(mode));
    }
    imm.current.position[0] = x;
    imm.current.position[1] = y;
    imm.current.position[2] = z;
    imm.vertices.push_back(imm.current);
}

void GfxDeviceGLES20::ImmNormal(float x, float y, float z)
{
    float* normal = m_State.imm.current.normal;
    normal[0] = x;
    normal[1] = y;
    normal[2] = z;
}

void GfxDeviceGLES20::ImmColor(float r, float g, float b, float a)
{
    uint8_t* color = m_State.imm.current.color;
    color[0] = PackChannel(r);
    color[1] = PackChannel(g);
    color[2] = PackChannel(b);
    color[3] = PackChannel(a);
}

void GfxDeviceGLES20::ImmTexCoordAllUnits(float x, float y, float z)
{
    // Limited by the device's capability and by the size of the texCoords array.
    const int units = std::min(gGraphicsCaps.maxTexCoords, int(kMaxTextureUnitsGLES20));
    for (int unit = 0; unit < units; ++unit)
        ImmTexCoordUnit(unit, x, y, z);
}

void GfxDeviceGLES20::ImmTexCoordUnit(int unit, float x, float y, float z)
{
    // The unit indexes a fixed array, so one outside it is rejected before any write.
    ERROR_RETURN_VOID_IF(unit < 0 || unit >= kMaxTextureUnitsGLES20, "Invalid unit for texcoord");
    float* coordinates = m_State.imm.current.texCoords[unit];
    coordinates[0] = x;
    coordinates[1] = y;
    coordinates[2] = z;
}

// Drops vertices left from an unfinished batch. The current attributes are kept.
void GfxDeviceGLES20::ImmBegin(GfxPrimitiveType topology)
{
    m_State.imm.mode = topology;
    m_State.imm.vertices.clear();
}

// Copies the vertices to scratch memory, points the attributes at them, prepares the program and
// draws. The list is emptied on every path, so a batch is not drawn twice.
void GfxDeviceGLES20::ImmEnd()
{
    ImmediateModeGLES20& imm = m_State.imm;
    if (imm.vertices.empty())
        return;
    const GLsizei count = GLsizei(imm.vertices.size());
    const uint32_t bytes = uint32_t(count * sizeof(ImmVertexGLES20));

    ResetVertexAttributes();
    void* scratch = AcquireScratchBuffer(GL_ARRAY_BUFFER, bytes, false);
    if (scratch == nullptr)
    {
        LogErrorString("Immediate mode: no scratch vertex memory");
        imm.vertices.clear();
        return;
    }
    std::memcpy(scratch, imm.vertices.data(), bytes);
    const bool quads = imm.mode == kPrimitiveQuads;
    const GLuint indexBuffer = quads ? imm.QuadIndexBuffer() : 0;
    // glVertexAttribPointer records the array buffer bound at the time of the call, so this has to
    // come before the pointers are set.
    gGLES2.BindBuffer(GL_ARRAY_BUFFER, CommitScratchBuffer(bytes, false));
    gGLES2.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);

    // With a null base the pointers below are plain byte offsets into the bound buffer. On devices
    // that prefer client memory, base is a real address.
    const uint8_t* base = nullptr;
    if (gGraphicsCaps.clientMemoryForSmallDynamicData)
        base = static_cast<const uint8_t*>(static_cast<DynamicGLES2VBO&>(SharedDynamicVBO()).ClientVertexBlock(bytes));
    const GLsizei stride = sizeof(ImmVertexGLES20);
    gGLES2.EnableVertexAttribArray(0);
    gGLES2.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, base + offsetof(ImmVertexGLES20, position));
    gGLES2.EnableVertexAttribArray(2);
    gGLES2.VertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, base + offsetof(ImmVertexGLES20, normal));
    gGLES2.EnableVertexAttribArray(1);
    // GL_TRUE maps the bytes 0..255 to 0..1 for the shader.
    gGLES2.VertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(ImmVertexGLES20, color));
    // Attributes 0 to 2 are position, colour and normal, so unit 0 uses attribute 3. The loop also
    // stops at the device's attribute limit. Each coordinate set is three floats, hence the step
    // of 12 bytes.
    for (int unit = 0; unit < gGraphicsCaps.maxTexUnits && unit < kMaxTextureUnitsGLES20 &&
                       3 + unit < gGraphicsCaps.maxVertexAttribs;
         ++unit)
    {
        gGLES2.EnableVertexAttribArray(GLuint(3 + unit));
        gGLES2.VertexAttribPointer(GLuint(3 + unit), 3, GL_FLOAT, GL_FALSE, stride,
                                   base + offsetof(ImmVertexGLES20, texCoords) + unit * 12);
    }

    // When no program is ready, nothing is drawn or counted, but the cleanup below still runs.
    if (PrepareForDraw(0))
    {
        int primitives = 0;
        bool drawn = true;
        switch (imm.mode)
        {
        case kPrimitiveTriangles:
            gGLES2.DrawArrays(GL_TRIANGLES, 0, count);
            primitives = count / 3;
            break;
        case kPrimitiveTriangleStrip:
            gGLES2.DrawArrays(GL_TRIANGLE_STRIP, 0, count);
            primitives = count - 2;
            break;
        case kPrimitiveQuads:
            // A quad becomes two triangles through the index buffer: 8 vertices give 12 indices
            // and 4 triangles. Split batches keep the vertex numbers well inside 16 bits.
            gGLES2.DrawElements(GL_TRIANGLES, 3 * (count / 2), GL_UNSIGNED_SHORT, nullptr);
            primitives = count / 2;
            break;
        case kPrimitiveLines:
            gGLES2.DrawArrays(GL_LINES, 0, count);
            primitives = count / 2;
            break;
        default: drawn = false; break;
        }
        if (drawn)
        {
            GfxDeviceStats::FrameCounters& counters = GetFrameStats().Counters();
            counters.drawCalls++;
            // A strip of a single vertex would otherwise count as -1 primitives.
            primitives = std::max(primitives, 0);
            counters.primitives += primitives;
            counters.primitivesSecondCounter += primitives;
            counters.vertices += count;
        }
    }
    // With a buffer left bound, later code that passes client memory pointers would have them read
    // as buffer offsets.
    gGLES2.BindBuffer(GL_ARRAY_BUFFER, 0);
    gGLES2.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    ResetVertexAttributes();
    imm.vertices.clear();
}
