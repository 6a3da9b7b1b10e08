#pragma once
// The check that follows every GL call of the surface and display code: an error that GL reports
// is printed with the source unit and the line, and the work goes on.

void CheckGLError(const char* sourceUnit, int line);

// Runs one GL call, then the check; each file names its source unit in kGLSourceUnit.
#define GLES_CHK(call)                         \
    do                                         \
    {                                          \
        call;                                  \
        CheckGLError(kGLSourceUnit, __LINE__); \
    } while (0)
