#pragma once
// A sheet of equal cells in one or more looks (one PNG each), its sprites (one per cell and look)
// and the clips over them, written as data description objects. The figures and the effects
// are such sheets. Each PNG holds only the cells' drawn boxes, packed tightly in the same places
// for every look; a sprite's rectangle and pivot put its box where the whole cell would draw.

#include <string>
#include <vector>

#include "Figure.h"
#include "ResourceList.h"

struct SheetClip
{
    std::string name;
    int firstCell = 0;
    int cells = 0;
    int framesPerCell = 3;
    int wrapMode = 1;  // 1 once, 2 loop, 8 clamp forever
    std::vector<ClipEvent> events;
    bool ownSet = true;  // with SheetSets::PerClip: the clip's sprites are a set of its name too
};

struct SpriteSheet
{
    std::string name;  // the sheet's name: its files are "<name> a.png", ...
    int cellWidth = 0, cellHeight = 0;
    float pivotX = 0, pivotY = 0;
    // Per look, the cells in order.
    std::vector<std::vector<Canvas>> looks;
    std::vector<SheetClip> clips;
};

// The scripts the sheets' objects are made of, at these local ids of the file.
constexpr int kSpriteScript = 1, kClipScript = 2, kSetScript = 3;
void WriteSheetScripts(DescriptionText& text);

// The sound clip that a clip's sound event names, by its name ("swing").
using SoundIds = std::vector<std::pair<std::string, int>>;

// The sprite sets a sheet comes with: none, one per look (every sprite of the look, in order), or
// one per clip (its cells of the first look), named as the clip.
enum class SheetSets { None, PerLook, PerClip };

// Local ids from base: the looks' textures at +0, +1, ..., the sprites of look k from
// +100 + 200 k, the clips from +500, the sets from +600. The clips are listed as
// "<prefix><clip>", the sets per look as "<prefix>set a", "<prefix>set b", the sets per clip by
// the clip's name alone.
bool WriteSpriteSheet(const SpriteSheet& sheet, int base, const SoundIds& sounds, const std::string& folder, const std::string& file,
                      const std::string& prefix, SheetSets sets, DescriptionText& text, ResourceList& resources);
