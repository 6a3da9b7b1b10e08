#pragma once
// SDL's mouse and finger events as touches: the left mouse button is one finger, each SDL finger
// another, by its id. SDL's own touch-to-mouse and mouse-to-touch synthesis is turned off, so one
// press never arrives twice. A finger's down is the only event of that finger in its frame: what
// follows it before the next frame (a quick hand's first move, or its lift) waits for that frame, so
// that the frame of the down shows the touch where it went down (a mouse sends many moves a frame,
// and a touch's later moves in its first frame would otherwise carry the press away from the point
// pressed).

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "Runtime/Math/Vector2.h"

class SDLTouchInput
{
public:
    // Turns SDL's synthesis off; call before SDL's video subsystem starts.
    static void DisableEventSynthesis();

    // The view's size in points (the window size, or the offscreen surface's).
    void SetViewSize(const Vector2f& size) { m_ViewSize = size; }
    // Starts a frame's events: feeds the events held back from the previous frame. Call once a
    // frame, before that frame's events.
    void BeginFrame();
    // True when the event was a touch event (fed to the touch slots, or held for the next frame).
    bool HandleEvent(const SDL_Event& event);

private:
    struct Finger
    {
        uintptr_t identity;
        Vector2f location;
    };

    struct HeldEvent
    {
        uintptr_t identity;
        int phase;
        Vector2f location;
        int tapCount;
        uint32_t timestampMs;
    };

    // Feeds the event now, or holds it for the next frame when its finger went down in this one.
    void Take(const HeldEvent& event);
    void Feed(uintptr_t identity, int phase, const Vector2f& location, int tapCount, uint32_t timestampMs);
    Vector2f FingerLocation(float x, float y) const { return Vector2f(x * m_ViewSize.x, y * m_ViewSize.y); }

    Vector2f m_ViewSize = Vector2f(1, 1);
    std::vector<Finger> m_Down;
    std::vector<uintptr_t> m_DownThisFrame;
    std::vector<HeldEvent> m_Held;
};
