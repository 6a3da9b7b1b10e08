/*
 * Translates a mesh buffer's channel layout into the types, strides and pointers GL attributes
 * need, and builds the indices that draw quads as triangles.
 */
#include "Runtime/GfxDevice/opengles/VertexChannelSources.h"

#include "Runtime/Utilities/Log.h"

GLenum ChannelFormatToGLType(int format)
{
    switch (format)
    {
    case kChannelFormatFloat: return GL_FLOAT;
    case kChannelFormatFloat16: return GL_HALF_FLOAT_OES;
    case kChannelFormatColor: return GL_UNSIGNED_BYTE;
    case kChannelFormatByte: return GL_BYTE;
    default: return GL_NONE;
    }
}

bool FillChannelSources(const BufferedVBO& buffer, bool fromBufferObject, ChannelSources& sources)
{
    const ChannelInfoArray& channels = buffer.GetChannels();
    size_t offsets[kShaderChannelCount];
    uint32_t strides[kShaderChannelCount];
    buffer.GetChannelOffsets(offsets, strides);
    for (int channel = 0; channel < kShaderChannelCount; ++channel)
    {
        const ChannelInfo& info = channels[channel];
        // An absent channel's entries are left as the caller passed them.
        if (!info.IsValid())
            continue;
        sources.types[channel] = ChannelFormatToGLType(info.format);
        // Earlier channels are already filled in by now, so the caller must discard sources on
        // false.
        ERROR_RETURN_IF(sources.types[channel] == GL_NONE, "Vertex channel has invalid type for GLES", false);
        sources.components[channel] = info.format == kChannelFormatColor ? 4 : info.dimension;
        sources.strides[channel] = GLsizei(strides[channel]);
        // With a buffer object bound, GL reads the pointer as a byte offset.
        sources.pointers[channel] = fromBufferObject ? reinterpret_cast<const void*>(offsets[channel])
                                                     : static_cast<const void*>(buffer.GetVertexData() + offsets[channel]);
    }
    return true;
}

void FillQuadIndexList(uint16_t* indices, uint32_t quadCount)
{
    for (uint32_t quad = 0; quad < quadCount; ++quad)
    {
        // Sixteen-bit indices reach 16384 quads, the last using 65532 to 65535; beyond that k
        // wraps to 0.
        const uint16_t k = uint16_t(quad * 4);
        uint16_t* out = &indices[quad * 6];
        out[0] = k + 1;
        out[1] = k + 2;
        out[2] = k;
        out[3] = k + 2;
        out[4] = k + 3;
        out[5] = k;
    }
}
