#include "SpriteSheet.h"

namespace
{
constexpr int kSheetColumns = 8;
constexpr int kFrameRate = 20;

int SoundId(const SoundIds& sounds, const std::string& name)
{
    for (const auto& sound : sounds)
        if (sound.first == name)
            return sound.second;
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
            ++count;
        }
    }
    return "{ curve = { m_Curve = [ " + points + " ] }, property = 0, interpolated = false, animated = " + std::to_string(count) + " }";
}

std::string ClipComponents(const SheetClip& clip, int firstSprite)
{
    std::string keys;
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
        events += "    { functionName = " + Quoted(event.function) + ", frame = " + std::to_string(event.pose * clip.framesPerCell)
                  + ", intParameter = " + std::to_string(event.number) + ", sendOptions = 1";
        if (!event.sound.empty())
            events += ", objectParameter = " + Ref(SoundId(sounds, event.sound));
        events += " }\n";
    }
    return events + "  ]";
}

bool WriteSheetPicture(const SpriteSheet& sheet, const std::vector<Canvas>& cells, const std::string& path)
{
    const int count = int(cells.size());
    const int columns = count < kSheetColumns ? count : kSheetColumns;
    const int rows = (count + kSheetColumns - 1) / kSheetColumns;
    Canvas picture(columns * sheet.cellWidth, rows * sheet.cellHeight);
    for (int cell = 0; cell < count; ++cell)
        picture.Draw(cells[cell], (cell % kSheetColumns) * sheet.cellWidth, (cell / kSheetColumns) * sheet.cellHeight);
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
    for (int look = 0; look < lookCount; ++look)
    {
        const std::string suffix = std::string(" ") + char('a' + look);
        if (!WriteSheetPicture(sheet, sheet.looks[look], folder + "/" + sheet.name + suffix + ".png"))
            return false;
        text.Texture(base + look, sheet.name + suffix + ".png", sheet.name + suffix);
    }
    const int cells = lookCount > 0 ? int(sheet.looks[0].size()) : 0;
    for (int cell = 0; cell < cells; ++cell)
        for (int look = 0; look < lookCount; ++look)
        {
            text.Begin(base + 100 + 200 * look + cell, "MonoBehaviour");
            text.Field("m_Script", Ref(kSpriteScript));
            text.Field("m_Name", Quoted(sheet.name + " " + std::to_string(cell) + " " + char('a' + look)));
            text.Field("texture", Ref(base + look));
            text.Field("imageRect", "{ x = " + std::to_string((cell % kSheetColumns) * sheet.cellWidth) + ", y = "
                                        + std::to_string((cell / kSheetColumns) * sheet.cellHeight) + ", width = " + std::to_string(sheet.cellWidth)
                                        + ", height = " + std::to_string(sheet.cellHeight) + " }");
            text.Field("pivot", "{ x = " + Number(sheet.pivotX) + ", y = " + Number(sheet.pivotY) + " }");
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
        text.Field("components", ClipComponents(clip, base + 100 + clip.firstCell));
        text.Field("events", ClipEvents(clip, sounds));
        text.Field("dataVersion", "0.47");
        text.Field("wrapMode", std::to_string(clip.wrapMode));
        text.Field("frameRate", std::to_string(kFrameRate));
        text.End();
        resources.Add(prefix + clip.name, file, id);
    }
    auto writeSet = [&](int id, const std::string& name, int look, int first, int count) {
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
    if (sets == SheetSets::PerLook)
        for (int look = 0; look < lookCount; ++look)
            writeSet(base + 600 + look, prefix + "set " + char('a' + look), look, 0, cells);
    if (sets == SheetSets::PerClip)
        for (size_t c = 0; c < sheet.clips.size(); ++c)
            writeSet(base + 600 + int(c), sheet.clips[c].name, 0, sheet.clips[c].firstCell, sheet.clips[c].cells);
    return true;
}
