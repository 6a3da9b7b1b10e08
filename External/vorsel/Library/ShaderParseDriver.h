#pragma once
// The entry from Vorsel source to a runtime shader: the parse into the parsed form, then its
// conversion (fallback self-check, property defaults, subshaders with their passes, "UsePass"
// references to other shaders' passes) and the decision that nothing can run. One parse at a time,
// on the main thread; conversions may nest (a lookup can parse another shader).

#include <cstddef>

#include "External/vorsel/Library/IntShader.h"
#include "External/vorsel/Library/ParsedShader.h"

class ShaderErrorList;

namespace Vorsel
{
// Clears the non-persistent messages, parses and converts. parsed receives the parsed form
// whenever the text parsed, also when null is returned; the caller deletes it. Null after errors,
// and when no subshader can run (with the warning "No subshaders can run on this graphics card"
// unless the shader says "Fallback Off").
IntShader* ParseShaderSource(const char* text, size_t length, ShaderLookup& lookup, ParserShader*& parsed,
                             ShaderErrorList& errors, int rendererKind);
// The parsed form, or null when the text did not parse.
ParserShader* ParseShaderToIntermediate(const char* text, size_t length, int rendererKind, ShaderErrorList& errors);
// Never null; the subshaders the device cannot run are already pruned.
IntShader* ConvertParsedShader(const ParserShader& parsed, ShaderLookup& lookup, ShaderErrorList& errors);
// Null when a "UsePass" of the subshader appends nothing: the whole subshader is dropped.
SubShader* ConvertParsedSubShader(const ParserSubShader& parsed, ShaderLookup& lookup, ShaderErrorList& errors);
} // namespace Vorsel
