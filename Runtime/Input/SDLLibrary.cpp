/*
 * Opens SDL2 at run time and hands out a table of its functions, but only once each of them has
 * been resolved. The getters build on one another: one loads the library, one merely notices that
 * it is loaded, and one also asks whether video is running.
 */
#include "Runtime/Input/SDLLibrary.h"

#include <string>

#include "Runtime/Utilities/DynamicLibrary.h"
#include "Runtime/Utilities/Log.h"

namespace
{
const char kLibraryName[] = "libSDL2-2.0.so.0";

const SDLLibrary* OpenSDLLibrary()
{
    // The library object is static like the table, because the function pointers are usable only
    // while the library stays open.
    static DynamicLibrary library;
    std::string error;
    if (!library.Open(kLibraryName, error))
    {
        LogErrorString(std::string("The window system library ") + kLibraryName + " could not be opened: " + error);
        return nullptr;
    }
    static SDLLibrary sdl;
#define TARNU_SDL_RESOLVE(name) library.Resolve("SDL_" #name, sdl.name);
    TARNU_SDL_FUNCTIONS(TARNU_SDL_RESOLVE)
#undef TARNU_SDL_RESOLVE
    if (!library.MissingFunction().empty())
    {
        LogErrorString(std::string("The window system library ") + kLibraryName + " lacks " + library.MissingFunction());
        return nullptr;
    }
    return &sdl;
}
}

const SDLLibrary* GetSDLLibrary()
{
    // The outcome of the first attempt is kept, so after a failure later calls return null without
    // trying again.
    static const SDLLibrary* sdl = OpenSDLLibrary();
    return sdl;
}

const SDLLibrary* GetLoadedSDLLibrary()
{
    // Once loaded it stays: only the answer "not yet" is asked again.
    static const SDLLibrary* loaded = nullptr;
    if (loaded == nullptr && DynamicLibrary::IsLoaded(kLibraryName))
        loaded = GetSDLLibrary();
    return loaded;
}

const SDLLibrary* GetSDLLibraryWithVideo()
{
    const SDLLibrary* sdl = GetLoadedSDLLibrary();
    return sdl != nullptr && sdl->WasInit(SDL_INIT_VIDEO) != 0 ? sdl : nullptr;
}
