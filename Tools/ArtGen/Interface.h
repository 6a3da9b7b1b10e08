#pragma once
// The interface skin (one atlas of the pieces the screens draw: the sliced window frame, tabs,
// bars, the slot, the badge, the close button and the faces that buttons and panels stretch in
// their states), the icons of the design (items, skills, currencies, quest kinds, achievement
// categories, battle titles, menu entries) and the bitmap fonts of the floating numbers.

#include <string>
#include <vector>

#include "Canvas.h"

struct AtlasEntry
{
    std::string name;
    int x, y, width, height;
    int border;  // the sliced frame's border on every side (0: not sliced)
};

struct Atlas
{
    Canvas picture;
    std::vector<AtlasEntry> entries;
};

Atlas SkinAtlas();

// A sprite name the sample's screens give their widgets and the piece of the skin that draws it.
struct ScreenSprite
{
    std::string name;
    std::string piece;
};

std::vector<ScreenSprite> ScreenSprites();

struct Icon
{
    std::string kind;  // "item", "skill", "currency", "quest", "achievement", "title", "menu"; "" for the default icon
    std::string name;  // the design's name ("sword", "cleave", "gold", ...)
    Canvas picture;
};

std::vector<Icon> GameIcons();
// The icon's resource name: "icon/<kind>/<name>", the default icon's "icon/default".
std::string IconResourceName(const Icon& icon);

// A floating-number font: its descriptor text (the font tool's format) and its glyph sheet.
struct NumberFont
{
    std::string name;  // "damage", "heal", "critical"
    std::string descriptor;
    Canvas sheet;
};

std::vector<NumberFont> NumberFonts();
