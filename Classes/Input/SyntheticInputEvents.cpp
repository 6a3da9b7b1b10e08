#include "Classes/Input/SyntheticInputEvents.h"

#include <cstring>

namespace
{
SDL_Event EmptyEvent(Uint32 type)
{
    SDL_Event event;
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
    return name == "return" ? SDLK_RETURN : name == "escape" ? SDLK_ESCAPE : name == "backspace" ? SDLK_BACKSPACE
         : name == "tab" ? SDLK_TAB : SDLK_UNKNOWN;
}

SDL_Event MakeKeyEvent(SDL_Keycode key)
{
    SDL_Event event = EmptyEvent(SDL_KEYDOWN);
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    return event;
}
