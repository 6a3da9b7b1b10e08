#pragma once
// The GLSL program of a shader pass on OpenGL ES 2.0. Its text holds both shaders: the block
// "#ifdef VERTEX ... #endif", the block "#ifdef FRAGMENT ... #endif" and the common rest. The
// fog-free variant is built at once; the three fog variants (linear, exponential, exponential
// squared) are made from the kept texts on first use, and one that fails is never tried again.
// Each variant registers its uniforms in its own parameter set of the owning sub-program.

#include <string>

#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/GfxDevice/opengles/GLES2Functions.h"

class GfxDeviceGLES20;
class GpuProgramParamSet;
class VertexChannelBindings;
namespace Vorsel
{
class PropertySheet;
class SubProgram;
}

class GlslGpuProgramGLES20 : public GpuProgramGL
{
public:
    enum { kFogVariantCount = 4 };

    // Compiles and links variant 0; the program reports itself unsupported when that fails or when
    // it samples more textures than the device has image units. An empty text builds nothing.
    GlslGpuProgramGLES20(Vorsel::SubProgram& owner, const std::string& source);
    ~GlslGpuProgramGLES20() override;

    // The device applies the program in PrepareForDraw.
    void ApplyGpuProgram(int32_t) override {}

    // The variant for a fog mode, built on first use; 0 when fog is off or the variant cannot be
    // built.
    int GetGlslFogVariant(int fogMode);
    GLuint GetGLProgram(int variant) const { return m_Programs[variant]; }
    GpuProgramParamSet& GetParamSet(int variant);
    GLint GetFogColorLocation(int variant) const { return m_FogColorLocations[variant]; }
    GLint GetFogParamsLocation(int variant) const { return m_FogParamsLocations[variant]; }

private:
    bool CompileBase(const std::string& text, VertexChannelBindings& channels);
    bool LinkGlslVariant(int variant, const std::string& vertexText, const std::string& fragmentText,
                         VertexChannelBindings& channels);
    void DeleteVariant(int variant);

    GLuint m_Programs[kFogVariantCount] = {};
    Vorsel::SubProgram& m_Owner;
    std::string m_VertexText;
    GLuint m_VertexShaders[kFogVariantCount] = {};
    GLuint m_FragmentShaders[kFogVariantCount] = {};
    GLint m_FogColorLocations[kFogVariantCount] = {-1, -1, -1, -1};
    GLint m_FogParamsLocations[kFogVariantCount] = {-1, -1, -1, -1};
    bool m_VariantFailed[kFogVariantCount] = {};
    std::string m_FragmentText;
};

// Uses the variant for the device's fog mode and uploads its values, textures and fog uniforms
// from the sheet. Returns the variant used.
int ApplyGlslProgramGLES20(GfxDeviceGLES20& device, GlslGpuProgramGLES20& program, const Vorsel::PropertySheet* sheet);

// Cuts the block "#ifdef <name>" ... its matching "#endif" out of text: block receives its body
// and text keeps what is around it. Without the opening line (or its "#endif") the block is empty
// and the text stays.
void ExtractGLSLBlock(const char* name, std::string& text, std::string& block);
// Binds the attributes the vertex text uses at their fixed locations and records the channels.
void BindGLESAttributes(const std::string& vertexText, VertexChannelBindings& channels, GLuint program);
// Registers every active uniform of the program in the set (texture uniforms on units 0, 1 ...).
void CollectGlslUniforms(GfxDeviceGLES20& device, GLuint program, GpuProgramParamSet& params);
