#include "ArtBook.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Backdrops.h"
#include "Effects.h"
#include "Emoticons.h"
#include "FigureSheets.h"
#include "Goods.h"
#include "Interface.h"
#include "Pad.h"
#include "Portraits.h"
#include "Sounds.h"
#include "TableNames.h"

namespace
{
constexpr int kFigureSoundBase = 100;
// After the figures' blocks (FigureBase).
constexpr int kEffectBase = 90000, kGoodsBase = 91000;

bool WriteSounds(const std::vector<SoundSpec>& specs, int firstId, const std::string& folder, const std::string& file,
                 DescriptionText& text, ResourceList& resources, SoundIds& ids)
{
    for (size_t i = 0; i < specs.size(); ++i)
    {
        const SoundSpec& spec = specs[i];
        const std::string wav = "sound " + spec.name + ".wav";
        if (!WriteWav(folder + "/" + wav, Synthesise(spec.name)))
            return false;
        const int id = firstId + int(i);
        text.AudioClip(id, wav, spec.name);
        ids.emplace_back(spec.name, id);
        if (!spec.resource.empty())
            resources.Add(spec.resource, file, id);
    }
    return true;
}

bool WriteFigureFile(const std::string& folder, ResourceList& resources)
{
    DescriptionText text;
    SoundIds sounds;
    text.Comment("The figures and the effects: sheets, sprites, clips, the figures' sprite sets, and the sounds their clips play.");
    WriteSheetScripts(text);
    if (!WriteSounds(CombatSounds(), kFigureSoundBase, folder, "figures.assets", text, resources, sounds)
        || !WriteFigures(GameFigures(), sounds, folder, "figures.assets", text, resources)
        || !WriteSpriteSheet(EffectSheet(), kEffectBase, sounds, folder, "figures.assets", "effects/", SheetSets::None, text, resources)
        || !WriteSpriteSheet(GoodsSheet(), kGoodsBase, sounds, folder, "figures.assets", "goods/", SheetSets::PerClip, text, resources))
        return false;
    return WriteTextFile(folder + "/figures.assets.txt", text.Text());
}

bool WriteBackdropFile(const std::string& folder, ResourceList& resources)
{
    DescriptionText text;
    text.Comment("The scenery: the town and its depth bands, the battle grounds, the chapter maps and their stages, the loading screen.");
    const std::vector<Backdrop> backdrops = GameBackdrops();
    for (size_t i = 0; i < backdrops.size(); ++i)
    {
        const std::string file = "backdrop " + backdrops[i].name + ".png";
        if (!backdrops[i].picture.WritePng(folder + "/" + file))
            return false;
        text.Texture(10 + int(i), file, backdrops[i].name);
        resources.Add("backdrops/" + backdrops[i].name, "backdrops.assets", 10 + int(i));
    }
    // The stage pictures after the backdrops, under the icons' folder where the copy map's nodes
    // load their pictures by name ("stage/copy <id>").
    const std::vector<Backdrop> stages = StagePictures();
    const int firstStage = 10 + int(backdrops.size());
    for (size_t i = 0; i < stages.size(); ++i)
    {
        const std::string file = "stage " + stages[i].name + ".png";
        if (!stages[i].picture.WritePng(folder + "/" + file))
            return false;
        text.Texture(firstStage + int(i), file, stages[i].name);
        resources.Add("icon/stage/" + stages[i].name, "backdrops.assets", firstStage + int(i));
    }
    return LaunchImage().WritePng(folder + "/Default.png") && DesktopIcon().WritePng(folder + "/tarnu.png")
           && WriteTextFile(folder + "/backdrops.assets.txt", text.Text());
}

// A sprite atlas component in the authoring format: its sprites by the entries given, drawn with
// the material of that name.
std::string AtlasComponent(const std::vector<AtlasEntry>& entries, const std::string& material)
{
    std::string text = "  UISpriteAtlas {\n    sprites = [\n";
    for (const AtlasEntry& entry : entries)
    {
        const int b = entry.border;
        text += "      { name = " + Quoted(entry.name) + ", outer = { x = " + std::to_string(entry.x) + ", y = " + std::to_string(entry.y)
                + ", width = " + std::to_string(entry.width) + ", height = " + std::to_string(entry.height) + " }, inner = { x = "
                + std::to_string(entry.x + b) + ", y = " + std::to_string(entry.y + b) + ", width = " + std::to_string(entry.width - 2 * b)
                + ", height = " + std::to_string(entry.height - 2 * b) + " } }\n";
    }
    return text + "    ]\n    material = asset " + Quoted(material) + " Material\n    coordinates = 0\n  }\n";
}

// False (named on stderr) for a piece that runs past the skin's sheet, which would be cut off.
bool SkinPiecesFit(const Atlas& atlas)
{
    for (const AtlasEntry& entry : atlas.entries)
        if (entry.x + entry.width > atlas.picture.Width() || entry.y + entry.height > atlas.picture.Height())
        {
            std::fprintf(stderr, "the skin's piece '%s' runs past its %dx%d sheet\n", entry.name.c_str(), atlas.picture.Width(),
                         atlas.picture.Height());
            return false;
        }
    return true;
}

// The screens' sprite names at the places of their skin pieces; false (named on stderr) for a
// piece the skin lacks.
bool ScreenSkinEntries(const Atlas& atlas, std::vector<AtlasEntry>& entries)
{
    for (const ScreenSprite& sprite : ScreenSprites())
    {
        const auto piece = std::find_if(atlas.entries.begin(), atlas.entries.end(), [&](const AtlasEntry& e) { return e.name == sprite.piece; });
        if (piece == atlas.entries.end())
        {
            std::fprintf(stderr, "the screens' sprite '%s' names no piece of the skin ('%s')\n", sprite.name.c_str(), sprite.piece.c_str());
            return false;
        }
        entries.push_back({ sprite.name, piece->x, piece->y, piece->width, piece->height, piece->border });
    }
    return true;
}

// The skin, the icons and the portraits in the authoring format: the skin's material draws with
// the interface kit's sprite shader of ui.assets. The compiler numbers the objects in the order
// written: the atlas script 1, the skin's texture 2 and material 3, the atlas object 4 with its
// Transform 5 and atlas 6, then the icons' textures from 7, the control pad's and the portraits'
// after them. The template "skinAtlas" after them is each screen's atlas: the screens' sprite names
// at their skin pieces (an atlas script field refers within its own file only, so every screen
// file holds one).
bool WriteInterfaceFile(const std::string& folder, ResourceList& resources)
{
    const Atlas atlas = SkinAtlas();
    std::vector<AtlasEntry> screenEntries;
    if (!SkinPiecesFit(atlas) || !ScreenSkinEntries(atlas, screenEntries) || !atlas.picture.WritePng(folder + "/skin.png"))
        return false;
    std::string text = "# The interface skin of the sample game and its icons, drawn by tarnu-artgen.\n"
                       "scripts \"UIKit.dll\"\n\n"
                       "texture \"skin\" \"skin.png\"\n\n"
                       "Material \"skin\" {\n"
                       "  m_Shader = ref \"UI/Sprite\" in \"ui.assets\"\n"
                       "  m_SavedProperties = { m_TexEnvs = [ { first = { name = \"_MainTex\" }, second = { m_Texture = ref \"skin\" } } ] }\n"
                       "}\n\nobject \"skin atlas\" {\n";
    text += AtlasComponent(atlas.entries, "skin") + "}\n\n";
    resources.Add("ui/skin atlas", "interface.assets", 6);
    int id = 7;
    for (const Icon& icon : GameIcons())
    {
        std::string name = IconResourceName(icon);
        std::replace(name.begin(), name.end(), '/', ' ');
        if (!icon.picture.WritePng(folder + "/" + name + ".png"))
            return false;
        text += "texture " + Quoted(name) + " " + Quoted(name + ".png") + "\n";
        resources.Add(IconResourceName(icon), "interface.assets", id++);
    }
    // The control pad's pictures after the icons, so that the icons keep their numbers.
    for (const PadPicture& pad : PadPictures())
    {
        if (!pad.picture.WritePng(folder + "/" + pad.name + ".png"))
            return false;
        text += "texture " + Quoted(pad.name) + " " + Quoted(pad.name + ".png") + "\n";
        resources.Add("ui/" + pad.name, "interface.assets", id++);
    }
    // The town's people's portraits after the pad's pictures, by the NPC table's paths.
    std::vector<Portrait> portraits;
    if (!NpcPortraits(GameFigures(), portraits))
        return false;
    for (const Portrait& portrait : portraits)
    {
        if (!portrait.picture.WritePng(folder + "/" + portrait.name + ".png"))
            return false;
        text += "texture " + Quoted(portrait.name) + " " + Quoted(portrait.name + ".png") + "\n";
        resources.Add(portrait.name, "interface.assets", id++);
    }
    // The chat's emoticons last, so that the objects above keep their numbers.
    const Atlas emoticons = EmoticonAtlas();
    if (!emoticons.picture.WritePng(folder + "/emoticons.png"))
        return false;
    text += "texture \"emoticons\" \"emoticons.png\"\n\n"
            "Material \"emoticons\" {\n"
            "  m_Shader = ref \"UI/Sprite\" in \"ui.assets\"\n"
            "  m_SavedProperties = { m_TexEnvs = [ { first = { name = \"_MainTex\" }, second = { m_Texture = ref \"emoticons\" } } ] }\n"
            "}\n\n# The chat's emoticon atlas, its sprites named by their codes' order.\n"
            "template emoticonAtlas {\n" + AtlasComponent(emoticons.entries, "emoticons") + "}\n";
    text += "\n# A screen's atlas: the sprite names of the sample's screens, drawn with the skin's pieces.\n"
            "template skinAtlas {\n" + AtlasComponent(screenEntries, "skin") + "}\n";
    return WriteTextFile(folder + "/interface.assets.content", text);
}

// The floating numbers' fonts, each a descriptor and its sheet for the font tool.
bool WriteNumberFonts(const std::string& folder, ResourceList& resources)
{
    for (const NumberFont& font : NumberFonts())
    {
        if (!font.sheet.WritePng(folder + "/font " + font.name + ".png")
            || !WriteTextFile(folder + "/font " + font.name + ".fnt", font.descriptor))
            return false;
        // The font tool writes the font as object 3.
        resources.Add("fonts/" + font.name, "font " + font.name + ".assets", 3);
    }
    return true;
}

bool WriteSoundFile(const std::string& folder, ResourceList& resources)
{
    DescriptionText text;
    SoundIds ids;
    text.Comment("The scene music and the interface's sounds.");
    return WriteSounds(SceneSounds(), 10, folder, "sounds.assets", text, resources, ids)
           && WriteTextFile(folder + "/sounds.assets.txt", text.Text());
}
}

bool WriteTextFile(const std::string& path, const std::string& text)
{
    {
        std::ifstream existing(path, std::ios::binary);
        std::ostringstream old;
        old << existing.rdbuf();
        if (existing && old.str() == text)
            return true;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file)
    {
        std::fprintf(stderr, "%s: could not be written\n", path.c_str());
        return false;
    }
    return true;
}

bool WriteArtBook(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
    {
        std::fprintf(stderr, "%s: the folder could not be made (%s)\n", folder.c_str(), error.message().c_str());
        return false;
    }
    ResourceList resources;
    if (!WriteFigureFile(folder, resources) || !WriteSoundFile(folder, resources) || !WriteBackdropFile(folder, resources)
        || !WriteInterfaceFile(folder, resources) || !WriteNumberFonts(folder, resources) || !AddTableNames(resources))
        return false;
    return WriteTextFile(folder + "/art.resources.txt", resources.ContainerLines());
}
