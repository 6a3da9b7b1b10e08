/*
 * Keeps the screen size in step with the orientation. SetResolution arranges the requested sides
 * for the current orientation and passes them to SetSize, and SetScreenOrientation stores a new
 * orientation and then runs SetResolution again. The native size recorded by SetNativeSize decides
 * which requests pass without arbitrary-size render textures.
 */
#include "Classes/Shell/ScreenManagerIPhone.h"

#include <algorithm>

#include "Classes/Platform/SystemInfo.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Utilities/Log.h"

ScreenManagerIPhone::ScreenManagerIPhone() : m_NativeWidth(0), m_NativeHeight(0), m_DisplayDPI(0.0f) {}

bool ScreenManagerIPhone::SetResolution(int width, int height, bool fullScreen, int refreshRate)
{
    (void)fullScreen, (void)refreshRate;
    bool native = width == m_NativeWidth && height == m_NativeHeight;
    if (!native && gGraphicsCaps.npotRenderTextureSupport == kNPOTNone)
    {
        PrintToConsole("NPOT RTs are not supported: ignoring SetResolution\n");
        return false;
    }
    // The caller's order of sides does not matter: 960x640 requested in portrait becomes 640x960.
    int longer = std::max(width, height);
    int shorter = std::min(width, height);
    int orientation = GetScreenOrientation();
    int newWidth = m_Width, newHeight = m_Height;
    if (orientation == kLandscapeLeft || orientation == kLandscapeRight)
        newWidth = longer, newHeight = shorter;
    else if (orientation == kPortrait || orientation == kPortraitUpsideDown)
        newWidth = shorter, newHeight = longer;
    SetSize(newWidth, newHeight);
    return true;
}

int ScreenManagerIPhone::GetSleepTimeout() { return IsIdleTimerEnabled() ? 15 : -1; }

void ScreenManagerIPhone::SetSleepTimeout(int timeout) { SetIdleTimerEnabled(timeout != -1); }

// A DPI of 0, the starting value, falls through to the device's own.
float ScreenManagerIPhone::GetDPI() { return m_DisplayDPI > 0.0f ? m_DisplayDPI : GetDeviceDPI(); }

void ScreenManagerIPhone::SetScreenOrientation(int orientation)
{
    if (orientation == GetScreenOrientation() || orientation > kAutoRotation)
        return;
    // Stored before SetResolution runs, because that reads the orientation to decide which side is
    // the width.
    m_ScreenOrientation = orientation;
    int width = m_RequestedWidth != -1 ? m_RequestedWidth : GetWidth();
    int height = m_RequestedHeight != -1 ? m_RequestedHeight : GetHeight();
    SetResolution(width, height, IsFullScreen(), 60);
}

void ScreenManagerIPhone::SetNativeSize(int width, int height)
{
    m_NativeWidth = width;
    m_NativeHeight = height;
    SetSize(width, height);
}
