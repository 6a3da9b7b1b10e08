/*
 * Asks the driver for the bit depths of the framebuffer bound at the time of the call, so the
 * result follows the binding; 8888 matches no case and gives 0.
 */
#include "Runtime/GfxDevice/opengles/BackbufferFormat.h"

#include "Runtime/GfxDevice/opengles/GLES2Functions.h"

int BackbufferColorFormatFromBits()
{
    GLint r = 0, g = 0, b = 0, a = 0;
    gGLES2.GetIntegerv(GL_RED_BITS, &r);
    gGLES2.GetIntegerv(GL_GREEN_BITS, &g);
    gGLES2.GetIntegerv(GL_BLUE_BITS, &b);
    gGLES2.GetIntegerv(GL_ALPHA_BITS, &a);
    if (r == 4 && g == 4 && b == 4 && a == 4)
        return 5;
    if (r == 5 && g == 6 && b == 5 && a == 0)
        return 4;
    if (r == 5 && g == 5 && b == 5 && a == 1)
        return 6;
    return 0;
}
