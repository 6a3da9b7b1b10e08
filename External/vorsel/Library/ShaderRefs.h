#pragma once
// Values of a pass's state written either as literals or as property references, resolved
// against a property sheet at draw time (own value, global sheet, built-in value, default).

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Shaders/FastPropertyName.h"

namespace Vorsel
{
class PropertySheet;
}

struct ShaderFloatRef
{
    float val = 0.0f;
    FastPropertyName name; // -1: the literal

    ShaderFloatRef() = default;
    explicit ShaderFloatRef(float value) : val(value) {}
    explicit ShaderFloatRef(FastPropertyName property) : name(property) {}

    float Resolve(const Vorsel::PropertySheet* sheet) const;
};

struct ShaderVectorRef
{
    ShaderFloatRef x, y, z, w;
    FastPropertyName name; // a vector property supplies the whole vector

    ShaderVectorRef() = default;
    ShaderVectorRef(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    explicit ShaderVectorRef(FastPropertyName property) : name(property) {}

    Vector4f Resolve(const Vorsel::PropertySheet* sheet) const;
};

struct ShaderMatrixRef
{
    Matrix4x4f matrix = Matrix4x4f::identity;
    FastPropertyName name; // -1: the literal matrix

    Matrix4x4f Resolve(const Vorsel::PropertySheet* sheet) const;
};
