#pragma once
// Fog for OpenGL ES 2.0, which has no fixed-function fog: a fog variant of a GLSL program is made
// by rewriting its source texts before they are compiled. The vertex program computes a fog factor
// from the clip-space depth; the fragment program's colour output is redirected through a local
// and blended with the fog colour. The device supplies the uniforms _tarnu_FogParams (x: exp2
// density, y: exp density, z and w: linear scale and offset on the clip-space depth) and
// _tarnu_FogColor.

#include <cstddef>
#include <string>

#include "Runtime/GfxDevice/FogMode.h"

// Rewrites both texts in place for the fog mode (1 to 3; another mode adds the declarations but
// no fog computation). The premultiplied variant passes the fog colour as a second varying and
// needs two free varying vectors; the blended one mixes in the fragment program. Returns false
// (after logging) when the vertex text has no gl_Position statement or the fragment text no
// gl_FragData[0] / gl_FragColor statement; the texts are then unusable and the caller drops them.
bool PatchGLSLForFog(std::string& vertexText, std::string& fragmentText, FogMode mode, bool premultiplied);

// True when the vertex text's "varying " count plus the two fog varyings fits the device's
// maximum number of varying vectors (GraphicsCaps::maxVaryings).
bool VaryingCountWithinLimit(const std::string& vertexText);

// Whether a uniform read back from a program is an array: its size is above 1 or its name ends
// in "[0]" (endsInZero reports that ending, for names of at least 4 characters).
bool IsArrayUniformName(const char* name, size_t length, int arraySize, bool& endsInZero);

// Moves position past the next ';' and any CR and LF characters after it. False when the end of
// the text is reached.
bool SkipPastStatementEnd(const std::string& text, size_t& position);
