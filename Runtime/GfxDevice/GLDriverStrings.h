#pragma once
// The first step of filling GraphicsCaps from a GL driver, shared by both GL back ends: the
// renderer, vendor and version texts, the driver version, the extension list (printed and cached
// for QueryGLExtension) and the video memory estimate.

#include <GLES2/gl2.h>

#include <string>

struct GraphicsCaps;

typedef const GLubyte* (GL_APIENTRYP GLGetStringFunction)(GLenum name);

void ReadGLDriverStrings(GraphicsCaps& caps, GLGetStringFunction getString);

// The driver part of a version text "OpenGL ES <digit...> <driver...>": the text from the fourth
// space-separated token on; "n/a" when the first token does not begin with "OpenGL", the second
// with "ES", the third with a decimal digit, or there is no fourth token.
std::string DriverVersionFromVersionText(const std::string& version);

// The next power of two of the physical memory in megabytes, divided by 4 (1024 gives 256).
float VideoMemoryMBForPhysicalMemory(int megabytes);
