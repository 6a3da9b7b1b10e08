#pragma once
// The shell's screen manager: the window's size (a rotation swaps width and height), refresh
// rate 60, the display's DPI, and the sleep timeout as the idle timer.

#include "Runtime/GfxDevice/ScreenManager.h"

class ScreenManagerIPhone : public ScreenManager
{
public:
    ScreenManagerIPhone();

    // Refused ("NPOT RTs are not supported: ignoring SetResolution") for a size other than the
    // native one without arbitrary-size render textures. Otherwise the longer side becomes the
    // width in landscape and the height in portrait (other orientations keep the stored size),
    // and the window rectangle follows.
    bool SetResolution(int width, int height, bool fullScreen, int refreshRate) override;
    Resolution GetCurrentResolution() override { return Resolution{ GetWidth(), GetHeight(), 60 }; }
    // 15 while the idle timer is enabled, -1 while it is disabled; -1 disables it, anything else enables it.
    int GetSleepTimeout() override;
    void SetSleepTimeout(int timeout) override;
    // The display's DPI when the window layer reported one, else the device's.
    float GetDPI() override;
    // Ignored for the current orientation or above 5; else stored, and the pending resolution
    // request (the current size where it is -1) is applied at refresh rate 60.
    void SetScreenOrientation(int orientation) override;

    // The main surface's size at start: both the native and the current size.
    void SetNativeSize(int width, int height);
    int GetNativeWidth() const { return m_NativeWidth; }
    int GetNativeHeight() const { return m_NativeHeight; }
    // The DPI the window system reports for the display; 0 or less for none.
    void SetDisplayDPI(float dpi) { m_DisplayDPI = dpi; }

private:
    int m_NativeWidth;
    int m_NativeHeight;
    float m_DisplayDPI;
};
