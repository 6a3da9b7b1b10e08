// The operations of the OpenGL ES 2.0 device whose GL side is built with the transforms, texture
// units, programs, combiners, lights, fog and immediate mode. Until then each logs one error and
// does nothing.
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"

#include <set>
#include <string>

#include "Runtime/Utilities/Log.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace
{
// Logs the first call for each operation name and stays silent afterwards, so an operation called
// every frame does not flood the log.
void LogPendingOnce(const char* operation)
{
    // Lives as long as the process and is shared by all operations here; the name is the key, so
    // one operation's message does not hide another's.
    static std::set<std::string> logged;
    // insert reports true in second only when the name was not in the set yet.
    if (logged.insert(operation).second)
        LogErrorString(std::string("GfxDeviceGLES20::") + operation + " is not available on this device yet");
}

} // namespace

// The matrix is not stored, so ReadWorldMatrix below returns the identity whatever was loaded.
void GfxDeviceGLES20::LoadWorldMatrix(const Matrix4x4f& matrix)
{
    LogPendingOnce("LoadWorldMatrix");
}

void GfxDeviceGLES20::LoadViewMatrix(const Matrix4x4f& matrix)
{
    LogPendingOnce("LoadViewMatrix");
}

void GfxDeviceGLES20::LoadProjectionMatrix(const Matrix4x4f& matrix)
{
    LogPendingOnce("LoadProjectionMatrix");
}

// Leaves out as the caller passed it, so a caller has to initialise the matrix before relying on
// its contents.
void GfxDeviceGLES20::ReadWorldViewMatrix(Matrix4x4f& out)
{
    LogPendingOnce("ReadWorldViewMatrix");
}

// Returns a reference to the shared identity matrix, not to a local, so it stays valid after the
// call. The three readers below do the same.
const Matrix4x4f& GfxDeviceGLES20::ReadWorldMatrix()
{
    LogPendingOnce("ReadWorldMatrix");
    return Matrix4x4f::identity;
}

const Matrix4x4f& GfxDeviceGLES20::ReadViewMatrix()
{
    LogPendingOnce("ReadViewMatrix");
    return Matrix4x4f::identity;
}

const Matrix4x4f& GfxDeviceGLES20::ReadProjectionMatrix()
{
    LogPendingOnce("ReadProjectionMatrix");
    return Matrix4x4f::identity;
}

// Gives the identity like ReadProjectionMatrix, so the two do not differ here.
const Matrix4x4f& GfxDeviceGLES20::ReadDeviceProjectionMatrix()
{
    LogPendingOnce("ReadDeviceProjectionMatrix");
    return Matrix4x4f::identity;
}

void GfxDeviceGLES20::SetNormalizationAndMirror(NormalizationMode mode, bool mirrored)
{
    LogPendingOnce("SetNormalizationAndMirror");
}

void GfxDeviceGLES20::SetLightingAndColorMaterial(bool lighting, bool separateSpecular, int colorMaterialMode)
{
    LogPendingOnce("SetLightingAndColorMaterial");
}

// None of the colours nor the shininess is kept.
void GfxDeviceGLES20::ApplyMaterialColors(const ColorRGBAf& ambient, const ColorRGBAf& diffuse,
                                          const ColorRGBAf& specular, const ColorRGBAf& emission, float shininess)
{
    LogPendingOnce("ApplyMaterialColors");
}

void GfxDeviceGLES20::ApplyFixedColor(const ColorRGBAf& color)
{
    LogPendingOnce("ApplyFixedColor");
}

// Null tells the caller that no set exists. The stages are neither copied nor kept, so their
// ownership does not change.
TextureCombinersSet* GfxDeviceGLES20::CreateCombinerSet(int stageCount, const TexEnvStage* stages,
                                                        const Vorsel::PropertySheet* sheet, bool varyingColor,
                                                        bool separateSpecular)
{
    LogPendingOnce("CreateCombinerSet");
    return nullptr;
}

// The set is taken by reference, but it is neither freed nor reset to null: the caller's pointer
// is unchanged after the call.
void GfxDeviceGLES20::DeleteCombinerSet(TextureCombinersSet*& set)
{
    LogPendingOnce("DeleteCombinerSet");
}

// Null and valid sets are treated alike, since the pointer is not read.
void GfxDeviceGLES20::ApplyCombinerSet(TextureCombinersSet* set, const Vorsel::PropertySheet* sheet)
{
    LogPendingOnce("ApplyCombinerSet");
}

// No GL call is made, so the texture bound to the unit before stays bound.
void GfxDeviceGLES20::BindTextureUnit(GpuProgramKind kind, int unit, int samplerIndex, TextureID texture,
                                      TextureDimension dimension, float mipBias)
{
    LogPendingOnce("BindTextureUnit");
}

void GfxDeviceGLES20::ApplySamplerSettings(TextureID texture, TextureDimension dimension, int filterMode,
                                           int wrapMode, int anisoLevel, bool hasMipMaps)
{
    LogPendingOnce("ApplySamplerSettings");
}

void GfxDeviceGLES20::ApplyTexGenAndMatrix(int unit, int unused, TexGenMode texGen, bool identity,
                                           const Matrix4x4f& matrix)
{
    LogPendingOnce("ApplyTexGenAndMatrix");
}

// The properties are not read or retained; the caller may release them straight afterwards.
void GfxDeviceGLES20::LoadPerDrawProperties(const PerDrawProperties& properties)
{
    LogPendingOnce("LoadPerDrawProperties");
}

// The array is not read, so null is accepted here, and no program is remembered.
void GfxDeviceGLES20::BindGpuPrograms(Vorsel::SubProgram* const programs[kGpuProgramKindCount],
                                      const Vorsel::PropertySheet* sheet)
{
    LogPendingOnce("BindGpuPrograms");
}

// Answers false for every kind, in line with BindGpuPrograms, which records none.
bool GfxDeviceGLES20::HasActiveGpuProgram(GpuProgramKind kind)
{
    LogPendingOnce("HasActiveGpuProgram");
    return false;
}

// Does not delete the sub-program; whoever passed it still owns it after the call.
void GfxDeviceGLES20::DisposeSubProgram(Vorsel::SubProgram* subProgram)
{
    LogPendingOnce("DisposeSubProgram");
}

// Creates nothing and returns null, so the result must be tested before use. The owner and the
// source text are left untouched.
GpuProgram* GfxDeviceGLES20::CreateGlslGpuProgram(Vorsel::SubProgram& owner, const std::string& glslSource)
{
    LogPendingOnce("CreateGlslGpuProgram");
    return nullptr;
}

void GfxDeviceGLES20::DisableLightsFrom(int firstLight)
{
    LogPendingOnce("DisableLightsFrom");
}

// The record is only borrowed for the call and none of it is stored.
void GfxDeviceGLES20::ApplyLight(int light, const DeviceLightRecord& record)
{
    LogPendingOnce("ApplyLight");
}

void GfxDeviceGLES20::ApplyAmbientColor(const ColorRGBAf& color)
{
    LogPendingOnce("ApplyAmbientColor");
}

void GfxDeviceGLES20::EnableFog(const GfxFogParams& fog)
{
    LogPendingOnce("EnableFog");
}

void GfxDeviceGLES20::DisableFog()
{
    LogPendingOnce("DisableFog");
}

void GfxDeviceGLES20::PresentToScreen()
{
    LogPendingOnce("PresentToScreen");
}

// No vertex is collected, so there is nothing for ImmEnd to draw. The calls that set normals,
// colours and texture coordinates likewise keep no values.
void GfxDeviceGLES20::ImmVertex(float x, float y, float z)
{
    LogPendingOnce("ImmVertex");
}

void GfxDeviceGLES20::ImmNormal(float x, float y, float z)
{
    LogPendingOnce("ImmNormal");
}

void GfxDeviceGLES20::ImmColor(float r, float g, float b, float a)
{
    LogPendingOnce("ImmColor");
}

void GfxDeviceGLES20::ImmTexCoordAllUnits(float x, float y, float z)
{
    LogPendingOnce("ImmTexCoordAllUnits");
}

void GfxDeviceGLES20::ImmTexCoordUnit(int unit, float x, float y, float z)
{
    LogPendingOnce("ImmTexCoordUnit");
}

void GfxDeviceGLES20::ImmBegin(GfxPrimitiveType topology)
{
    LogPendingOnce("ImmBegin");
}

void GfxDeviceGLES20::ImmEnd()
{
    LogPendingOnce("ImmEnd");
}

// Sets no program or uniform and reports nothing back to the caller.
void GfxDeviceGLES20::PrepareForDraw(int flags)
{
    LogPendingOnce("PrepareForDraw");
}

// Reports that no unit takes its coordinates from positions, whatever the unit number; the number
// is not checked against a range.
bool GfxDeviceGLES20::TexGenUsesPositions(int unit)
{
    LogPendingOnce("TexGenUsesPositions");
    return false;
}

bool GfxDeviceGLES20::TexGenUsesNormals(int unit)
{
    LogPendingOnce("TexGenUsesNormals");
    return false;
}

// Agrees with the per-unit query above, which is false for each unit. The same holds for the pair
// that asks about normals.
bool GfxDeviceGLES20::AnyTexGenUsesPositions()
{
    LogPendingOnce("AnyTexGenUsesPositions");
    return false;
}

bool GfxDeviceGLES20::AnyTexGenUsesNormals()
{
    LogPendingOnce("AnyTexGenUsesNormals");
    return false;
}

