// The replay file of timed touches and text: parsed, then every event pushed through SDL's queue
// and drained again.
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "Classes/Input/ReplayFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    ReplayFile replay;
    if (!replay.Parse(std::string(reinterpret_cast<const char*>(bytes), size), "fuzz"))
        return 0;
    for (int frame = 0; !replay.IsFinished() && frame < 64; ++frame)
        replay.PushEventsOfFrame(frame);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    return 0;
}
