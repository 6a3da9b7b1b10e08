#pragma once
// Texture combiner words of the shader language on GL 1.1 texture environments. A word (the same
// layout for colour and alpha): bits 0-1 source and 2-7 operand of argument 1; bits 8-15 the
// operation, or with bit 15 set the interpolation form (bits 8-9 source and 11-12 operand of
// argument 2, bits 13-14 a variant); bits 16-17 source and 18-23 operand of argument 0; bits
// 24-31 the scale.

#include <cstdint>

// False for a word the translation cannot express: an operand code above 3, an operation above 7,
// or an interpolation variant other than 0.
bool CombinerWordSupportedGLES11(uint32_t word);

// Programs the active unit's texture environment from the two words, each only when it differs
// from the unit's cached word (-1 unknown), and updates the caches. After a dot-product colour
// word the alpha word is only remembered.
void ProgramCombinerGLES11(int64_t& cachedColor, int64_t& cachedAlpha, uint32_t color, uint32_t alpha);
