/*
 * Holds display requests until Update applies them, and owns the one global manager. Update takes
 * the resolution first, then full-screen, then the cursor lock, and clears each request after its
 * call whatever the result. The base SetResolution changes nothing and returns false, so a real
 * change needs an override. The global pointer is written only by SetScreenManager, which deletes
 * the manager it replaces.
 */
#include "Runtime/GfxDevice/ScreenManager.h"

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Misc/SubsystemHooks.h"

namespace
{
ScreenManager* gScreenManager = nullptr;
}

ScreenManager::ScreenManager()
    : m_RequestedWidth(-1), m_RequestedHeight(-1), m_RequestedFullScreenChange(-1), m_RequestedRefreshRate(-1),
      m_RequestedCursorLock(-1), m_RequestedFullScreen(false), m_OrientationSettingsChanged(false), m_AllowCursorLock(true),
      m_CursorInsideWindow(false), m_FullScreen(false), m_Width(0), m_Height(0), m_AutoRotationAllowed(0),
      m_ScreenOrientation(kPortrait), m_RequestedOrientation(kOrientationUnknown)
{
}

ScreenManager::~ScreenManager() = default;

void ScreenManager::Update()
{
    if (m_RequestedWidth != -1 && m_RequestedHeight != -1)
    {
        SetResolution(m_RequestedWidth, m_RequestedHeight, m_RequestedFullScreen, m_RequestedRefreshRate);
        m_RequestedWidth = m_RequestedHeight = -1;
    }
    if (m_RequestedFullScreenChange != -1)
    {
        bool fullScreen = m_RequestedFullScreenChange != 0;
        // Compared after the resolution request has run, so if that already switched the mode, no
        // second SetResolution follows.
        if (fullScreen != IsFullScreen())
            SetResolution(GetWidth(), GetHeight(), fullScreen, 0);
        m_RequestedFullScreenChange = -1;
    }
    if (m_RequestedCursorLock != -1)
    {
        // Permission is read now, not when the request was queued. A lock asked for while
        // forbidden becomes an unlock and is not kept for later.
        SetLockCursor(m_RequestedCursorLock != 0 && m_AllowCursorLock);
        m_RequestedCursorLock = -1;
    }
}

bool ScreenManager::SetResolution(int width, int height, bool fullScreen, int refreshRate)
{
    (void)width, (void)height, (void)fullScreen, (void)refreshRate;
    return false;
}

void ScreenManager::SetCursorInsideWindow(bool inside)
{
    m_CursorInsideWindow = inside;
    SetShowCursor(GetShowCursor());
}

void ScreenManager::SetSize(int width, int height)
{
    m_Width = width;
    m_Height = height;
    GetSubsystemHooks().ScreenSizeChanged(width, height);
}

void ScreenManager::QueueResolutionChange(int width, int height, bool fullScreen, int refreshRate)
{
    m_RequestedWidth = width;
    m_RequestedHeight = height;
    m_RequestedFullScreen = fullScreen;
    m_RequestedRefreshRate = refreshRate;
}

void ScreenManager::PermitCursorLock(bool allow)
{
    m_AllowCursorLock = allow;
    // Permitting again does not bring back an earlier lock; it has to be queued anew.
    if (!allow)
        SetLockCursor(false);
}

void ScreenManager::SetAutorotationAllowed(int orientationBit, bool allowed)
{
    // Raised even when the mask stays the same. Example: allowing 1 and 8 gives 9, then forbidding
    // 1 leaves 8.
    m_OrientationSettingsChanged = true;
    if (allowed)
        m_AutoRotationAllowed |= orientationBit;
    else
        m_AutoRotationAllowed &= ~orientationBit;
}

ScreenManager& GetScreenManager() { return *gScreenManager; }
ScreenManager* ScreenManagerPointer() { return gScreenManager; }

void CreateScreenManager()
{
    ScreenManager* manager = new ScreenManager();
    if (HasCurrentGfxDevice())
    {
        int viewport[4] = {};
        CurrentGfxDevice().ReadViewport(viewport);
        // The size hook fires before the manager is installed, so during it ScreenManagerPointer
        // still gives the previous manager, or null.
        manager->SetSize(viewport[2], viewport[3]);
    }
    SetScreenManager(manager);
}

void SetScreenManager(ScreenManager* manager)
{
    // Without this test, reinstalling the current manager would delete it and keep a dangling
    // pointer.
    if (manager == gScreenManager)
        return;
    delete gScreenManager;
    gScreenManager = manager;
}

void DestroyScreenManager()
{
    SetScreenManager(nullptr);
}
