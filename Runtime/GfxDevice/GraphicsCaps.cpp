/*
 * Builds the process-wide capability record, with every format flag false except render-texture
 * formats 7 and 9.
 */
#include "Runtime/GfxDevice/GraphicsCaps.h"

GraphicsCaps::GraphicsCaps() : supportedTextureFormats(), supportedRenderTextureFormats()
{
    // The two default render-texture formats.
    supportedRenderTextureFormats[7] = true;
    supportedRenderTextureFormats[9] = true;
}

GraphicsCaps gGraphicsCaps;
