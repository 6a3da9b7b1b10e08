/*
 * Turns packed combiner words into texture environment settings of the active unit. Small
 * accessors cut a word into fields, tables turn those into GL enums, and one routine serves colour
 * and alpha through a set of parameter names for each. The tables are indexed without a check, so
 * a word must first have passed CombinerWordSupportedGLES11.
 */
#include "Runtime/GfxDevice/opengles11/TextureCombinerGLES11.h"

#include "Runtime/GfxDevice/opengles11/GLES1Functions.h"

namespace
{
const GLint kSources[] = {GL_PREVIOUS, GL_TEXTURE, GL_CONSTANT, GL_PRIMARY_COLOR};
const GLint kColorOperands[] = {GL_SRC_COLOR, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR, GL_ONE_MINUS_SRC_ALPHA};
const GLint kAlphaOperands[] = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
const GLint kOperations[] = {GL_REPLACE, GL_MODULATE, GL_ADD, GL_ADD_SIGNED, GL_SUBTRACT, GL_INTERPOLATE,
                             GL_DOT3_RGB, GL_DOT3_RGBA};

// Decides how bits 8-14 are read: clear, they belong to the operation code; set, they hold the
// source, operand and variant of the interpolation form.
const uint32_t kInterpolationBit = 1u << 15;

uint32_t Source1(uint32_t word) { return word & 3; }
uint32_t Operand1(uint32_t word) { return (word >> 2) & 0x3F; }
uint32_t Operation(uint32_t word) { return (word >> 8) & 0xFF; }
uint32_t Source2(uint32_t word) { return (word >> 8) & 3; }
uint32_t Operand2(uint32_t word) { return (word >> 11) & 3; }
uint32_t Variant(uint32_t word) { return (word >> 13) & 3; }
uint32_t Source0(uint32_t word) { return (word >> 16) & 3; }
uint32_t Operand0(uint32_t word) { return (word >> 18) & 0x3F; }
GLfloat Scale(uint32_t word) { return GLfloat(word >> 24); }

struct EnvNames
{
    GLenum combine, source[3], operand[3], scale;
};
const EnvNames kColorNames = {GL_COMBINE_RGB,
                              {GL_SRC0_RGB, GL_SRC1_RGB, GL_SRC2_RGB},
                              {GL_OPERAND0_RGB, GL_OPERAND1_RGB, GL_OPERAND2_RGB},
                              GL_RGB_SCALE};
const EnvNames kAlphaNames = {GL_COMBINE_ALPHA,
                              {GL_SRC0_ALPHA, GL_SRC1_ALPHA, GL_SRC2_ALPHA},
                              {GL_OPERAND0_ALPHA, GL_OPERAND1_ALPHA, GL_OPERAND2_ALPHA},
                              GL_ALPHA_SCALE};

// Alpha has no colour factors, so codes 0 and 1 both become GL_SRC_ALPHA, and 2 and 3 both
// GL_ONE_MINUS_SRC_ALPHA.
GLint OperandGL(uint32_t code, bool alpha) { return alpha ? kAlphaOperands[code >> 1] : kColorOperands[code]; }

// For example, 0x01000101 has operation 1, source 0 for argument 0, source 1 for argument 1 and
// scale 1: the previous stage modulated by the texture.
void Program(uint32_t word, const EnvNames& names, bool alpha)
{
    gGLES1.TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    const bool interpolation = (word & kInterpolationBit) != 0;
    gGLES1.TexEnvi(GL_TEXTURE_ENV, names.combine, interpolation ? GL_INTERPOLATE : kOperations[Operation(word)]);
    gGLES1.TexEnvi(GL_TEXTURE_ENV, names.source[0], kSources[Source0(word)]);
    gGLES1.TexEnvi(GL_TEXTURE_ENV, names.operand[0], OperandGL(Operand0(word), alpha));
    gGLES1.TexEnvi(GL_TEXTURE_ENV, names.source[1], kSources[Source1(word)]);
    gGLES1.TexEnvi(GL_TEXTURE_ENV, names.operand[1], OperandGL(Operand1(word), alpha));
    if (interpolation)
    {
        gGLES1.TexEnvi(GL_TEXTURE_ENV, names.source[2], kSources[Source2(word)]);
        // Argument 2 is the blend weight and takes an alpha factor in the colour combiner as well.
        gGLES1.TexEnvi(GL_TEXTURE_ENV, names.operand[2], kAlphaOperands[Operand2(word) >> 1]);
    }
    gGLES1.TexEnvf(GL_TEXTURE_ENV, names.scale, Scale(word));
}
} // namespace

bool CombinerWordSupportedGLES11(uint32_t word)
{
    // Operand fields are six bits wide, but the tables know just codes 0 to 3.
    if (Operand0(word) > 3 || Operand1(word) > 3)
        return false;
    if (word & kInterpolationBit)
        return Variant(word) == 0;
    return Operation(word) < sizeof(kOperations) / sizeof(kOperations[0]);
}

void ProgramCombinerGLES11(int64_t& cachedColor, int64_t& cachedAlpha, uint32_t color, uint32_t alpha)
{
    // The caches are 64 bits wide so that -1 differs from every 32-bit word and forces
    // programming.
    if (int64_t(color) != cachedColor)
    {
        Program(color, kColorNames, false);
        cachedColor = color;
        // The dot products write alpha too.
        if ((color & 0x600) == 0x600)
        {
            // The mask tests bits 9 and 10, which operation codes 6 (0x600) and 7 (0x700) both
            // have set.
            cachedAlpha = alpha;
            return;
        }
    }
    if (int64_t(alpha) != cachedAlpha)
    {
        Program(alpha, kAlphaNames, true);
        cachedAlpha = alpha;
    }
}
