/*
 * Takes one pending GL error and prints it with a shortened source path.
 */
#include "Classes/Shell/GLErrorCheck.h"

#include <cstring>

#include "Runtime/GfxDevice/opengles/GLES2Functions.h"
#include "Runtime/Utilities/Log.h"

void CheckGLError(const char* sourceFile, int line)
{
    const GLenum error = gGLES2.GetError();
    if (error == GL_NO_ERROR)
        return;
    // The last "/Classes/" wins: /a/Classes/Shell/X.cpp prints as Classes/Shell/X.
    const char* unit = sourceFile;
    for (const char* at = std::strstr(sourceFile, "/Classes/"); at != nullptr; at = std::strstr(at + 1, "/Classes/"))
        unit = at + 1;
    const char* extension = std::strrchr(unit, '.');
    // A dot before a slash belongs to a folder, not to an extension.
    const int length = extension != nullptr && std::strchr(extension, '/') == nullptr ? int(extension - unit) : int(std::strlen(unit));
    PrintToConsole("OpenGLES error 0x%04X in %.*s:%i\n", error, length, unit, line);
}
