/*
 * Maps between interface orientations, allowed bits and interface mask bits, and drives rotation
 * of the view. RunOrientationStep looks at the screen manager's request and at a pending
 * orientation, and ApplyOrientation carries out the change by telling the screen manager, calling
 * the rotate callback and recording the result in m_Current. That member is what the other methods
 * compare with to avoid repeating a rotation. The free functions at the end forward to the global
 * screen manager.
 */
#include "Classes/Shell/ViewOrientation.h"

#include <utility>

#include "Runtime/GfxDevice/ScreenManager.h"

namespace
{
bool IsFixedOrientation(int orientation) { return orientation >= kPortrait && orientation <= kLandscapeRight; }
}

int EngineOrientationFromInterface(int interfaceOrientation)
{
    return IsFixedOrientation(interfaceOrientation) ? interfaceOrientation : kPortrait;
}

// The two bit layouts differ by one place: orientation 3 is allowed bit 4 but interface mask bit
// 8. The range check also keeps the shift count from going negative.
int OrientationAllowedBit(int orientation) { return IsFixedOrientation(orientation) ? 1 << (orientation - 1) : 0; }
int InterfaceOrientationMaskBit(int orientation) { return IsFixedOrientation(orientation) ? 1 << orientation : 0; }

int SupportedInterfaceOrientations(int requested, int allowedMask)
{
    // A request that is neither autorotation nor a fixed orientation falls back to portrait.
    if (requested != kAutoRotation)
        return IsFixedOrientation(requested) ? InterfaceOrientationMaskBit(requested) : InterfaceOrientationMaskBit(kPortrait);
    // Translates allowed bits into mask bits: an allowed mask of 5 (orientations 1 and 3) gives 2
    // | 8 = 10, and 0 gives 0.
    int mask = 0;
    for (int orientation = kPortrait; orientation <= kLandscapeRight; ++orientation)
    {
        if ((allowedMask & OrientationAllowedBit(orientation)) != 0)
            mask |= InterfaceOrientationMaskBit(orientation);
    }
    return mask;
}

bool ShouldAutorotate(int requested) { return requested == kAutoRotation; }

bool ShouldAutorotateToInterfaceOrientation(int requested, int allowedMask, int interfaceOrientation)
{
    // An orientation that is not fixed has allowed bit 0, so it is refused whatever the mask.
    if (requested == kAutoRotation)
        return (allowedMask & OrientationAllowedBit(interfaceOrientation)) != 0;
    return interfaceOrientation == requested;
}

void RotatedViewSize(int naturalWidth, int naturalHeight, int orientation, int& width, int& height)
{
    // A 320x480 view becomes 480x320 in either landscape orientation and keeps its size otherwise.
    bool quarterTurn = orientation == kLandscapeLeft || orientation == kLandscapeRight;
    width = quarterTurn ? naturalHeight : naturalWidth;
    height = quarterTurn ? naturalWidth : naturalHeight;
}

ViewOrientation::ViewOrientation(ScreenManager& screen, RotateView rotateView)
    : m_Screen(screen), m_RotateView(std::move(rotateView)), m_Current(kOrientationUnknown), m_Pending(0), m_Device(0),
      m_RotationAttempts(0)
{
}

void ViewOrientation::ApplyOrientation(int orientation)
{
    m_Screen.SetScreenOrientation(orientation);
    // The callback may be empty; the orientation is then still passed to the screen and recorded.
    if (m_RotateView)
        m_RotateView(orientation);
    m_Current = orientation;
}

void ViewOrientation::TakeOrientationFromController(int interfaceOrientation)
{
    int orientation = EngineOrientationFromInterface(interfaceOrientation);
    if (orientation == m_Current)
        return;
    m_Current = orientation;
    m_Screen.SetScreenOrientation(orientation);
    // Portrait ends at the screen manager; the other orientations also reach the rotate callback.
    if (orientation != kPortrait)
        ApplyOrientation(orientation);
}

void ViewOrientation::AttemptRotationToDeviceOrientation()
{
    ++m_RotationAttempts;
    int requested = m_Screen.GetRequestedOrientation();
    // The device's orientation has to be a fixed one, differ from the current one and be permitted
    // by the request and the allowed mask.
    if (IsFixedOrientation(m_Device) && m_Device != m_Current &&
        ShouldAutorotateToInterfaceOrientation(requested, m_Screen.GetAutorotationAllowed(), m_Device))
        ApplyOrientation(m_Device);
}

void ViewOrientation::RunOrientationStep()
{
    int requested = m_Screen.GetRequestedOrientation();
    if (requested == kAutoRotation)
    {
        if (m_Screen.HaveOrientationSettingsChanged())
            AttemptRotationToDeviceOrientation();
        // The flag is cleared only under autorotation, so this step leaves a change made during a
        // fixed request standing.
        m_Screen.ClearOrientationSettingsChanged();
    }
    // A pending orientation takes precedence and uses up the step; a differing fixed request waits
    // for the next one. It is cleared even when it equals the current orientation.
    if (m_Pending != 0)
    {
        if (m_Pending != m_Current)
            ApplyOrientation(m_Pending);
        m_Pending = 0;
        return;
    }
    if (requested != kAutoRotation && requested != m_Current)
        ApplyOrientation(requested);
}

// Takes a bit as made by OrientationAllowedBit, not an orientation number.
bool IsOrientationAllowed(int orientationBit) { return (GetScreenManager().GetAutorotationAllowed() & orientationBit) != 0; }
void SetScreenOrientation(int orientation) { GetScreenManager().SetScreenOrientation(orientation); }
int GetRequestedOrientation() { return GetScreenManager().GetRequestedOrientation(); }
float GetScreenDPI() { return GetScreenManager().GetDPI(); }
