#pragma once
// Conversion of the parsed form of one pass into the runtime pass: its state, channel bindings,
// tags, programs with their variants and texture stages; grab passes; programs and sub-programs.

#include "External/vorsel/Library/ParsedShader.h"
#include "External/vorsel/Library/Pass.h"
#include "External/vorsel/Library/ShaderState.h"

class ShaderErrorList;

namespace Vorsel
{
class Program;
class SubProgram;

// A normal pass (one reference, the caller's). The property ids its fixed-function state and
// stages read are added to used.
Pass* ConvertParsedPass(const ParserPass& parsed, ShaderErrorList& errors, UsedProperties& used);
Pass* ConvertParsedGrabPass(const ParserGrabPass& parsed);
// Never null (one reference, the caller's); variants for "SHADOWS_NATIVE" are left out on devices
// without native shadow-map comparison.
Program* ConvertParsedProgram(const ParserProgram& parsed, ShaderErrorList& errors);
// Null when the current renderer cannot use the program text.
SubProgram* ConvertParsedSubProgram(const ParserSubProgram& parsed, ShaderErrorList& errors);
} // namespace Vorsel
