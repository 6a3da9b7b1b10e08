#pragma once
// The shell's orientation state kept in step with the engine's: the current and the pending
// orientation, the autorotation answers, applying an orientation (the screen manager is told and
// the main view turned, a quarter turn being a width/height swap) and the per-frame step.
// Orientation numbers: 0 unknown, 1 portrait, 2 upside down, 3 landscape left, 4 landscape
// right, 5 auto-rotation (a request only). Main thread only. There are no view controllers
// (UIViewController, TarnuViewController, TarnuVideoViewController) and no gesture recognizers
// (UIPinchGestureRecognizer): their selectors shouldAutorotate, supportedInterfaceOrientations and
// attemptRotationToDeviceOrientation are the functions below, and the keyboard has no views to
// hide around a turn (StartReorientation, FinishReorientation).

#include <functional>

class ScreenManager;

// Interface orientations 1 to 4 are the engine's numbers; anything else is portrait.
int EngineOrientationFromInterface(int interfaceOrientation);
// The allowed bit of a fixed orientation (1, 2, 4, 8) and its interface mask bit (2, 4, 8, 16).
int OrientationAllowedBit(int orientation);
int InterfaceOrientationMaskBit(int orientation);

// The autorotation answers for a requested orientation and the screen manager's allowed mask.
// Auto-rotation: the allowed orientations; a fixed request: that orientation only (mask bit 2
// for a request outside 1 to 4) and no autorotation.
int SupportedInterfaceOrientations(int requested, int allowedMask);
bool ShouldAutorotate(int requested);
bool ShouldAutorotateToInterfaceOrientation(int requested, int allowedMask, int interfaceOrientation);

// The main view's size turned to an orientation: width and height exchanged for 3 and 4.
void RotatedViewSize(int naturalWidth, int naturalHeight, int orientation, int& width, int& height);

class ViewOrientation
{
public:
    // Turns the main view (the window layer resizes its surface); may be empty.
    typedef std::function<void(int orientation)> RotateView;

    ViewOrientation(ScreenManager& screen, RotateView rotateView);

    int GetCurrentOrientation() const { return m_Current; }
    // A pending orientation (0 none), taken by the next frame's step.
    void SetPendingOrientation(int orientation) { m_Pending = orientation; }
    int GetPendingOrientation() const { return m_Pending; }
    // The device's physical orientation (a desktop has no sensor: injected); 0 unknown.
    void SetDeviceOrientation(int orientation) { m_Device = orientation; }

    // Tells the screen manager, turns the main view and makes the orientation current.
    void ApplyOrientation(int orientation);
    // A rotation reported by the window system: current and told to the screen manager; applied
    // unless it is portrait.
    void TakeOrientationFromController(int interfaceOrientation);
    // Rotates to the device orientation when auto-rotation allows it; the count of attempts.
    void AttemptRotationToDeviceOrientation();
    int GetRotationAttempts() const { return m_RotationAttempts; }

    // The frame's orientation step, before the surface test: with auto-rotation and changed
    // settings one rotation attempt (the changed flag is cleared either way); then a pending
    // orientation is applied and cleared; else a fixed request differing from the current one.
    void RunOrientationStep();

private:
    ScreenManager& m_Screen;
    RotateView m_RotateView;
    int m_Current;
    int m_Pending;
    int m_Device;
    int m_RotationAttempts;
};

// Engine hooks over the screen manager.
bool IsOrientationAllowed(int orientationBit);
void SetScreenOrientation(int orientation);
int GetRequestedOrientation();
float GetScreenDPI();
