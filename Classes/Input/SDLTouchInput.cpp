/*
 * HandleEvent turns an SDL event into an identity, a phase and a point, Take decides whether it
 * goes on now or next frame, and Feed updates the list of fingers that are down and calls
 * ProcessTouchEvents. BeginFrame sends the held events through Take again, so it must run before
 * the frame's new events, or a newer event could overtake a held one of the same finger.
 */
#include "Classes/Input/SDLTouchInput.h"

#include <algorithm>

#include "Classes/Input/TouchInput.h"
#include "Runtime/Input/SDLLibrary.h"

namespace
{
// The mouse's finger; SDL finger ids are offset past it so that finger 0 is a touch of its own.
constexpr uintptr_t kMouseFinger = 1;

// Finger 0 becomes 2 and finger 1 becomes 3, clear of the mouse's 1.
uintptr_t FingerIdentity(SDL_FingerID id)
{
    return static_cast<uintptr_t>(id) + 2;
}
} // namespace

void SDLTouchInput::DisableEventSynthesis()
{
    const SDLLibrary* sdl = GetSDLLibrary();
    if (sdl == nullptr)
        return;
    sdl->SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    sdl->SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

bool SDLTouchInput::HandleEvent(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Mouse events that SDL makes out of touches carry SDL_TOUCH_MOUSEID; they are skipped
        // because the finger event reports the same press.
        if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID)
            return false;
        Take({kMouseFinger, event.type == SDL_MOUSEBUTTONDOWN ? kTouchBegan : kTouchEnded,
              Vector2f(static_cast<float>(event.button.x), static_cast<float>(event.button.y)), event.button.clicks, event.button.timestamp});
        return true;
    case SDL_MOUSEMOTION:
        if ((event.motion.state & SDL_BUTTON_LMASK) == 0 || event.motion.which == SDL_TOUCH_MOUSEID)
            return false;
        Take({kMouseFinger, kTouchMoved, Vector2f(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)), 1,
              event.motion.timestamp});
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
    {
        int phase = event.type == SDL_FINGERDOWN ? kTouchBegan : event.type == SDL_FINGERUP ? kTouchEnded : kTouchMoved;
        // SDL gives finger positions as fractions: in a view of 800 by 600, (0.5, 0.25) becomes
        // (400, 150). Mouse positions are used as they come.
        Take({FingerIdentity(event.tfinger.fingerId), phase, FingerLocation(event.tfinger.x, event.tfinger.y), 1, event.tfinger.timestamp});
        return true;
    }
    default:
        return false;
    }
}

void SDLTouchInput::BeginFrame()
{
    m_DownThisFrame.clear();
    std::vector<HeldEvent> held;
    // Take may push onto m_Held during the loop, so the old list is moved out first. Down, up,
    // down and move in one frame come out as the down, then up and down in the next frame, then
    // the move in the one after.
    held.swap(m_Held);
    for (const HeldEvent& event : held)
        Take(event);
}

void SDLTouchInput::Take(const HeldEvent& event)
{
    bool downThisFrame = std::find(m_DownThisFrame.begin(), m_DownThisFrame.end(), event.identity) != m_DownThisFrame.end();
    if (downThisFrame)
    {
        m_Held.push_back(event);
        return;
    }
    if (event.phase == kTouchBegan)
        m_DownThisFrame.push_back(event.identity);
    Feed(event.identity, event.phase, event.location, event.tapCount, event.timestampMs);
}

void SDLTouchInput::Feed(uintptr_t identity, int phase, const Vector2f& location, int tapCount, uint32_t timestampMs)
{
    auto found = std::find_if(m_Down.begin(), m_Down.end(), [identity](const Finger& finger) { return finger.identity == identity; });
    if (phase != kTouchBegan && found == m_Down.end())
        return; // a release or move of a finger that never went down here
    PlatformTouch touch;
    touch.identity = identity;
    touch.phase = phase;
    touch.location = location;
    // Read before the stored location is updated or erased below. A finger that is new has no
    // earlier point and reports its own.
    touch.previousLocation = found != m_Down.end() ? found->location : location;
    touch.tapCount = std::max(1, tapCount);
    touch.timestamp = timestampMs / 1000.0;
    // A second down of a finger already listed only updates its location, so no identity is listed
    // twice.
    if (phase == kTouchBegan && found == m_Down.end())
        m_Down.push_back(Finger{identity, location});
    else if (phase == kTouchEnded)
        m_Down.erase(found);
    else
        found->location = location;
    std::vector<uintptr_t> all;
    for (const Finger& finger : m_Down)
        all.push_back(finger.identity);
    if (phase == kTouchEnded)
        all.push_back(identity); // the ending touch is still part of its own event
    ProcessTouchEvents({touch}, all, m_ViewSize);
}
