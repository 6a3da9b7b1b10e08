// The copy buffer: its own text without SDL video, the desktop clipboard (SDL's, here on the dummy
// video driver) while SDL video is up.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>

#include "Runtime/Input/CopyBuffer.h"

TEST(CopyBuffer, IsItsOwnTextWithoutVideoAndTheClipboardWithIt)
{
    ASSERT_EQ(0u, SDL_WasInit(SDL_INIT_VIDEO));
    SetCopyBuffer("kept \xC3\xA9");
    EXPECT_EQ("kept \xC3\xA9", GetCopyBuffer());

    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
    SDL_SetClipboardText("from the desktop");
    EXPECT_EQ("from the desktop", GetCopyBuffer());
    SetCopyBuffer("copied in a field");
    char* clipboard = SDL_GetClipboardText();
    EXPECT_STREQ("copied in a field", clipboard);
    SDL_free(clipboard);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    unsetenv("SDL_VIDEODRIVER");
}
