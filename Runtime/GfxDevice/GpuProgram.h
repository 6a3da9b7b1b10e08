#pragma once
// GPU programs: which program texts the device can use (by their prefix), and the back end's
// program object made from a usable text. The shader runtime asks IsGpuProgramSupported before it
// makes a sub-program, then the device creates the program through
// GfxDevice::CreateGpuProgramFromSource, whose base calls CreateGpuProgram.

#include <cstdint>
#include <string>

class ShaderErrorList;
namespace Vorsel
{
class SubProgram;
}

// Program types a back end sets.
enum GpuProgramType
{
    kGpuProgramTypeUnset = -1,
    kGpuProgramTypeGLSLES20 = 6
};

class GpuProgram
{
public:
    GpuProgram() = default;
    virtual ~GpuProgram() = default;
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;

    // Makes the program current where the back end does not bind it itself.
    virtual void ApplyGpuProgram(int32_t argument) = 0;

    bool IsSupported() const { return !m_NotSupported; }
    // The program cannot be used after all (it samples more textures than the device has units).
    void MarkNotSupported() { m_NotSupported = true; }
    int32_t GetGpuProgramType() const { return m_GpuProgramType; }

protected:
    int32_t m_GpuProgramType = kGpuProgramTypeUnset;
    bool m_NotSupported = false;
    // Left to the back end.
    bool m_BackEndFlag = false;
    uint32_t m_BackEndWord = 0;
};

// A program of the GL back ends: it keeps its source text.
class GpuProgramGL : public GpuProgram
{
public:
    explicit GpuProgramGL(const std::string& source) : m_SourceText(source) {}

    const std::string& GetSourceText() const { return m_SourceText; }

protected:
    std::string m_SourceText;
    // Left to the back end.
    uint32_t m_BackEndWords[4] = {};
};

// Whether the current device can use a program text (its prefix decides). True for unrecognised,
// empty and error texts, so that CreateGpuProgram reports them; false without a device.
bool IsGpuProgramSupported(const std::string& text);
// The back end's program for a text, or null: refused prefixes silently, the retired ATI text and
// the error marker with a console line, empty and unrecognised texts with an entry in errors.
// "!!GLES" texts go, without their prefix, to the preferred device's CreateGlslGpuProgram.
GpuProgram* CreateGpuProgram(Vorsel::SubProgram& owner, const std::string& text, ShaderErrorList& errors);
