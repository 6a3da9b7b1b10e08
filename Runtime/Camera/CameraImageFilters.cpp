// A camera's image filters: the lists kept in its render loop, and whether the camera draws into
// the filters' textures or straight into the back buffer.
#include "Runtime/Camera/Camera.h"

#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Misc/QualitySettings.h"

namespace
{
int CurrentAntiAliasing()
{
    const QualitySettings* quality = QualitySettingsInstance();
    return quality != nullptr && !quality->m_QualitySettings.empty() ? quality->GetCurrentLevel().antiAliasing : 0;
}
}

void Camera::AddImageFilter(const ImageFilter& filter)
{
    m_RenderLoop->imageFilters.Add(filter);
}

void Camera::RemoveImageFilter(Object* component, ImageFilterFunction function)
{
    m_RenderLoop->imageFilters.Remove(component, function);
}

bool Camera::UsesOpaqueImageFilters() const
{
    if (gGraphicsCaps.hasMultiSample && CurrentAntiAliasing() > 1)
        return false;
    return !m_RenderLoop->imageFilters.GetOpaqueFilters().empty();
}

bool Camera::MustRenderToBackbuffer(bool opaqueStage) const
{
    if (opaqueStage || !m_TargetTexture.IsNull() || m_TargetColorSurface.IsValid() || m_TargetBuffersTexture != nullptr)
        return false;
    const bool multisampled = CurrentAntiAliasing() > 1 && gGraphicsCaps.hasMultiSample;
    return multisampled || (m_ClearFlags != kClearSkybox && m_ClearFlags != kClearSolidColor);
}
