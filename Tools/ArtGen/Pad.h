#pragma once
// The battle's control pad as pictures of their own (the immediate-mode GUI draws whole textures at
// their pixel size): the joystick's base, knob and direction arrow, the attack button and the
// skill buttons' frame.

#include <string>
#include <vector>

#include "Canvas.h"

struct PadPicture
{
    std::string name;  // "pad base", "pad knob", "pad arrow", "pad attack", "pad skill"
    Canvas picture;
};

std::vector<PadPicture> PadPictures();
