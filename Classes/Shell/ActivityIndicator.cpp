#include "Classes/Shell/ActivityIndicator.h"

#include <cmath>

#include "Runtime/GfxDevice/GfxDevice.h"

namespace
{
ActivityIndicator* gIndicator = nullptr;
constexpr int kSpokes = 12;
}

ActivityIndicator::ActivityIndicator(int style, float contentScale) : m_Style(style), m_Scale(contentScale)
{
    gIndicator = this;
}

ActivityIndicator::~ActivityIndicator()
{
    if (gIndicator == this)
        gIndicator = nullptr;
}

ActivityIndicator* ActivityIndicator::Instance()
{
    return gIndicator;
}

void ActivityIndicator::LayoutSubviews(int parentW, int parentH)
{
    m_CentreX = parentW / 2;
    m_CentreY = parentH / 2;
}

void ActivityIndicator::Draw() const
{
    if (!m_Animating || !HasCurrentGfxDevice())
        return;
    GfxDevice& device = CurrentGfxDevice();
    float size = (m_Style == 0 ? 37.0f : 20.0f) * m_Scale;
    float grey = m_Style == 2 ? 0.5f : 1.0f;
    int spoke = static_cast<int>(std::ceil(size / 6.0f));
    float radius = size * 0.5f - spoke * 0.5f;
    for (int i = 0; i < kSpokes; ++i)
    {
        float angle = 6.2831853f * static_cast<float>(i) / kSpokes;
        float fade = grey * (1.0f - 0.7f * static_cast<float>(i) / kSpokes);
        int x = m_CentreX + static_cast<int>(std::lround(radius * std::sin(angle))) - spoke / 2;
        int y = m_CentreY + static_cast<int>(std::lround(radius * std::cos(angle))) - spoke / 2;
        device.ApplyScissorRect(x, y, spoke, spoke);
        device.ClearTargets(kGfxClearColor, ColorRGBAf(fade, fade, fade, 1.0f), 1.0f, 0);
    }
    device.DisableScissorRect();
}
