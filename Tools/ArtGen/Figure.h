#pragma once
// The figures of the sample game: who they are (build, size, gear, colours) and the clips each
// plays, every clip a list of poses. FigureDrawing turns a pose into a picture.

#include <string>
#include <vector>

#include "Canvas.h"

enum class Build { Humanoid, Beast, Blob, Bat, Eel, Spider, Post };
enum class Weapon { None, Sword, Staff, Bow, Club, Pick, Hammer, Book, Spear, Letter };
enum class Headgear { None, Helm, Hood, Cap, Hair, Horns, Crown, Skull, Ears };

// The colours of one look; a figure has two (its sprite sets a and b).
struct Look
{
    Rgba skin, body, legs, trim, hair, weapon, eye;
};

// One drawn moment: offsets and limb angles (radians, 0 straight down, growing forwards), the fall
// (0 standing, 1 lying), a squash, an opening (mouth, wings) and a hit flash.
struct Pose
{
    float bob = 0, lean = 0;
    float armFront = 0.2f, armBack = -0.2f, legFront = 0, legBack = 0;
    float weapon = 0;
    float fall = 0, squash = 0, open = 0, flash = 0;
    float glow = 0;  // a spell's light in the front hand
};

enum class ClipKind { Idle, Walk, Attack, Cast, Shoot, Spin, Hit, Death, Victory, Talk };

// A frame event as the battle reads it: the message and its number (a signal at a blow's hit frame
// or a shot's launch frame: the skill it fires, 0 for the attack's own) or the sound it plays.
struct ClipEvent
{
    int pose = 0;
    std::string function;
    int number = 0;
    std::string sound;
};

struct ClipSpec
{
    std::string name;
    ClipKind kind;
    bool loop = false;
    std::vector<Pose> poses;
    std::vector<ClipEvent> events;
};

struct Figure
{
    std::string name;
    Build build = Build::Humanoid;
    float size = 1.0f;
    Weapon weapon = Weapon::None;
    Headgear head = Headgear::None;
    bool robe = false;
    bool cape = false;
    Look a, b;
    std::vector<ClipSpec> clips;
};

// The poses of a kind of clip for a build, and the events a battle clip carries.
ClipSpec MakeClip(const std::string& name, ClipKind kind, const std::string& sound);
// Every figure of the game: the classes, the town's people, the monsters, the pet.
std::vector<Figure> GameFigures();
// The cell a figure's frames are drawn in, and its pivot (the feet), in pixels.
int CellWidth(const Figure& figure);
int CellHeight(const Figure& figure);
