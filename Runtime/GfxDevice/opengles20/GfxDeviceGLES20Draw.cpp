// The OpenGL ES 2.0 device's step before every draw: the bound GLSL program, or the generated
// fixed-function program of the current state, gets its uniforms, and the per-object built-in
// matrices are uploaded where the program reads them.
#include <cmath>

#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/opengles20/GLSLUtilitiesGLES20.h"
#include "Runtime/GfxDevice/opengles20/FixedFunctionProgramGLES20.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/GfxDevice/opengles20/GlslGpuProgramGLES20.h"
#include "Runtime/Shaders/GpuProgramParamSet.h"
#include "Runtime/Math/MatrixSimd.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// Packs the channels in r, g, b, a order, so a colour can be stored as a built-in vector
// parameter.
Vector4f ToVector(const ColorRGBAf& color) { return Vector4f(color.r, color.g, color.b, color.a); }

// Writes the nine values column after column, the layout glUniformMatrix3fv reads when its
// transpose flag is GL_FALSE. Row 1 of column 2, for instance, lands in out[7].
void CopyUpper3x3(const Matrix4x4f& matrix, float out[9])
{
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            out[column * 3 + row] = matrix.Get(row, column);
}

// A gpuIndex of -1 means the program does not read this matrix, so callers may pass a parameter
// without testing it first. They test it themselves only where computing the matrix costs
// something. The transpose flag stays GL_FALSE because OpenGL ES 2.0 accepts no other value.
void UploadMatrix(const BuiltinShaderParamIndices::MatrixParamData& param, const Matrix4x4f& matrix)
{
    if (param.gpuIndex == -1)
        return;
    if (param.cols == 3)
    {
        float upper[9];
        CopyUpper3x3(matrix, upper);
        gGLES2.UniformMatrix3fv(param.gpuIndex, 1, GL_FALSE, upper);
    }
    else
        gGLES2.UniformMatrix4fv(param.gpuIndex, 1, GL_FALSE, matrix.GetPtr());
}

// The column count picks the glUniform call, which has to match the uniform's declared size or GL
// rejects it. Four floats are read for a count outside 1 to 3, so values must hold that many.
void UploadVector(GLint location, int columns, const float* values)
{
    switch (columns)
    {
    case 1: gGLES2.Uniform1fv(location, 1, values); break;
    case 2: gGLES2.Uniform2fv(location, 1, values); break;
    case 3: gGLES2.Uniform3fv(location, 1, values); break;
    default: gGLES2.Uniform4fv(location, 1, values); break;
    }
}

// Elements 12 to 14 are the translation of a column-major matrix. Clearing them leaves the
// rotation and scale, which is what directions such as normals need.
Matrix4x4f WithoutTranslation(const Matrix4x4f& matrix)
{
    Matrix4x4f result = matrix;
    result[12] = result[13] = result[14] = 0.0f;
    return result;
}

void ScaleUpper3x3(Matrix4x4f& matrix, float scale)
{
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            matrix.Get(row, column) *= scale;
}

// The length of the transformed x axis, taken as the scale of the whole matrix. It stands for all
// three axes only when the scale is uniform, and it is zero for a collapsed matrix, so callers
// test it before dividing.
float FirstColumnLength(const Matrix4x4f& matrix)
{
    return std::sqrt(matrix[0] * matrix[0] + matrix[1] * matrix[1] + matrix[2] * matrix[2]);
}
} // namespace

Vector4f FogParamsVector(const GfxFogParams& fog)
{
    float p = 0.0f, q = 0.0f;
    if (fog.mode == kFogLinear)
    {
        const float range = fog.end - fog.start;
        // A start and end that nearly coincide would divide by zero; p and q both become 0
        // instead.
        const float inverse = std::fabs(range) <= 0.0001f ? 0.0f : 1.0f / range;
        p = -inverse;
        q = fog.end * inverse;
    }
    // 1 / sqrt(ln 2) and 1 / ln 2: the generated shaders use exp2.
    return Vector4f(fog.density * 1.2011224f, fog.density * 1.442695f, p, q);
}

// Runs before every draw, also when a GLSL program is bound. Material values are written only with
// lighting on and fog values only from linear mode upwards; otherwise the built-ins keep what an
// earlier draw stored.
void GfxDeviceGLES20::WriteFixedFunctionBuiltins()
{
    BuiltinShaderParamValues& builtins = GetBuiltinParamValues();
    if (m_State.lighting)
    {
        builtins.SetVectorParam(kShaderVecFFMatEmission, ToVector(m_State.matEmissive));
        builtins.SetVectorParam(kShaderVecFFMatAmbient, ToVector(m_State.matAmbient));
        builtins.SetVectorParam(kShaderVecFFMatDiffuse, ToVector(m_State.matDiffuse));
        builtins.SetVectorParam(kShaderVecFFMatSpecular, ToVector(m_State.matSpecular));
        const float s = m_State.matShininess;
        // A scalar is repeated in all four components, so the value is the same whichever
        // component a shader reads.
        builtins.SetVectorParam(kShaderVecFFMatShininess, Vector4f(s, s, s, s));
    }
    if (int(m_State.fog.mode) >= kFogLinear)
    {
        builtins.SetVectorParam(kShaderVecFFFogColor, ToVector(m_State.fog.color));
        builtins.SetVectorParam(kShaderVecFFFogParams, FogParamsVector(m_State.fog));
    }
    const float r = m_State.alphaValue;
    builtins.SetVectorParam(kShaderVecFFAlphaTestRef, Vector4f(r, r, r, r));
}

// Skips glUseProgram when the program is already in use and counts only real switches. The cached
// name has to follow GL exactly: a program made current elsewhere without updating it would make a
// needed switch be skipped.
void GfxDeviceGLES20::UseGLProgramCached(GLuint program)
{
    if (program == m_State.currentGLProgram)
        return;
    gGLES2.UseProgram(program);
    m_State.currentGLProgram = program;
    ++GetFrameStats().Counters().stateChanges;
}

// A false result means no usable program is current and the caller must not issue its draw call,
// as ImmEnd shows. Entries hold offsets into perDrawValues, so both lists are emptied together.
bool GfxDeviceGLES20::PrepareForDraw(int)
{
    const bool ready = ApplyProgramForDraw();
    // Per-draw properties last one draw, drawn or not.
    m_State.perDrawEntries.clear();
    m_State.perDrawValues.clear();
    return ready;
}

// The order matters. The matrices and built-in values are brought up to date first, then the
// program is chosen and made current, and only then are uniforms uploaded, because glUniform calls
// write to the program in use.
bool GfxDeviceGLES20::ApplyProgramForDraw()
{
    // UploadObjectMatrices and TextureMatrix read the product this refreshes.
    UpdateWorldViewMatrix();
    WriteFixedFunctionBuiltins();
    BuiltinShaderParamValues& builtins = GetBuiltinParamValues();

    const BuiltinShaderParamIndices* indices = nullptr;
    GpuProgramParamSet* programParams = nullptr;
    if (m_State.activeProgram != nullptr)
    {
        // A program that did not build (or samples more textures than the device has) draws
        // nothing: the program in use would be someone else's.
        if (!m_State.activeProgram->IsSupported() || m_State.activeProgram->GetGLProgram(0) == 0)
            return false;
        // The call returns which variant of the program was applied. Uniform locations belong to
        // one linked program, so the parameter set has to be taken from that same variant.
        const int variant = ApplyGlslProgramGLES20(*this, *m_State.activeProgram, m_State.activeProgramSheet);
        programParams = &m_State.activeProgram->GetParamSet(variant);
        indices = &programParams->GetBuiltinParams();
    }
    else
    {
        builtins.SetVectorParam(kShaderVecFFColor, ToVector(m_State.fixedColor));
        // Bounded by the array size as well as by textureCount, so the index stays inside
        // textures.
        for (int unit = 0; unit < m_State.textureCount && unit < kMaxTextureUnitsGLES20; ++unit)
            builtins.SetVectorParam(kShaderVecFFTextureEnvColor0 + unit, m_State.textures[unit].constantColor);
        // The generated program is looked up by a key built from the current state, fog included.
        FixedFunctionStateGLES20 key;
        BuildFixedFunctionKey(m_State, m_State.fog, key);
        FixedFunctionProgramGLES20& program = GetFixedFunctionProgram(key);
        if (program.GetGLProgram() == 0)
            return false;
        UseGLProgramCached(program.GetGLProgram());
        // The generated uniforms are built-in names: the sheet resolves them to the values above.
        const Vorsel::PropertySheet* sheet =
            m_State.activeProgramSheet != nullptr ? m_State.activeProgramSheet : GlobalPropertySheet();
        ApplyValueParamsGLES20(program.GetParamSet(), sheet);
        indices = &program.GetParamSet().GetBuiltinParams();
    }
    // The indices point into the program's parameter set, so they have to be dropped before that
    // program is destroyed; DisposeSubProgram and ReleaseContextResources both do so.
    SetBuiltinParamIndices(kGpuProgramVertex, indices);
    UploadObjectMatrices(*indices);
    // Comes last because a later glUniform call to the same location wins, which lets a per-draw
    // value replace one uploaded before it. The fixed-function path has no programParams and skips
    // this.
    if (programParams != nullptr)
        UploadPerDrawProperties(*programParams);
    return true;
}

// Matrices that need a multiplication, transposition or inversion are computed only when the
// program reads them; the others go straight to UploadMatrix, which makes the same test.
void GfxDeviceGLES20::UploadObjectMatrices(const BuiltinShaderParamIndices& indices)
{
    const Matrix4x4f& world = m_State.worldMatrix;
    const Matrix4x4f& worldView = m_State.worldViewMatrix;
    const Vector4f& scale = GetBuiltinParamValues().GetInstanceVectorParam();
    const auto& mat = indices.mat;

    if (mat[kShaderObjMatMVP].gpuIndex != -1)
    {
        Matrix4x4f mvp;
        // Projection times world-view: a vertex is taken to eye space first and then projected.
        MultiplyMatrix4x4Simd(&m_State.projectionMatrix, &worldView, &mvp);
        UploadMatrix(mat[kShaderObjMatMVP], mvp);
    }
    UploadMatrix(mat[kShaderObjMatMV], worldView);
    if (mat[kShaderObjMatTransposeMV].gpuIndex != -1)
    {
        Matrix4x4f transposed = worldView;
        UploadMatrix(mat[kShaderObjMatTransposeMV], transposed.Transpose());
    }
    // With uniform scale the normals are rescaled by the inverse scale first.
    const bool rescale = m_State.normalization == kNormalizationScale;
    // Works on a copy, so the matrices in the device state stay as they are. Only the upper 3x3
    // changes: a matrix that scales by 2, with scale.w at 0.5, returns to unit-length axes and
    // keeps its translation.
    auto scaled = [&](const Matrix4x4f& matrix) {
        Matrix4x4f result = matrix;
        if (rescale)
            ScaleUpper3x3(result, scale.w);
        return result;
    };
    if (mat[kShaderObjMatInvTransposeMV].gpuIndex != -1)
    {
        Matrix4x4f inverse;
        InvertAffineMatrix(scaled(worldView), inverse);
        UploadMatrix(mat[kShaderObjMatInvTransposeMV], inverse.Transpose());
    }
    UploadMatrix(mat[kShaderObjMatObjectToWorld], world);
    // While rescaling is on, this is the inverse of the rescaled world matrix and not of the
    // matrix uploaded as object-to-world above.
    if (mat[kShaderObjMatWorldToObject].gpuIndex != -1)
    {
        Matrix4x4f inverse;
        InvertAffineMatrix(scaled(world), inverse);
        UploadMatrix(mat[kShaderObjMatWorldToObject], inverse);
    }
    if (mat[kShaderObjMatNormalMatrix].gpuIndex != -1)
        UploadMatrix(mat[kShaderObjMatNormalMatrix], scaled(worldView));
    if (indices.vecIndex != -1)
        UploadVector(indices.vecIndex, indices.vecSize, scale.GetPtr());

    // Goes through all units the device supports, not just those in use, so a program that reads
    // the matrix of an idle unit still gets the default one and not a leftover.
    for (int unit = 0; unit < kMaxTextureUnitsGLES20; ++unit)
    {
        const BuiltinShaderParamIndices::MatrixParamData& param = mat[kShaderObjMatTexture0 + unit];
        if (param.gpuIndex != -1)
            UploadMatrix(param, TextureMatrix(unit));
    }
}

// Combines the unit's own matrix with what its generation mode needs. The vertex data stays the
// same and the mode is expressed through this matrix.
Matrix4x4f GfxDeviceGLES20::TextureMatrix(int unit) const
{
    if (unit >= m_State.textureCount)
        return Matrix4x4f();
    const TextureUnitStateGLES20& texture = m_State.textures[unit];
    const Matrix4x4f& worldView = m_State.worldViewMatrix;
    Matrix4x4f result;
    switch (texture.texGen)
    {
    case kTexGenDisabled:
    case kTexGenObject: return texture.identityMatrix ? Matrix4x4f() : texture.matrix;
    case kTexGenSphereMap:
    {
        // Eye-space normals from -1..1 to 0..1 in x and y.
        const float length = FirstColumnLength(worldView);
        // Dividing by the length takes the object's scale out. With a scale of 2, s is 0.25: a
        // normal along x becomes 2 in eye space, then 0.5, and the offset of 0.5 brings it to 1. A
        // zero length gives s = 0 and the constant coordinate 0.5.
        const float s = length != 0.0f ? 0.5f / length : 0.0f;
        Matrix4x4f bias;
        bias.Get(0, 0) = s;
        bias.Get(1, 1) = s;
        bias.Get(2, 2) = 0.0f;
        bias.Get(0, 3) = 0.5f;
        bias.Get(1, 3) = 0.5f;
        const Matrix4x4f rotation = WithoutTranslation(worldView);
        Matrix4x4f eye;
        MultiplyMatrix4x4Simd(&bias, &rotation, &eye);
        // The unit's matrix is applied last, to coordinates already in the 0..1 range.
        MultiplyMatrix4x4Simd(&texture.matrix, &eye, &result);
        return result;
    }
    case kTexGenEyeLinear: MultiplyMatrix4x4Simd(&texture.matrix, &worldView, &result); return result;
    case kTexGenCubeReflect:
    case kTexGenCubeNormal:
    {
        // Cube map lookups use a direction, so the translation is dropped. The unit's own matrix
        // takes no part in these two modes.
        result = WithoutTranslation(worldView);
        const float length = FirstColumnLength(m_State.worldMatrix);
        if (length != 0.0f)
            ScaleUpper3x3(result, 1.0f / length);
        return result;
    }
    default:
        LogErrorString("Unknown TexGen mode " + std::to_string(texture.texGen));
        return Matrix4x4f();
    }
}

// Finds each property by name in the program's parameter set and uploads its floats from the
// shared value array. An entry is skipped when the program lacks the property, when its values
// would run past the array, or when its kind does not match the uniform.
void GfxDeviceGLES20::UploadPerDrawProperties(GpuProgramParamSet& params)
{
    for (const PerDrawPropertyEntry& entry : m_State.perDrawEntries)
    {
        const GpuValueParam* param = params.FindValueParam(FastPropertyName(entry.propertyID));
        if (param == nullptr || entry.offset >= m_State.perDrawValues.size())
            continue;
        const float* values = &m_State.perDrawValues[entry.offset];
        const bool matrix = param->m_RowCount > 1;
        // Matrices are uploaded as 4x4, which reads 16 floats. With 20 values stored, a
        // four-component vector at offset 16 just fits, while a matrix there would need 32 and is
        // skipped.
        const size_t needed = matrix ? 16 : param->m_ColCount;
        if (entry.offset + needed > m_State.perDrawValues.size())
            continue;
        if (entry.kind == kPerDrawMatrix && matrix)
            gGLES2.UniformMatrix4fv(param->m_Index, 1, GL_FALSE, values);
        else if (entry.kind == kPerDrawVector && !matrix)
            UploadVector(param->m_Index, param->m_ColCount, values);
    }
}
