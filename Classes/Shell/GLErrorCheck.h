#pragma once
// The check that follows every GL call of the surface and display code: an error that GL reports
// is printed with the source unit and the line, and the work goes on.

// sourceFile is the calling file's __FILE__; the line names it by its path from the source root
// without the extension ("Classes/Shell/RenderingSurface").
void CheckGLError(const char* sourceFile, int line);

// Runs one GL call, then the check.
#define GLES_CHK(call)                    \
    do                                    \
    {                                     \
        call;                             \
        CheckGLError(__FILE__, __LINE__); \
    } while (0)
