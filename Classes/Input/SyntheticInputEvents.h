#pragma once
// SDL events made by the shell itself rather than by a device: a replay's and a test driver's
// fingers, text and keys, pushed onto SDL's queue so they reach the input as a person's would.

#include <string>

#include <SDL2/SDL.h>

// A finger event (SDL_FINGERDOWN, SDL_FINGERMOTION or SDL_FINGERUP) at x, y from 0 to 1 across the
// view, origin top left.
SDL_Event MakeFingerEvent(Uint32 type, SDL_FingerID finger, float x, float y);
// Text input; the text has 1 to 31 bytes (the caller checks with FitsTextEvent).
SDL_Event MakeTextEvent(const std::string& text);
bool FitsTextEvent(const std::string& text);
// The key named "return", "escape", "backspace", "tab", "space", "up", "down", "left", "right" or
// a single lower-case letter or digit; 0 (SDLK_UNKNOWN) for any other name.
SDL_Keycode KeyNamed(const std::string& name);
// The key going down (SDL_KEYDOWN) or up (SDL_KEYUP).
SDL_Event MakeKeyEvent(SDL_Keycode key, Uint32 type);
