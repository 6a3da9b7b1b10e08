#pragma once
// A ray: an origin and a direction (unit length where a caller asks for it).

#include "Runtime/Math/Vector3.h"

class Ray
{
public:
    Ray() : m_Origin(Vector3f::zero), m_Direction(Vector3f::zAxis) {}
    Ray(const Vector3f& origin, const Vector3f& direction) : m_Origin(origin), m_Direction(direction) {}

    const Vector3f& GetOrigin() const { return m_Origin; }
    const Vector3f& GetDirection() const { return m_Direction; }
    Vector3f GetPoint(float distance) const { return m_Origin + m_Direction * distance; }

    Vector3f m_Origin;
    Vector3f m_Direction;
};
