/*
 * Picks, at draw time, between a stored literal and a property looked up in the sheet; a valid
 * name takes precedence over the literal.
 */
#include "External/vorsel/Library/ShaderRefs.h"

#include "External/vorsel/Library/PropertySheet.h"

float ShaderFloatRef::Resolve(const Vorsel::PropertySheet* sheet) const
{
    return name.IsValid() ? *Vorsel::PropertySheet::ResolveFloat(sheet, name) : val;
}

Vector4f ShaderVectorRef::Resolve(const Vorsel::PropertySheet* sheet) const
{
    if (name.IsValid())
        return *Vorsel::PropertySheet::ResolveVector(sheet, name);
    // Components resolve separately, so x may come from a property while y, z and w stay literals.
    return Vector4f(x.Resolve(sheet), y.Resolve(sheet), z.Resolve(sheet), w.Resolve(sheet));
}

Matrix4x4f ShaderMatrixRef::Resolve(const Vorsel::PropertySheet* sheet) const
{
    if (!name.IsValid())
        return matrix;
    int count = 0;
    return Matrix4x4f(Vorsel::PropertySheet::ResolveMatrix(sheet, name, 16, count));
}
