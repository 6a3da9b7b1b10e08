#pragma once
// The desktop keyboard for the scripts: SDL's keys turned into the engine's key codes, so that a
// held key reads as held (Input's key tests) as a device's button would.

#include <SDL2/SDL.h>

// The engine's key code of an SDL key; 0 for a key the engine has no code for.
int EngineKeyCode(SDL_Keycode key);

// A key press or release (SDL_KEYDOWN, SDL_KEYUP) into the input manager's key state; false for
// any other event and for keys without a code. A repeat of a held key changes nothing.
bool ApplyKeyEvent(const SDL_Event& event);
