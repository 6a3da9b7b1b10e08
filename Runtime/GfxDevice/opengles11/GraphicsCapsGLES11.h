#pragma once
// Filling GraphicsCaps from an OpenGL ES 1.1 driver: the shared driver strings, then the limits,
// the extension flags, the renderer quirks and the render probes of the 16-bit colour formats.

struct GraphicsCaps;

// Reads everything into caps from the current context through gGLES1 and gGLES2 (loaded first).
void DetectCapsGLES11(GraphicsCaps& caps);
