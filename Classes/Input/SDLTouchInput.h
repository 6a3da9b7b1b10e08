#pragma once
// SDL's mouse and finger events as touches: the left mouse button is one finger, each SDL finger
// another, by its id. SDL's own touch-to-mouse and mouse-to-touch synthesis is turned off, so one
// press never arrives twice.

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
    // True when the event was a touch event and was fed to the touch slots.
    bool HandleEvent(const SDL_Event& event);

private:
    struct Finger
    {
        uintptr_t identity;
        Vector2f location;
    };

    void Feed(uintptr_t identity, int phase, const Vector2f& location, int tapCount, uint32_t timestampMs);
    Vector2f FingerLocation(float x, float y) const { return Vector2f(x * m_ViewSize.x, y * m_ViewSize.y); }

    Vector2f m_ViewSize = Vector2f(1, 1);
    std::vector<Finger> m_Down;
};
