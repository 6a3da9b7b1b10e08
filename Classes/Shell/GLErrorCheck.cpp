#include "Classes/Shell/GLErrorCheck.h"

#include "Runtime/GfxDevice/opengles20/GLES2Functions.h"
#include "Runtime/Utilities/Log.h"

void CheckGLError(const char* sourceUnit, int line)
{
    const GLenum error = gGLES2.GetError();
    if (error != GL_NO_ERROR)
        PrintToConsole("OpenGLES error 0x%04X in %s:%i\n", error, sourceUnit, line);
}
