#pragma once
// The scenery: the town of Brightwater (a composite and its three depth bands: sky and hills,
// buildings, ground), the two chapters' battle grounds, the chapter maps, the loading screen and
// the launch image.

#include <string>
#include <vector>

#include "Canvas.h"

struct Backdrop
{
    std::string name;  // "town", "battle forest", ...
    Canvas picture;
};

std::vector<Backdrop> GameBackdrops();
// The picture the window shows while the engine starts (480 x 320).
Canvas LaunchImage();
