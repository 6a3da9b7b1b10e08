#pragma once
// The window system's library (SDL2), opened when a window, its events or its keyboard are first
// wanted instead of linked: a batch run never loads it, nor the X11, Wayland and sound libraries
// it brings in, whose symbol binding cost the process's start more than its own.

#include <SDL2/SDL.h>

#define TARNU_SDL_FUNCTIONS(X)                                                                             \
    X(InitSubSystem) X(QuitSubSystem) X(WasInit) X(GetError) X(SetHint) X(PollEvent) X(PushEvent)          \
    X(GetClipboardText) X(SetClipboardText) X(free) X(StartTextInput) X(StopTextInput) X(CreateWindow)     \
    X(DestroyWindow) X(GetDisplayBounds) X(GetDisplayDPI) X(GetWindowDisplayIndex) X(SetWindowSize)        \
    X(GL_SetAttribute) X(GL_CreateContext) X(GL_DeleteContext) X(GL_MakeCurrent) X(GL_GetCurrentContext) \
    X(GL_GetDrawableSize) X(GL_SwapWindow)

// SDL's functions used here, each under its name without the "SDL_" prefix.
struct SDLLibrary
{
#define TARNU_SDL_MEMBER(name) decltype(&SDL_##name) name;
    TARNU_SDL_FUNCTIONS(TARNU_SDL_MEMBER)
#undef TARNU_SDL_MEMBER
};

// Opens the library on the first call; null, with the reason logged once, when it cannot be opened
// or lacks one of the functions.
const SDLLibrary* GetSDLLibrary();
// The library when the process has it already, else null without loading it: for the questions an
// unloaded SDL answers with "nothing is up" (is video running, are there events).
const SDLLibrary* GetLoadedSDLLibrary();
// The library while its video runs (a window's clipboard and text input), else null.
const SDLLibrary* GetSDLLibraryWithVideo();
