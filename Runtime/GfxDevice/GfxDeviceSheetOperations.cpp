// Base operations that resolve their values in a property sheet before handing them to the back
// end, and GPU program creation from program texts.
#include "Runtime/GfxDevice/GfxDevice.h"

#include "External/vorsel/Library/ShaderRefs.h"
#include "Runtime/GfxDevice/GpuProgram.h"

namespace
{
// Maps x, y, z, w to red, green, blue, alpha without clamping or conversion.
ColorRGBAf ToColor(const Vector4f& value)
{
    return ColorRGBAf(value.x, value.y, value.z, value.w);
}
} // namespace

// The state object is shared and fixed, so the alpha reference value, which can vary with the
// sheet, is resolved at each call and passed beside it.
void GfxDevice::ApplyBlendStateFromSheet(const DeviceBlendState* state, const ShaderFloatRef& alphaRef,
                                         const Vorsel::PropertySheet* sheet)
{
    ApplyBlendState(state, alphaRef.Resolve(sheet));
}

// All five values are resolved against the same sheet before the back end is called once, so it
// receives plain numbers and no references.
void GfxDevice::ApplyMaterialFromSheet(const ShaderVectorRef& ambient, const ShaderVectorRef& diffuse,
                                       const ShaderVectorRef& specular, const ShaderVectorRef& emission,
                                       const ShaderFloatRef& shininess, const Vorsel::PropertySheet* sheet)
{
    ApplyMaterialColors(ToColor(ambient.Resolve(sheet)), ToColor(diffuse.Resolve(sheet)),
                        ToColor(specular.Resolve(sheet)), ToColor(emission.Resolve(sheet)), shininess.Resolve(sheet));
}

void GfxDevice::ApplyFixedColorFromSheet(const ShaderVectorRef& color, const Vorsel::PropertySheet* sheet)
{
    ApplyFixedColor(ToColor(color.Resolve(sheet)));
}

// Start, end and density are all resolved whatever the mode, leaving it to EnableFog to use those
// that apply.
void GfxDevice::EnableFogFromSheet(FogMode mode, const ShaderFloatRef& start, const ShaderFloatRef& end,
                                   const ShaderFloatRef& density, const ShaderVectorRef& color,
                                   const Vorsel::PropertySheet* sheet)
{
    GfxFogParams fog;
    fog.mode = mode;
    fog.color = ToColor(color.Resolve(sheet));
    fog.start = start.Resolve(sheet);
    fog.end = end.Resolve(sheet);
    fog.density = density.Resolve(sheet);
    EnableFog(fog);
}

// Passes its arguments on unchanged; failures reach the caller through the same error list.
GpuProgram* GfxDevice::CreateGpuProgramFromSource(Vorsel::SubProgram& owner, const std::string& source,
                                                  ShaderErrorList& errors)
{
    return CreateGpuProgram(owner, source, errors);
}

// This base version ignores both arguments and gives null, so callers must be ready for no
// program.
GpuProgram* GfxDevice::CreateGlslGpuProgram(Vorsel::SubProgram&, const std::string&)
{
    return nullptr;
}
