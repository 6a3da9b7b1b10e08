#pragma once
// ScreenManager: the engine's view of the display (size, full-screen state, orientation, cursor
// and sleep behaviour) and the requests to change them that scripts make at any time, applied
// once per frame by Update. The base holds the state and gives every operation a default; a
// platform layer derives from it and overrides what touches the device. Exactly one exists,
// created at engine start. Main thread only.

#include <cstdint>
#include <vector>

struct Resolution
{
    int32_t width;
    int32_t height;
    int32_t refreshRate;
};

// Orientation codes and auto-rotation bits.
enum ScreenOrientation
{
    kOrientationUnknown = 0,
    kPortrait = 1,
    kPortraitUpsideDown = 2,
    kLandscapeLeft = 3,
    kLandscapeRight = 4,
    kAutoRotation = 5,
};
enum AutoRotationBits
{
    kAutoRotateToPortrait = 1,
    kAutoRotateToPortraitUpsideDown = 2,
    kAutoRotateToLandscapeLeft = 4,
    kAutoRotateToLandscapeRight = 8,
};

class ScreenManager
{
public:
    ScreenManager();
    // The platform's subclass is deleted through the base.
    virtual ~ScreenManager();

    // Applies the queued resolution, full-screen and cursor-lock requests.
    virtual void Update();
    virtual bool SetResolution(int width, int height, bool fullScreen, int refreshRate);
    virtual std::vector<Resolution> GetResolutions() { return {}; }
    virtual Resolution GetCurrentResolution() { return Resolution{GetWidth(), GetHeight(), 0}; }
    virtual bool GetShowCursor() { return true; }
    virtual void SetShowCursor(bool show) { (void)show; }
    virtual bool GetLockCursor() { return false; }
    virtual void SetLockCursor(bool lock) { (void)lock; }
    virtual bool ReservedTrue8() { return true; }
    virtual void ReservedNoop9(int value) { (void)value; }
    // -1 never sleep, 15 the system's setting.
    virtual int GetSleepTimeout() { return -1; }
    virtual void SetSleepTimeout(int timeout) { (void)timeout; }
    virtual bool ReservedTrue12() { return true; }
    virtual void ReservedNoop13(int value) { (void)value; }
    virtual bool GetCursorInsideWindow() { return m_CursorInsideWindow; }
    // Stores the flag and re-applies the cursor visibility.
    virtual void SetCursorInsideWindow(bool inside);
    virtual int GetWidth() { return m_Width; }
    virtual int GetHeight() { return m_Height; }
    virtual int GetRequestedWidth() { return m_RequestedWidth; }
    virtual int GetRequestedHeight() { return m_RequestedHeight; }
    virtual float GetDPI() { return 0.0f; }
    virtual bool IsFullScreen() { return m_FullScreen; }
    virtual int GetScreenOrientation() { return m_ScreenOrientation; }
    virtual void SetScreenOrientation(int orientation) { m_ScreenOrientation = orientation; }
    virtual void SetSize(int width, int height);

    // Requests applied by the next Update (-1 leaves a value unrequested).
    void QueueResolutionChange(int width, int height, bool fullScreen, int refreshRate);
    void QueueFullScreenChange(bool fullScreen) { m_RequestedFullScreenChange = fullScreen ? 1 : 0; }
    void QueueCursorLock(bool lock) { m_RequestedCursorLock = lock ? 1 : 0; }
    int GetRequestedFullScreenChange() const { return m_RequestedFullScreenChange; }
    int GetRequestedCursorLock() const { return m_RequestedCursorLock; }

    // False also turns the cursor lock off (the application paused or lost focus).
    void PermitCursorLock(bool allow);
    bool IsCursorLockPermitted() const { return m_AllowCursorLock; }
    void SetAutorotationAllowed(int orientationBit, bool allowed);
    int GetAutorotationAllowed() const { return m_AutoRotationAllowed; }
    bool HaveOrientationSettingsChanged() const { return m_OrientationSettingsChanged; }
    void ClearOrientationSettingsChanged() { m_OrientationSettingsChanged = false; }
    int GetRequestedOrientation() const { return m_RequestedOrientation; }
    void SetRequestedOrientation(int orientation) { m_RequestedOrientation = orientation; }

protected:
    int32_t m_RequestedWidth;
    int32_t m_RequestedHeight;
    int32_t m_RequestedFullScreenChange;
    int32_t m_RequestedRefreshRate;
    int32_t m_RequestedCursorLock;
    bool m_RequestedFullScreen;
    bool m_OrientationSettingsChanged;
    bool m_AllowCursorLock;
    bool m_CursorInsideWindow;
    bool m_FullScreen;
    int32_t m_Width;
    int32_t m_Height;
    int32_t m_AutoRotationAllowed;
    int32_t m_ScreenOrientation;
    int32_t m_RequestedOrientation;
};

// The one screen manager; null before CreateScreenManager and after DestroyScreenManager.
ScreenManager& GetScreenManager();
ScreenManager* ScreenManagerPointer();
// Engine start: the base manager, sized to the installed device's surface (its viewport at start).
void CreateScreenManager();
// Installs the platform's manager instead (owned); null destroys the current one.
void SetScreenManager(ScreenManager* manager);
void DestroyScreenManager();
