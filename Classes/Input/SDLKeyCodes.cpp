#include "Classes/Input/SDLKeyCodes.h"

#include "Runtime/Input/InputManager.h"

namespace
{
// Keys whose engine code follows the SDL key by a fixed offset within a run.
struct KeyRun
{
    SDL_Keycode first, last;
    int code;
};

const KeyRun kKeyRuns[] = {
    { SDLK_KP_1, SDLK_KP_9, 257 },
    { SDLK_KP_0, SDLK_KP_0, 256 },
    { SDLK_KP_PERIOD, SDLK_KP_PERIOD, 266 },
    { SDLK_KP_DIVIDE, SDLK_KP_DIVIDE, 267 },
    { SDLK_KP_MULTIPLY, SDLK_KP_MULTIPLY, 268 },
    { SDLK_KP_MINUS, SDLK_KP_MINUS, 269 },
    { SDLK_KP_PLUS, SDLK_KP_PLUS, 270 },
    { SDLK_KP_ENTER, SDLK_KP_ENTER, 271 },
    { SDLK_KP_EQUALS, SDLK_KP_EQUALS, 272 },
    { SDLK_UP, SDLK_UP, 273 },
    { SDLK_DOWN, SDLK_DOWN, 274 },
    { SDLK_RIGHT, SDLK_RIGHT, 275 },
    { SDLK_LEFT, SDLK_LEFT, 276 },
    { SDLK_INSERT, SDLK_INSERT, 277 },
    { SDLK_HOME, SDLK_HOME, 278 },
    { SDLK_END, SDLK_END, 279 },
    { SDLK_PAGEUP, SDLK_PAGEUP, 280 },
    { SDLK_PAGEDOWN, SDLK_PAGEDOWN, 281 },
    { SDLK_F1, SDLK_F12, 282 },
    { SDLK_F13, SDLK_F15, 294 },
    { SDLK_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR, 300 },
    { SDLK_CAPSLOCK, SDLK_CAPSLOCK, 301 },
    { SDLK_SCROLLLOCK, SDLK_SCROLLLOCK, 302 },
    { SDLK_RSHIFT, SDLK_RSHIFT, 303 },
    { SDLK_LSHIFT, SDLK_LSHIFT, 304 },
    { SDLK_RCTRL, SDLK_RCTRL, 305 },
    { SDLK_LCTRL, SDLK_LCTRL, 306 },
    { SDLK_RALT, SDLK_RALT, 307 },
    { SDLK_LALT, SDLK_LALT, 308 },
};
} // namespace

int EngineKeyCode(SDL_Keycode key)
{
    // The keys of characters (and backspace, tab, return, escape, delete) are their ASCII codes in
    // both tables; SDL names letters in lower case, as the engine does.
    if (key >= SDLK_BACKSPACE && key <= SDLK_DELETE)
        return static_cast<int>(key);
    for (const KeyRun& run : kKeyRuns)
        if (key >= run.first && key <= run.last)
            return run.code + static_cast<int>(key - run.first);
    return 0;
}

bool ApplyKeyEvent(const SDL_Event& event)
{
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP)
        return false;
    int code = EngineKeyCode(event.key.keysym.sym);
    InputManager* input = InputManagerInstance();
    if (code == 0 || input == nullptr)
        return false;
    if (event.key.repeat == 0)
        input->SetKeyState(code, event.type == SDL_KEYDOWN);
    return true;
}
