#pragma once
// Runs the Vorsel scanner and grammar over shader source, building its parsed form. One parse at a
// time, on the main thread; a parse started while another runs fails with an error.

#include <cstddef>
#include <string>

#include "External/vorsel/Library/ParsedShader.h"

class ShaderErrorList;

namespace Vorsel
{
// Parses text into shader (which should be empty). Sub-programs naming renderers are kept only
// when they name rendererKind's (the device's renderer kind). Messages go to errors. True when
// the text parsed; action errors in errors still make the shader unusable.
bool ParseVorselText(const char* text, size_t length, int rendererKind, ParserShader& shader, ShaderErrorList& errors);
// The name read after "Shader" by the most recent parse.
const std::string& VorselLastShaderName();
// Restores that record (lookups that parse other shaders save and restore it).
void SetVorselLastShaderName(const std::string& name);
} // namespace Vorsel
