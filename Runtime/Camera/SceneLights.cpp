#include "Runtime/Camera/SceneLights.h"

#include "Runtime/Camera/Light.h"

namespace
{
SceneLights* gSceneLights = nullptr;
}

float SceneLights::MainLightWeight(const Light& light)
{
    if (light.GetType() != kLightDirectional || light.GetRenderMode() == kLightRenderModeNotImportant || light.IsBakedOnly())
        return 0.0f;
    const ColorRGBAf& color = light.GetColor();
    float weight = light.GetIntensity() * (0.3f * color.r + 0.59f * color.g + 0.11f * color.b);
    if (light.GetShadows().m_Type != kLightShadowsNone)
        weight *= 16.0f;
    return weight;
}

void SceneLights::AddLight(Light& light)
{
    m_Lights.push_back(light.GetLightListNode());
    UpdateMainLight(light);
}

void SceneLights::RemoveLight(Light& light)
{
    light.GetLightListNode().Unlink();
    if (m_MainLight == &light)
        FindMainLight();
}

void SceneLights::UpdateMainLight(Light& light)
{
    const float weight = MainLightWeight(light);
    if (m_MainLight == &light && weight < m_MainLightWeight)
    {
        FindMainLight();
        return;
    }
    if ((m_MainLight == nullptr || weight > m_MainLightWeight) && weight > 0.0f)
    {
        m_MainLight = &light;
        m_MainLightWeight = weight;
    }
}

void SceneLights::FindMainLight()
{
    m_MainLight = nullptr;
    m_MainLightWeight = 0.0f;
    m_Lights.ForEach([this](BehaviourListNode& node) { UpdateMainLight(static_cast<Light&>(*node.GetOwner())); });
}

SceneLights* GetSceneLights()
{
    return gSceneLights;
}

void CreateSceneLights()
{
    if (gSceneLights == nullptr)
        gSceneLights = new SceneLights();
}

void DestroySceneLights()
{
    delete gSceneLights;
    gSceneLights = nullptr;
}
