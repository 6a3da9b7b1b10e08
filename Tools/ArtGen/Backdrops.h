#pragma once
// The scenery: the town of Brightwater (a composite and its three depth bands: sky and hills,
// buildings, ground), the two chapters' battle grounds, the chapter maps and the pictures of their
// copies' stages, the loading screen and the launch image.

#include <string>
#include <vector>

#include "Canvas.h"

// Each is drawn at its size on screen (960 x 320, the maps and the loading screen 480 x 320) and
// stretched into a texture of powers of two (1024 x 512, 512 x 512); a quad of the screen size
// shows it unstretched.
struct Backdrop
{
    std::string name;  // "town", "battle forest", ...
    Canvas picture;
};

std::vector<Backdrop> GameBackdrops();
// The copies' stage pictures (96 x 64, stretched into 128 x 64), named "copy <id>".
std::vector<Backdrop> StagePictures();
// The picture the window shows while the engine starts (480 x 320).
Canvas LaunchImage();
// The desktop entry's icon (128 x 128): the launch image's crest.
Canvas DesktopIcon();
