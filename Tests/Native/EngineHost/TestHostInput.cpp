// Input injection for managed tests, through the same paths the platform shell feeds: touches as
// platform touch events into the touch slots, keys, mouse buttons and the pointer into the input
// manager, joystick axes and typed text. Inject between frames, then close the touch frame and
// run the frame, as the player does.
#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "Classes/Input/TouchInput.h"
#include "Classes/Platform/SystemInfo.h"
#include "Runtime/GfxDevice/ScreenManager.h"
#include "Runtime/Input/InputManager.h"

namespace
{
// The fingers down and where each was last reported, in view points (origin top left).
std::map<int, Vector2f> gFingers;

Vector2f ViewSize()
{
    ScreenManager* screen = ScreenManagerPointer();
    if (screen == nullptr || screen->GetWidth() <= 0 || screen->GetHeight() <= 0)
        return Vector2f(1.0f, 1.0f);
    return Vector2f(static_cast<float>(screen->GetWidth()), static_cast<float>(screen->GetHeight()));
}

// Finger identities are never 0 for the touch slots.
uintptr_t Identity(int finger)
{
    return static_cast<uintptr_t>(finger) + 1;
}
} // namespace

// One touch event at a screen point in pixels (origin bottom left); phase as the touch phases.
extern "C" __attribute__((visibility("default"))) void TarnuTestHost_Touch(int finger, int phase, float x, float y)
{
    Vector2f view = ViewSize();
    Vector2f location(x, view.y - y);
    auto known = gFingers.find(finger);
    Vector2f previous = phase != kTouchBegan && known != gFingers.end() ? known->second : location;
    if (phase == kTouchEnded || phase == kTouchCanceled)
        gFingers.erase(finger);
    else
        gFingers[finger] = location;

    PlatformTouch touch{Identity(finger), phase, location, previous, 1, 0.0};
    std::vector<uintptr_t> down;
    for (const auto& entry : gFingers)
        down.push_back(Identity(entry.first));
    ProcessTouchEvents({touch}, down, view);
}

// The touches injected since the last frame become the touches of the next one.
extern "C" __attribute__((visibility("default"))) void TarnuTestHost_CloseTouchFrame()
{
    UpdateTouchesEndOfFrame();
}

// A key or mouse button (the key codes of the engine) going down or up.
extern "C" __attribute__((visibility("default"))) void TarnuTestHost_SetKey(int keyCode, int pressed)
{
    if (InputManager* input = InputManagerInstance())
        input->SetKeyState(keyCode, pressed != 0);
}

extern "C" __attribute__((visibility("default"))) void TarnuTestHost_SetMousePosition(float x, float y)
{
    if (InputManager* input = InputManagerInstance())
        input->SetMousePosition(Vector2f(x, y));
}

// An axis of the first joystick (index as the input settings count them).
extern "C" __attribute__((visibility("default"))) void TarnuTestHost_SetJoystickAxis(int axis, float value)
{
    if (InputManager* input = InputManagerInstance())
        input->SetJoystickPosition(1, axis, value);
}

// Characters typed before the next frame.
extern "C" __attribute__((visibility("default"))) void TarnuTestHost_TypeText(const char* text)
{
    if (InputManager* input = InputManagerInstance())
        input->GetInputString() += text != nullptr ? text : "";
}

// The platform code scripts read as Application.platform, so that a test runs another platform's
// input path; the tests set it back to 8 when they are done.
extern "C" __attribute__((visibility("default"))) void TarnuTestHost_SetPlatform(int code)
{
    SetReportedPlatform(code);
}
