/*
 * Builds zeroed SDL events and fills in the fields that a touch, text or key event needs. Input is
 * checked apart from the building: FitsTextEvent must have accepted a text before MakeTextEvent
 * copies it, and KeyNamed returns SDLK_UNKNOWN for a name it can't map, such as a capital letter.
 */
#include "Classes/Input/SyntheticInputEvents.h"

#include <cstring>

namespace
{
SDL_Event EmptyEvent(Uint32 type)
{
    SDL_Event event;
    // Clears the whole union, so fields not set later read as zero instead of leftover stack data.
    // A key event needs this: ApplyKeyEvent changes the key state only when the repeat count is 0.
    std::memset(&event, 0, sizeof(event));
    event.type = type;
    return event;
}
} // namespace

SDL_Event MakeFingerEvent(Uint32 type, SDL_FingerID finger, float x, float y)
{
    SDL_Event event = EmptyEvent(type);
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.pressure = 1;
    return event;
}

bool FitsTextEvent(const std::string& text)
{
    // Strictly less leaves one byte for the terminating zero that MakeTextEvent copies along; the
    // size counts bytes, not characters.
    return !text.empty() && text.size() < sizeof(SDL_TextInputEvent::text);
}

SDL_Event MakeTextEvent(const std::string& text)
{
    SDL_Event event = EmptyEvent(SDL_TEXTINPUT);
    std::memcpy(event.text.text, text.c_str(), text.size() + 1);
    return event;
}

SDL_Keycode KeyNamed(const std::string& name)
{
    static const struct
    {
        const char* name;
        SDL_Keycode key;
    } kNamedKeys[] = {
        { "return", SDLK_RETURN }, { "escape", SDLK_ESCAPE }, { "backspace", SDLK_BACKSPACE }, { "tab", SDLK_TAB },
        { "space", SDLK_SPACE },   { "up", SDLK_UP },         { "down", SDLK_DOWN },           { "left", SDLK_LEFT },
        { "right", SDLK_RIGHT },
    };
    for (const auto& named : kNamedKeys)
        if (name == named.name)
            return named.key;
    // Letters and digits are their own characters in SDL's key codes.
    if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9')))
        return static_cast<SDL_Keycode>(name[0]);
    return SDLK_UNKNOWN;
}

SDL_Event MakeKeyEvent(SDL_Keycode key, Uint32 type)
{
    SDL_Event event = EmptyEvent(type);
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    return event;
}
