/*
 * Turns a sheet of animation cells, drawn in one or more looks, into packed PNG files and the text
 * objects that describe them. PackCells trims the cells and places them once for all looks, so a
 * cell has the same rectangle in every look's picture. WriteSpriteSheet then writes textures,
 * sprites, clips and optional sets, which refer to each other by ids counted from the given base.
 * Clips and sets are also added to the resource list. WriteSheetScripts supplies the script
 * objects that these refer to and has to be called separately.
 */
#include "SpriteSheet.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kFrameRate = 20;

int SoundId(const SoundIds& sounds, const std::string& name)
{
    for (const auto& sound : sounds)
        if (sound.first == name)
            return sound.second;
    // A sound missing from the list gives id 0 rather than an error.
    return 0;
}

std::string Key(int sprite, int frame)
{
    return "{ sprite = " + Ref(sprite) + ", frame = " + std::to_string(frame)
           + ", scale = { x = 1, y = 1 }, color = { r = 1, g = 1, b = 1, a = 1 }, subClipSpeed = 1 }";
}

// The baked curve of the key-frame ordinal (property 0) as the kit bakes it: key n from 0.001 s
// before its frame on, held flat until just before the next.
std::string OrdinalCurve(const SheetClip& clip)
{
    // One key more than there are cells, matching the closing key that ClipComponents adds. With 2
    // cells of 2 frames the keys start at -0.001, 0.099 and 0.199 s, and the first is held until
    // 0.0988 s.
    const int keys = clip.cells + 1;
    std::string points;
    int count = 0;
    for (int n = 0; n < keys; ++n)
    {
        const float time = float(n * clip.framesPerCell) / kFrameRate - 0.001f, value = n + 0.005f;
        points += std::string(count++ ? ", " : "") + "{ time = " + Number(time) + ", value = " + Number(value) + " }";
        if (n + 1 < keys)
        {
            const float held = float((n + 1) * clip.framesPerCell) / kFrameRate - 0.0012f;
            points += ", { time = " + Number(held) + ", value = " + Number(value) + " }";
            // The held points count too, so the total is 2 * keys - 1: five for three keys.
            ++count;
        }
    }
    return "{ curve = { m_Curve = [ " + points + " ] }, property = 0, interpolated = false, animated = " + std::to_string(count) + " }";
}

std::string ClipComponents(const SheetClip& clip, int firstSprite)
{
    std::string keys;
    // With 4 cells of 3 frames the keys fall on frames 0, 3, 6 and 9 and the closing one on 12,
    // which is 0.6 s at 20 frames a second.
    for (int i = 0; i < clip.cells; ++i)
        keys += "      " + Key(firstSprite + i, i * clip.framesPerCell) + "\n";
    // The closing key holds the clip's length: back at the first cell for a loop, else the last.
    const int closing = clip.wrapMode == 2 ? firstSprite : firstSprite + clip.cells - 1;
    keys += "      " + Key(closing, clip.cells * clip.framesPerCell) + "\n";
    return "[\n    { name = \"body\", layer = 4, parentIndex = -1, index = 0, visible = true, curves = [ " + OrdinalCurve(clip)
           + " ], keyFrames = [\n" + keys + "    ] }\n  ]";
}

std::string ClipEvents(const SheetClip& clip, const SoundIds& sounds)
{
    if (clip.events.empty())
        return "[ ]";
    std::string events = "[\n";
    for (const ClipEvent& event : clip.events)
    {
        // Events are given by pose, so the frame is that of the pose's key: pose 2 at 3 frames a
        // cell fires on frame 6.
        events += "    { functionName = " + Quoted(event.function) + ", frame = " + std::to_string(event.pose * clip.framesPerCell)
                  + ", intParameter = " + std::to_string(event.number) + ", sendOptions = 1";
        if (!event.sound.empty())
            events += ", objectParameter = " + Ref(SoundId(sounds, event.sound));
        events += " }\n";
    }
    return events + "  ]";
}

// Where a cell's drawn part lies: its box inside the cell (the pixels any look covers, with a
// transparent pixel around them, so that filtering at its edges reads what it read in the whole
// cell) and the box's place in the packed sheet.
struct CellPlace
{
    int x0 = 0, y0 = 0, width = 1, height = 1;
    int sheetX = 0, sheetY = 0;
};

CellPlace DrawnBox(const SpriteSheet& sheet, int cell)
{
    int x0 = sheet.cellWidth, y0 = sheet.cellHeight, x1 = -1, y1 = -1;
    // The box spans all looks because they share one layout; a box taken from a single look could
    // cut off pixels of another.
    for (const std::vector<Canvas>& look : sheet.looks)
    {
        const Canvas& picture = look[size_t(cell)];
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                if (picture.At(x, y).a != 0)
                {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
    }
    CellPlace place;
    // A cell with nothing drawn keeps the default box of one pixel, so it still has a valid
    // rectangle and its place in the numbering.
    if (x1 < 0)
        return place;
    place.x0 = std::max(x0 - 1, 0);
    place.y0 = std::max(y0 - 1, 0);
    // Pixels drawn from 10 to 19 in a cell 64 wide give x0 = 9 and a width of 21 - 9 = 12. The
    // limits stop the border at the cell's edge.
    place.width = std::min(x1 + 2, sheet.cellWidth) - place.x0;
    place.height = std::min(y1 + 2, sheet.cellHeight) - place.y0;
    return place;
}

// The cells' drawn boxes packed in shelves, tallest first, a pixel apart, into a sheet about as wide
// as it is high; the sheet's size comes back in width and height.
std::vector<CellPlace> PackCells(const SpriteSheet& sheet, int& width, int& height)
{
    const int cells = sheet.looks.empty() ? 0 : int(sheet.looks[0].size());
    std::vector<CellPlace> places;
    long long area = 0;
    int widest = 1;
    for (int cell = 0; cell < cells; ++cell)
    {
        places.push_back(DrawnBox(sheet, cell));
        area += (places.back().width + 1LL) * (places.back().height + 1LL);
        widest = std::max(widest, places.back().width);
    }
    std::vector<int> order(size_t(cells), 0);
    for (int cell = 0; cell < cells; ++cell)
        order[size_t(cell)] = cell;
    // Only the order of placing is sorted; places stays indexed by cell, as the callers expect.
    // The stable sort keeps cells of equal height in sequence, so the layout is the same on every
    // run.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return places[size_t(a)].height > places[size_t(b)].height; });
    // Never narrower than the widest box, so any box fits on an empty shelf. The extra tenth
    // allows for space the shelves waste.
    const int shelfWidth = std::max(widest, int(std::ceil(std::sqrt(double(area)) * 1.1)));
    int x = 0, y = 0, shelfHeight = 0;
    width = 1;
    for (const int cell : order)
    {
        CellPlace& place = places[size_t(cell)];
        // On a shelf 20 wide, a box of 12 moves x to 13; one of 7 still fits, while one of 8
        // starts a new shelf. Going tallest first, the first box on a shelf sets its height.
        if (x + place.width > shelfWidth)
        {
            x = 0;
            y += shelfHeight + 1;
            shelfHeight = 0;
        }
        place.sheetX = x;
        place.sheetY = y;
        x += place.width + 1;
        width = std::max(width, x - 1);
        shelfHeight = std::max(shelfHeight, place.height);
    }
    // At least 1, so that a sheet without cells still gets a picture of one pixel.
    height = std::max(y + shelfHeight, 1);
    return places;
}

bool WriteSheetPicture(const std::vector<Canvas>& cells, const std::vector<CellPlace>& places, int width, int height, const std::string& path)
{
    Canvas picture(width, height);
    for (size_t cell = 0; cell < cells.size(); ++cell)
    {
        // The places were computed from the first look's cell count, so the looks must all have
        // the same number of cells.
        const CellPlace& place = places[cell];
        for (int y = 0; y < place.height; ++y)
            for (int x = 0; x < place.width; ++x)
                picture.Set(place.sheetX + x, place.sheetY + y, cells[cell].At(place.x0 + x, place.y0 + y));
    }
    return picture.WritePng(path);
}
}

void WriteSheetScripts(DescriptionText& text)
{
    text.Script(kSpriteScript, "Sprite", "SpriteAnim", "SpriteAnim.Runtime.dll");
    text.Script(kClipScript, "SpriteAnimationClip", "SpriteAnim", "SpriteAnim.Runtime.dll");
    text.Script(kSetScript, "SpriteSetAsset", "GameScripts.Sprites", "GameScripts.dll");
}

bool WriteSpriteSheet(const SpriteSheet& sheet, int base, const SoundIds& sounds, const std::string& folder, const std::string& file,
                      const std::string& prefix, SheetSets sets, DescriptionText& text, ResourceList& resources)
{
    const int lookCount = int(sheet.looks.size());
    int sheetWidth = 0, sheetHeight = 0;
    const std::vector<CellPlace> places = PackCells(sheet, sheetWidth, sheetHeight);
    for (int look = 0; look < lookCount; ++look)
    {
        const std::string suffix = std::string(" ") + char('a' + look);
        // A failed picture ends the work at once; textures already described for earlier looks
        // stay in the text.
        if (!WriteSheetPicture(sheet.looks[look], places, sheetWidth, sheetHeight, folder + "/" + sheet.name + suffix + ".png"))
            return false;
        text.Texture(base + look, sheet.name + suffix + ".png", sheet.name + suffix);
    }
    const int cells = lookCount > 0 ? int(sheet.looks[0].size()) : 0;
    for (int cell = 0; cell < cells; ++cell)
        for (int look = 0; look < lookCount; ++look)
        {
            // Sprite ids leave 200 for each look: look a starts at base + 100 and look b at base +
            // 300. Clips start at base + 500 and sets at base + 600, so the ids stay distinct with
            // up to 2 looks, 200 cells and 100 clips.
            text.Begin(base + 100 + 200 * look + cell, "MonoBehaviour");
            text.Field("m_Script", Ref(kSpriteScript));
            text.Field("m_Name", Quoted(sheet.name + " " + std::to_string(cell) + " " + char('a' + look)));
            text.Field("texture", Ref(base + look));
            // The drawn box of the cell, its pivot moved with it: the sprite draws where the whole cell drew.
            const CellPlace& place = places[size_t(cell)];
            text.Field("imageRect", "{ x = " + std::to_string(place.sheetX) + ", y = " + std::to_string(place.sheetY) + ", width = "
                                        + std::to_string(place.width) + ", height = " + std::to_string(place.height) + " }");
            // With a pivot of 32 and a box starting at 9, the new pivot is 23.
            text.Field("pivot", "{ x = " + Number(sheet.pivotX - float(place.x0)) + ", y = " + Number(sheet.pivotY - float(place.y0)) + " }");
            text.End();
        }
    for (size_t c = 0; c < sheet.clips.size(); ++c)
    {
        const SheetClip& clip = sheet.clips[c];
        const int id = base + 500 + int(c);
        text.Begin(id, "MonoBehaviour");
        text.Field("m_Script", Ref(kClipScript));
        text.Field("m_Name", Quoted(prefix + clip.name));
        text.Field("root", "{ name = \"root\", childIndices = [ 0 ], layer = 4, parentIndex = -2, index = -1 }");
        // Clips point at the first look's sprites; the other looks are reached through their own
        // sprites or sets.
        text.Field("components", ClipComponents(clip, base + 100 + clip.firstCell));
        text.Field("events", ClipEvents(clip, sounds));
        text.Field("dataVersion", "0.47");
        text.Field("wrapMode", std::to_string(clip.wrapMode));
        text.Field("frameRate", std::to_string(kFrameRate));
        text.End();
        resources.Add(prefix + clip.name, file, id);
    }
    auto writeSet = [&](int id, const std::string& name, int look, int first, int count) {
        // Lists the sprites of one look in cell order, starting at the given cell.
        std::string items = "[";
        for (int i = 0; i < count; ++i)
            items += (i ? ", " : " ") + Ref(base + 100 + 200 * look + first + i);
        text.Begin(id, "MonoBehaviour");
        text.Field("m_Script", Ref(kSetScript));
        text.Field("m_Name", Quoted(name));
        text.Field("items", items + " ]");
        text.End();
        resources.Add(name, file, id);
    };
    // One set per look over all cells, so the same index in two sets means the same cell in
    // different looks.
    if (sets == SheetSets::PerLook)
        for (int look = 0; look < lookCount; ++look)
            writeSet(base + 600 + look, prefix + "set " + char('a' + look), look, 0, cells);
    if (sets == SheetSets::PerClip)
        for (size_t c = 0; c < sheet.clips.size(); ++c)
            if (sheet.clips[c].ownSet)
                writeSet(base + 600 + int(c), sheet.clips[c].name, 0, sheet.clips[c].firstCell, sheet.clips[c].cells);
    return true;
}
