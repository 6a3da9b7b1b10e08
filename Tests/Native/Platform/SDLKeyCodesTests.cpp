// The desktop keyboard's keys as the scripts read them: SDL's keys turned into the engine's codes
// and held in the input manager from their press to their release.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "Classes/Input/SDLKeyCodes.h"
#include "Classes/Input/SyntheticInputEvents.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Input/InputManager.h"

namespace
{
TEST(SDLKeyCodes, CharacterKeysArrowsKeypadAndFunctionKeysHaveTheEngineCodes)
{
    struct Case
    {
        SDL_Keycode key;
        int code;
    };
    const Case cases[] = {
        { SDLK_a, 97 },       { SDLK_w, 119 },      { SDLK_j, 106 },     { SDLK_0, 48 },      { SDLK_SPACE, 32 },
        { SDLK_ESCAPE, 27 },  { SDLK_RETURN, 13 },  { SDLK_DELETE, 127 }, { SDLK_UP, 273 },    { SDLK_DOWN, 274 },
        { SDLK_RIGHT, 275 },  { SDLK_LEFT, 276 },   { SDLK_KP_0, 256 },  { SDLK_KP_1, 257 },  { SDLK_KP_9, 265 },
        { SDLK_KP_ENTER, 271 }, { SDLK_F1, 282 },   { SDLK_F12, 293 },   { SDLK_F13, 294 },   { SDLK_F15, 296 },
        { SDLK_LSHIFT, 304 }, { SDLK_RCTRL, 305 },  { SDLK_UNKNOWN, 0 }, { SDLK_MENU, 0 },    { SDLK_F16, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.code, EngineKeyCode(c.key)) << SDL_GetKeyName(c.key);
}

TEST(SDLKeyCodes, AKeyIsHeldFromItsPressToItsReleaseAndARepeatIsNoNewPress)
{
    InputManager input(kMemManager, CreationModeDefault);
    ManagerTable::Instance().Set(ManagerContext_InputManager, &input);
    SDL_Event press = MakeKeyEvent(SDLK_d, SDL_KEYDOWN);
    EXPECT_TRUE(ApplyKeyEvent(press));
    EXPECT_TRUE(input.GetKey(100));
    EXPECT_TRUE(input.GetKeyDown(100));
    input.NextFrame();
    press.key.repeat = 1;
    EXPECT_TRUE(ApplyKeyEvent(press));
    EXPECT_TRUE(input.GetKey(100));
    EXPECT_FALSE(input.GetKeyDown(100));
    EXPECT_TRUE(ApplyKeyEvent(MakeKeyEvent(SDLK_d, SDL_KEYUP)));
    EXPECT_FALSE(input.GetKey(100));
    EXPECT_TRUE(input.GetKeyUp(100));
    // Keys without a code and other events leave the state alone.
    EXPECT_FALSE(ApplyKeyEvent(MakeKeyEvent(SDLK_MENU, SDL_KEYDOWN)));
    SDL_Event text = MakeTextEvent("d");
    EXPECT_FALSE(ApplyKeyEvent(text));
    ManagerTable::Instance().Set(ManagerContext_InputManager, nullptr);
}
} // namespace
