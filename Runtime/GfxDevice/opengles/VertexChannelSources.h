#pragma once
// What both GL ES devices share to feed a draw's vertex channels: where each channel is read from
// (a mesh buffer's channels or a streamed chunk's fixed layout), the texture units whose tex-gen
// reads positions or normals, and the index list that draws quads as triangle pairs.

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/GfxDevice/opengles/GLES2Functions.h"

// Where each of the six components is read from for one draw.
struct ChannelSources
{
    const void* pointers[kShaderChannelCount] = {};
    GLsizei strides[kShaderChannelCount] = {};
    GLint components[kShaderChannelCount] = {};
    GLenum types[kShaderChannelCount] = {};
};

// The components and component type of each channel in a streamed chunk's vertices.
inline constexpr GLint kChunkComponents[kShaderChannelCount] = {3, 3, 4, 2, 2, 4};
inline constexpr GLenum kChunkTypes[kShaderChannelCount] = {GL_FLOAT, GL_FLOAT, GL_UNSIGNED_BYTE, GL_FLOAT, GL_FLOAT, GL_FLOAT};

// GL type of a channel format code (0 float, 1 half float, 2 colour bytes, 3 signed byte); GL_NONE
// for anything else.
GLenum ChannelFormatToGLType(int format);
// Every present channel's GL type, components, stride and pointer (offsets into the bound buffer
// object, or addresses in the CPU copy). False (logged "Vertex channel has invalid type for GLES")
// for a channel format GL lacks: nothing is drawn then.
bool FillChannelSources(const BufferedVBO& buffer, bool fromBufferObject, ChannelSources& sources);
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

// Six indices per quad (a, b, c, d) = 4k .. 4k+3: b, c, a, c, d, a.
void FillQuadIndexList(uint16_t* indices, uint32_t quadCount);
