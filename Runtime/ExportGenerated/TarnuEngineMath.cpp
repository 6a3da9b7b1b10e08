// Internal calls of TarnuEngine.Quaternion, TarnuEngine.Matrix4x4 and TarnuEngine.Mathf: the math
// the managed value types leave to the engine. Values cross by address; none raises.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// Components are in the order x, y, z, w, so the 1 at the end is the scalar part.
const Quaternionf kIdentity(0.0f, 0.0f, 0.0f, 1.0f);

// The matrix result that returns by value: sixteen floats in the engine's column order.
struct MatrixByValue
{
    // Column order puts the translation at m[12], m[13] and m[14], which is why Matrix4x4_Ortho
    // writes its offsets there.
    float m[16];
};
static_assert(sizeof(Matrix4x4f) == sizeof(MatrixByValue), "Matrix4x4 crosses as sixteen packed floats");

// An axis of length at most 1e-6 gives the identity; the axis need not be normalised.
void Quaternion_AngleAxis(float degrees, const Vector3f* axis, Quaternionf* result)
{
    float length = Magnitude(*axis);
    // Written as a negated comparison so that a NaN length also takes this branch: comparisons
    // with NaN are false.
    if (!(length > 0.000001f))
    {
        *result = kIdentity;
        return;
    }
    // Converts degrees to half the angle in radians: 90 / 360 * 2 * pi * 0.5 is about 0.785.
    float half = degrees / 360.0f * 2.0f * 3.1415927f * 0.5f;
    // Dividing the sine by the length normalises the axis in the same step. For 90 degrees about
    // (0, 2, 0), s is 0.7071 / 2 = 0.3536, giving y = 0.7071 and w = 0.7071.
    float s = std::sin(half) / length;
    *result = Quaternionf(axis->x * s, axis->y * s, axis->z * s, std::cos(half));
}

void Quaternion_FromToRotation(const Vector3f* from, const Vector3f* to, Quaternionf* result)
{
    // The engine function takes its output first, the managed call passes it last; mind the order
    // when editing.
    FromToRotationQuaternion(*result, *from, *to);
}

// A forward parallel to up falls back to the rotation turning (0, 0, 1) onto forward.
void Quaternion_LookRotation(const Vector3f* forward, const Vector3f* up, Quaternionf* result)
{
    // Starting from the identity gives the zero-length forward below a defined result.
    Quaternionf rotation = kIdentity;
    if (!LookRotationToQuaternion(*forward, *up, rotation))
    {
        // The look rotation fails for two reasons, and the length of forward tells them apart:
        // long enough means the parallel case, otherwise there is no direction to look in.
        if (Magnitude(*forward) > 0.00001f)
        {
            Matrix3x3f matrix;
            matrix.MakeFromToRotation(Vector3f(0.0f, 0.0f, 1.0f), Normalize(*forward));
            Matrix3x3ToQuaternion(matrix, rotation);
        }
        else
        {
            // Only a log entry is written; the caller still receives the identity.
            WriteLogEntry("Look rotation viewing vector is zero", 0, "", 62, kLogModeLog, 0, 0);
        }
    }
    *result = rotation;
}

void Quaternion_Slerp(const Quaternionf* from, const Quaternionf* to, float t, Quaternionf* result)
{
    // Clamps t so the result stays between the two rotations: 1.5 becomes 1 and -0.2 becomes 0.
    t = t < 0.0f ? 0.0f : std::min(t, 1.0f);
    QuaternionSlerp(*result, *from, *to, t);
}

// The conjugate: the inverse of unit quaternions only.
void Quaternion_Inverse(const Quaternionf* rotation, Quaternionf* result)
{
    *result = Quaternionf(-rotation->x, -rotation->y, -rotation->z, rotation->w);
}

void Quaternion_ToEulerRad(const Quaternionf* rotation, Vector3f* result)
{
    // A quaternion of almost no length is read as the identity, which avoids a division by nearly
    // zero. Others are scaled to unit length first, so (0, 0, 0, 2) gives the same angles as the
    // identity.
    float length = Magnitude(*rotation);
    Quaternionf normalized = length < 0.00001f ? kIdentity : *rotation / length;
    QuaternionToEuler(*result, normalized);
}

void Quaternion_FromEulerRad(const Vector3f* euler, Quaternionf* result)
{
    // The angles are passed on in the unit they arrive in; no degree conversion takes place.
    EulerToQuaternion(*result, *euler);
}

void Matrix4x4_TRS(const Vector3f* position, const Quaternionf* rotation, const Vector3f* scale, Matrix4x4f* result)
{
    result->MakeTranslationRotationScale(*position, *rotation, *scale);
}

MatrixByValue Matrix4x4_Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    // Zeroed first, so only the diagonal and the translation need writing. Each pair of bounds
    // must differ, as each difference is a divisor.
    MatrixByValue result = {};
    // With left 0 and right 800, m[0] is 0.0025 and m[12] is -1, so x = 0 maps to -1 and x = 800
    // to 1.
    result.m[0] = 2.0f / (right - left);
    result.m[5] = 2.0f / (top - bottom);
    // Depth looks down negative z: with zNear 1 and zFar 3, m[10] is -1 and m[14] is -2, so z = -1
    // maps to -1 and z = -3 to 1.
    result.m[10] = -2.0f / (zFar - zNear);
    result.m[12] = -(left + right) / (right - left);
    result.m[13] = -(bottom + top) / (top - bottom);
    result.m[14] = -(zNear + zFar) / (zFar - zNear);
    result.m[15] = 1.0f;
    return result;
}

// Unsigned arithmetic: 0 gives 0, values above 2^31 wrap to 0, and 2^31 reads as int's minimum.
int Mathf_NextPowerOfTwo(int value)
{
    // Subtracting one first keeps exact powers: 8 becomes 7 and ends as 8 again, not 16.
    uint32_t v = static_cast<uint32_t>(value) - 1u;
    // The shifts copy the highest set bit into all lower ones. For 5, v is 4 (binary 100), which
    // fills to 7 (111), and adding 1 gives 8.
    v |= v >> 16;
    v |= v >> 8;
    v |= v >> 4;
    v |= v >> 2;
    v |= v >> 1;
    return static_cast<int>(v + 1u);
}
}

void RegisterTarnuEngineMathBindings()
{
    // The INTERNAL_CALL entries write their result through the last pointer; Ortho and
    // NextPowerOfTwo return theirs by value.
    RegisterInternalCall("TarnuEngine.Quaternion::INTERNAL_CALL_AngleAxis", reinterpret_cast<const void*>(Quaternion_AngleAxis));
    RegisterInternalCall("TarnuEngine.Quaternion::INTERNAL_CALL_FromToRotation", reinterpret_cast<const void*>(Quaternion_FromToRotation));
    RegisterInternalCall("TarnuEngine.Quaternion::INTERNAL_CALL_LookRotation", reinterpret_cast<const void*>(Quaternion_LookRotation));
    RegisterInternalCall("TarnuEngine.Quaternion::INTERNAL_CALL_Slerp", reinterpret_cast<const void*>(Quaternion_Slerp));
    RegisterInternalCall("TarnuEngine.Quaternion::INTERNAL_CALL_Inverse", reinterpret_cast<const void*>(Quaternion_Inverse));
    RegisterInternalCall("TarnuEngine.Quaternion::INTERNAL_CALL_Internal_ToEulerRad", reinterpret_cast<const void*>(Quaternion_ToEulerRad));
    RegisterInternalCall("TarnuEngine.Quaternion::INTERNAL_CALL_Internal_FromEulerRad", reinterpret_cast<const void*>(Quaternion_FromEulerRad));
    RegisterInternalCall("TarnuEngine.Matrix4x4::INTERNAL_CALL_TRS", reinterpret_cast<const void*>(Matrix4x4_TRS));
    RegisterInternalCall("TarnuEngine.Matrix4x4::Ortho", reinterpret_cast<const void*>(Matrix4x4_Ortho));
    RegisterInternalCall("TarnuEngine.Mathf::NextPowerOfTwo", reinterpret_cast<const void*>(Mathf_NextPowerOfTwo));
}
