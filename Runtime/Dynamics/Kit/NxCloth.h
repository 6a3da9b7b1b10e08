#pragma once
// A cloth of a scene: its particles, the positions and normals that constrain them (the skinned
// mesh it hangs from) and the external acceleration of its step. The kit has no cloth solver: a
// step brings every particle to its constraint, as a cloth held fully by its skin.

#include "Runtime/Dynamics/Kit/KitMemory.h"
#include "Runtime/Dynamics/Kit/NxFoundation.h"

class NxCloth
{
public:
    explicit NxCloth(uint32_t particleCount) : m_Positions(particleCount, Vector3f::zero), m_Normals(particleCount, Vector3f::yAxis) {}

    uint32_t getNumberOfParticles() const { return static_cast<uint32_t>(m_Positions.size()); }
    void setExternalAcceleration(const Vector3f& acceleration) { m_ExternalAcceleration = acceleration; }
    Vector3f getExternalAcceleration() const { return m_ExternalAcceleration; }

    // Strided arrays of one Vector3f per particle.
    void setPositions(const void* positions, uint32_t stride) { Copy(positions, stride, m_Positions); }
    void setConstraintPositions(const void* positions, uint32_t stride) { Copy(positions, stride, m_ConstraintPositions); }
    void setConstraintNormals(const void* normals, uint32_t stride) { Copy(normals, stride, m_ConstraintNormals); }
    const Vector3f* getPositions() const { return m_Positions.data(); }
    const Vector3f* getNormals() const { return m_Normals.data(); }

    void* userData = nullptr;

    // Kit internals: one step.
    void Simulate()
    {
        if (m_ConstraintPositions.size() == m_Positions.size())
            m_Positions = m_ConstraintPositions;
        if (m_ConstraintNormals.size() == m_Normals.size())
            m_Normals = m_ConstraintNormals;
    }

private:
    void Copy(const void* source, uint32_t stride, KitVector<Vector3f>& target)
    {
        target.resize(m_Positions.size());
        for (size_t i = 0; i < target.size(); ++i)
            target[i] = *reinterpret_cast<const Vector3f*>(static_cast<const char*>(source) + i * stride);
    }

    KitVector<Vector3f> m_Positions;
    KitVector<Vector3f> m_Normals;
    KitVector<Vector3f> m_ConstraintPositions;
    KitVector<Vector3f> m_ConstraintNormals;
    Vector3f m_ExternalAcceleration = Vector3f::zero;
};
