/*
 * Keeps a material's saved floats, colors and textures by name and moves them to and from a
 * runtime property sheet. AddNewShaderProperties takes names from a shader's defaults without
 * touching saved values. AssignDefinedPropertiesTo goes the other way and writes only names the
 * target sheet already has, so saved values of another shader stay stored but unused.
 */
#include "Runtime/Shaders/TarnuPropertySheet.h"

#include <cmath>

#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/TexEnv.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Misc/PlayerRegistries.h"

float SRGBToLinear(float c)
{
    // A linear piece near zero, then a power curve: 0.5 gives about 0.214. Above 1 a plain power
    // takes over, which meets the curve at exactly 1.
    if (c <= 0.04045f)
        return c / 12.92f;
    if (c < 1.0f)
        return powf((c + 0.055f) / 1.055f, 2.4f);
    return powf(c, 2.4f);
}

float LinearToSRGB(float c)
{
    if (c <= 0.0f)
        return 0.0f;
    if (c <= 0.0031308f)
        return c * 12.92f;
    // Mirrors SRGBToLinear above zero, so 0.214 gives about 0.5; negative input becomes 0 instead.
    const float p = powf(c, 1.0f / 2.4f);
    return c <= 1.0f ? 1.055f * p - 0.055f : p;
}

namespace
{
// Whether id is the "_ST" or "_TexelSize" companion of one of the sheet's textures.
bool IsTextureCompanion(const Vorsel::PropertySheet& sheet, const Vector4f* vector)
{
    // Compares addresses, not values, so the caller must pass the vector stored in the sheet
    // itself, never a copy.
    for (const auto& entry : sheet.GetTexEnvs())
        if (entry.second.scaleOffset == vector || entry.second.texelSize == vector)
            return true;
    return false;
}
} // namespace

void TarnuPropertySheet::AddNewShaderProperties(const Vorsel::PropertySheet& defaults)
{
    for (const auto& entry : defaults.GetFloats())
        m_Floats.emplace(entry.first, entry.second);
    for (const auto& entry : defaults.GetVectors())
    {
        // Scale and offset are saved with the texture below, so they must not be stored as colors
        // too.
        if (IsTextureCompanion(defaults, &entry.second))
            continue;
        const Vector4f& v = entry.second;
        m_Colors.emplace(entry.first, ColorRGBAf(v.x, v.y, v.z, v.w));
    }
    for (const auto& entry : defaults.GetTexEnvs())
    {
        if (m_TexEnvs.count(entry.first) != 0)
            continue;
        TarnuTexEnv saved;
        const Matrix4x4f& matrix = entry.second.texEnv->GetMatrix();
        // Scale lies on the matrix diagonal and offset in the last column: 2 at (0,0) and 0.5 at
        // (0,3) give scale 2 and offset 0.5 in x.
        saved.m_Scale = Vector2f(matrix.Get(0, 0), matrix.Get(1, 1));
        saved.m_Offset = Vector2f(matrix.Get(0, 3), matrix.Get(1, 3));
        m_TexEnvs.emplace(entry.first, saved);
    }
}

void TarnuPropertySheet::AssignDefinedPropertiesTo(Vorsel::PropertySheet& sheet) const
{
    for (const auto& entry : sheet.GetFloats())
    {
        const FloatMap::const_iterator saved = m_Floats.find(entry.first);
        if (saved != m_Floats.end())
            sheet.SetFloatValue(entry.first, saved->second);
    }
    const bool linear = ActiveColorSpace() == 1;
    for (const auto& entry : sheet.GetVectors())
    {
        const ColorMap::const_iterator saved = m_Colors.find(entry.first);
        if (saved == m_Colors.end())
            continue;
        ColorRGBAf c = saved->second;
        // Colors are saved as entered and converted only on the way out, so saved values do not
        // drift. Alpha is not converted.
        if (linear && sheet.IsSRGB(entry.first))
            c = ColorRGBAf(SRGBToLinear(c.r), SRGBToLinear(c.g), SRGBToLinear(c.b), c.a);
        sheet.SetVectorValue(entry.first, Vector4f(c.r, c.g, c.b, c.a));
    }
    for (const auto& entry : sheet.GetTexEnvs())
    {
        const TexEnvMap::const_iterator saved = m_TexEnvs.find(entry.first);
        if (saved == m_TexEnvs.end())
            continue;
        const TarnuTexEnv& env = saved->second;
        sheet.SetTextureWithPlacement(entry.first, env.m_Texture, env.m_Scale.x, env.m_Scale.y, env.m_Offset.x,
                                      env.m_Offset.y, env.pivot.x, env.pivot.y, env.rotation);
    }
}

void TarnuPropertySheet::AddMissingFrom(const TarnuPropertySheet& other)
{
    // Map insertion skips names already present, so this sheet's values win.
    m_TexEnvs.insert(other.m_TexEnvs.begin(), other.m_TexEnvs.end());
    m_Floats.insert(other.m_Floats.begin(), other.m_Floats.end());
    m_Colors.insert(other.m_Colors.begin(), other.m_Colors.end());
}

void TarnuPropertySheet::Clear()
{
    m_TexEnvs.clear();
    m_Floats.clear();
    m_Colors.clear();
}
