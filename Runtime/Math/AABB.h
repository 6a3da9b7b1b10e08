#pragma once
// The two box forms: AABB (centre and half-size extent) and MinMaxBox (min and max corners; the
// empty box has min +infinity and max -infinity).

#include <limits>

#include "Runtime/Math/MathSerializeTraits.h"
#include "Runtime/Math/Vector3.h"

struct AABB
{
    Vector3f m_Center;
    Vector3f m_Extent;

    AABB() {}
    AABB(const Vector3f& center, const Vector3f& extent) : m_Center(center), m_Extent(extent) {}

    const Vector3f& GetCenter() const { return m_Center; }
    const Vector3f& GetExtent() const { return m_Extent; }
    Vector3f GetMin() const { return m_Center - m_Extent; }
    Vector3f GetMax() const { return m_Center + m_Extent; }

    bool operator==(const AABB& b) const { return m_Center == b.m_Center && m_Extent == b.m_Extent; }
    bool operator!=(const AABB& b) const { return !(*this == b); }

    static const char* GetTypeString() { return "AABB"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Center, "m_Center");
        transfer.Transfer(m_Extent, "m_Extent");
    }
};

TARNU_MATH_SERIALIZE_TRAITS(AABB)

// Centre and extent zero.
inline const AABB ZeroAABB;

struct MinMaxBox
{
    Vector3f m_Min;
    Vector3f m_Max;

    // The empty box.
    MinMaxBox() : m_Min(Vector3f::infinityVec), m_Max(-Vector3f::infinityVec) {}
    MinMaxBox(const Vector3f& min, const Vector3f& max) : m_Min(min), m_Max(max) {}

    const Vector3f& GetMin() const { return m_Min; }
    const Vector3f& GetMax() const { return m_Max; }
    Vector3f GetCenter() const { return (m_Min + m_Max) * 0.5f; }
    Vector3f GetExtent() const { return (m_Max - m_Min) * 0.5f; }

    void MakeEmpty() { m_Min = Vector3f::infinityVec; m_Max = -Vector3f::infinityVec; }
    // Empty when min is +infinity in all three components or max is -infinity in all three.
    bool IsEmpty() const { return m_Min == Vector3f::infinityVec || m_Max == -Vector3f::infinityVec; }
    void Encapsulate(const Vector3f& p) { m_Min = Min(m_Min, p); m_Max = Max(m_Max, p); }

    // out = the union of a and b; an empty box contributes nothing.
    static void Union(MinMaxBox& out, const MinMaxBox& a, const MinMaxBox& b);
};

inline void MinMaxBoxFromAABB(MinMaxBox& out, const AABB& box)
{
    out.m_Min = box.m_Center - box.m_Extent;
    out.m_Max = box.m_Center + box.m_Extent;
}

inline void AABBFromMinMaxBox(AABB& out, const MinMaxBox& box)
{
    out.m_Center = (box.m_Min + box.m_Max) * 0.5f;
    out.m_Extent = (box.m_Max - box.m_Min) * 0.5f;
}
