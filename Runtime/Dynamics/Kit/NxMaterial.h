#pragma once
// A surface material of a scene, reached by its index (0: the scene's default material).

#include "Runtime/Dynamics/Kit/NxDescriptions.h"

class NxMaterial
{
public:
    explicit NxMaterial(uint16_t index) : m_Index(index) {}

    void loadFromDesc(const NxMaterialDesc& desc) { m_Desc = desc; }
    void saveToDesc(NxMaterialDesc& desc) const { desc = m_Desc; }
    uint16_t getMaterialIndex() const { return m_Index; }

    float getDynamicFriction() const { return m_Desc.dynamicFriction; }
    float getStaticFriction() const { return m_Desc.staticFriction; }
    float getRestitution() const { return m_Desc.restitution; }

private:
    uint16_t m_Index;
    NxMaterialDesc m_Desc;
};

