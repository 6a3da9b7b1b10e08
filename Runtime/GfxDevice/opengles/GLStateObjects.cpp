/*
 * Translates engine codes to GL enums by plain table lookup, so each table's order must follow the
 * engine enum it is sized by; a reordered enum would silently select other GL states.
 */
#include "Runtime/GfxDevice/opengles/GLStateObjects.h"

namespace
{
// Codes 0 and 1 both give GL_NEVER, so the real comparisons start at 2.
const GLenum kCompareFunctions[kFuncCount] = {GL_NEVER,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                              GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
const GLenum kStencilOps[kStencilOpCount] = {GL_KEEP, GL_ZERO,   GL_REPLACE,   GL_INCR,
                                             GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
const GLenum kBlendFactors[kBlendCount] = {GL_ZERO,
                                           GL_ONE,
                                           GL_DST_COLOR,
                                           GL_SRC_COLOR,
                                           GL_ONE_MINUS_DST_COLOR,
                                           GL_SRC_ALPHA,
                                           GL_ONE_MINUS_SRC_COLOR,
                                           GL_DST_ALPHA,
                                           GL_ONE_MINUS_DST_ALPHA,
                                           GL_SRC_ALPHA_SATURATE,
                                           GL_ONE_MINUS_SRC_ALPHA};
// GL_MIN_EXT and GL_MAX_EXT, codes 3 and 4, need driver support for the blend min/max extension.
const GLenum kBlendEquations[kBlendOpCount] = {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN_EXT,
                                               GL_MAX_EXT};

template<size_t N>
GLenum Lookup(const GLenum (&table)[N], int code)
{
    // GL_NONE is 0, as is GL_ZERO, so for stencil operations and blend factors an out-of-range
    // code cannot be told from zero.
    return code >= 0 && size_t(code) < N ? table[code] : GL_NONE;
}
} // namespace

GLenum CompareFunctionToGL(int function) { return Lookup(kCompareFunctions, function); }
GLenum StencilOpToGL(int operation) { return Lookup(kStencilOps, operation); }
GLenum BlendFactorToGL(int factor) { return Lookup(kBlendFactors, factor); }
GLenum BlendEquationToGL(int equation) { return Lookup(kBlendEquations, equation); }
