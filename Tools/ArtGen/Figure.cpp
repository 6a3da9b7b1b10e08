/*
 * Builds the whole cast as data: GameFigures puts together each figure's gear, two looks and
 * clips, and nothing here draws. A clip goes through MakeClip, which asks PosesOf for the poses of
 * its kind and, for the four attacking kinds, adds the events. The two must agree, since the
 * signal event is tied to pose index 1 and so the striking pose has to be second in those lists.
 * Poses depend on the kind alone and not on the build, so one set of angles serves a knight, a
 * wolf and an eel, and each drawing routine picks the fields it can use.
 */
#include "Figure.h"

namespace
{
Pose Stand(float bob, float arms)
{
    Pose pose;
    pose.bob = bob;
    pose.armFront = 0.2f + arms;
    pose.armBack = -0.2f - arms;
    return pose;
}

// Phase runs from -1 to 1. At 1 the front leg is 0.5 radians forward and its arm 0.45 back, so
// arms and legs swing against each other; at -1 all four change places. The exact test against 0
// is sound because the callers pass whole numbers, and it lifts the body by 2 at the moment the
// legs pass each other.
Pose Stride(float phase)
{
    Pose pose;
    pose.legFront = 0.5f * phase;
    pose.legBack = -0.5f * phase;
    pose.armFront = -0.45f * phase;
    pose.armBack = 0.45f * phase;
    pose.bob = phase == 0.0f ? -2.0f : 0.0f;
    pose.lean = 0.08f;
    return pose;
}

// The legs spread evenly about the vertical, and the mouth opens only for a clear forward lean.
// The test is strict: a lean of 0.25 opens it, while the recovering pose of an attack, at exactly
// 0.1, keeps it shut.
Pose Reach(float arm, float weapon, float lean, float legs)
{
    Pose pose;
    pose.armFront = arm;
    pose.armBack = -0.5f;
    pose.weapon = weapon;
    pose.lean = lean;
    pose.legFront = legs;
    pose.legBack = -legs;
    pose.open = lean > 0.1f ? 1.0f : 0.0f;
    return pose;
}

// The order within each list is the order of play. A new attacking kind must put its blow or
// release at index 1, because MakeClip places the signal there without looking at the poses.
std::vector<Pose> PosesOf(ClipKind kind)
{
    switch (kind)
    {
    case ClipKind::Idle:
        return { Stand(0, 0), Stand(1.5f, 0.05f) };
    case ClipKind::Walk:
        // The passing pose comes twice, so that the loop goes from one stride through the middle
        // to the other and back again without a jump.
        return { Stride(1), Stride(0), Stride(-1), Stride(0) };
    case ClipKind::Attack:
        // Wind-up, blow and recovery: the arm goes from 2.4 radians behind to 1.7 in front, a
        // little above level, then sinks to 0.9. The body leans back first and then throws itself
        // forward with the blow.
        return { Reach(-2.4f, -0.6f, -0.1f, 0.1f), Reach(1.7f, 0.4f, 0.25f, 0.5f), Reach(0.9f, 0.2f, 0.1f, 0.3f) };
    case ClipKind::Shoot:
    {
        // The second pose is copied before the back arm is set, so both share the front arm and
        // legs. The back arm then drops from 1.2 to 0.4 as the shot leaves, while the bow arm
        // stays at 1.55, almost level.
        Pose draw = Reach(1.55f, 0, 0, 0.2f), loose = draw;
        draw.armBack = 1.2f;
        loose.armBack = 0.4f;
        loose.lean = 0.05f;
        return { draw, loose, Reach(1.2f, 0, 0, 0.2f) };
    }
    case ClipKind::Cast:
    {
        // The glow grows from 0.6 with the arm raised to 1.0 in the pose that carries the signal,
        // then fades to 0.3, so the light is strongest when the spell goes off.
        Pose raise = Reach(-2.6f, 0, -0.08f, 0), point = Reach(1.6f, 0, 0.15f, 0.3f);
        raise.glow = 0.6f;
        point.glow = 1.0f;
        Pose after = Reach(1.1f, 0, 0.05f, 0.2f);
        after.glow = 0.3f;
        return { raise, point, after };
    }
    case ClipKind::Spin:
    {
        std::vector<Pose> poses;
        for (int i = 0; i < 4; ++i)
        {
            // Each pose turns the front arm a further quarter circle: 1.57, 3.14, 4.71 and 6.28.
            // The back arm stays half a turn ahead of it, so the two form one line sweeping round
            // the body. Reach leaves the mouth shut at a lean of 0, hence the separate setting of
            // open.
            Pose pose = Reach(1.57f + i * 1.57f, 0.3f, 0, 0.3f);
            pose.armBack = pose.armFront + 3.14f;
            pose.open = 1.0f;
            poses.push_back(pose);
        }
        return poses;
    }
    case ClipKind::Hit:
    {
        // Only the first pose flashes. The second keeps half the backward lean and brings the arms
        // closer in, which leads back towards the standing pose.
        Pose recoil = Stand(0, 0.4f);
        recoil.lean = -0.3f;
        recoil.flash = 1.0f;
        recoil.open = 1.0f;
        Pose back = Stand(0, 0.2f);
        back.lean = -0.15f;
        return { recoil, back };
    }
    case ClipKind::Death:
    {
        // The copies are taken while sag is still a plain stand with wide arms, so its backward
        // lean does not pass to the other two. Moving the copies below the next lines would add
        // that lean to the fall, which already turns the body.
        Pose sag = Stand(0, 0.5f), down = sag, lying = sag;
        sag.lean = -0.3f;
        sag.fall = 0.2f;
        down.fall = 0.65f;
        lying.fall = 1.0f;
        lying.squash = 0.2f;
        return { sag, down, lying };
    }
    case ClipKind::Victory:
    {
        // The copy is taken before the arm, weapon and mouth are set, so each pose needs its own
        // arm angle and its own open value, and the weapon tilt stays with the first pose. A bob
        // of -6 with spread legs makes the second one a small jump.
        Pose up = Stand(-3, 0), cheer = up;
        up.armFront = -2.8f;
        up.weapon = -0.3f;
        up.open = 1.0f;
        cheer.armFront = -2.6f;
        cheer.bob = -6.0f;
        cheer.legFront = 0.2f;
        cheer.legBack = -0.2f;
        cheer.open = 1.0f;
        return { up, cheer };
    }
    case ClipKind::Talk:
    {
        // The mouth is open in one pose and shut in the other, so looping the pair makes the
        // figure speak as it waves. The copy comes first for that reason.
        Pose wave = Stand(0, 0), wave2 = wave;
        wave.armFront = -2.3f;
        wave.open = 1.0f;
        wave2.armFront = -2.9f;
        return { wave, wave2 };
    }
    }
    // Reached only by a value outside the listed kinds, which then gets a clip without poses.
    return {};
}

// For clips that carry no sound. An attacking kind made this way would still get its signal event,
// as MakeClip removes the sound event alone.
ClipSpec Clip(const std::string& name, ClipKind kind) { return MakeClip(name, kind, ""); }

// The clips of a fighter: the five every battle actor plays, then its own attacks.
std::vector<ClipSpec> FighterClips(const std::vector<ClipSpec>& attacks)
{
    std::vector<ClipSpec> clips = { Clip("idle", ClipKind::Idle), Clip("walk", ClipKind::Walk), Clip("hit", ClipKind::Hit),
                                    Clip("death", ClipKind::Death), Clip("victory", ClipKind::Victory) };
    // The attacks go in after "idle" and "walk" and keep their own order, so the warrior ends up
    // with idle, walk, cleave, whirl, hit, death, victory. The offset of 2 depends on those two
    // being first in the list above.
    clips.insert(clips.begin() + 2, attacks.begin(), attacks.end());
    return clips;
}

std::vector<ClipSpec> MonsterClips(ClipKind attack, const std::string& sound)
{
    return FighterClips({ MakeClip("attack", attack, sound) });
}

std::vector<ClipSpec> TownClips() { return { Clip("idle", ClipKind::Idle), Clip("walk", ClipKind::Walk), Clip("talk", ClipKind::Talk) }; }

// The arguments follow the field order of Look, which is filled by position. All are of one type,
// so two colours swapped by mistake still compile.
Look Colours(Rgba skin, Rgba body, Rgba legs, Rgba trim, Rgba hair, Rgba weapon, Rgba eye = MakeRgba(30, 24, 20))
{
    return Look { skin, body, legs, trim, hair, weapon, eye };
}

// The robe and cape are not among the parameters and stay false; a caller that wants one sets it
// on the returned figure before adding it to the list.
Figure Make(const std::string& name, Build build, float size, Weapon weapon, Headgear head, const Look& a, const Look& b,
            std::vector<ClipSpec> clips)
{
    Figure figure;
    figure.name = name;
    figure.build = build;
    figure.size = size;
    figure.weapon = weapon;
    figure.head = head;
    figure.a = a;
    figure.b = b;
    figure.clips = std::move(clips);
    return figure;
}
}

ClipSpec MakeClip(const std::string& name, ClipKind kind, const std::string& sound)
{
    ClipSpec clip;
    clip.name = name;
    clip.kind = kind;
    // A kind not named here plays once, which covers the attacks, the hit and the death.
    clip.loop = kind == ClipKind::Idle || kind == ClipKind::Walk || kind == ClipKind::Victory || kind == ClipKind::Talk;
    clip.poses = PosesOf(kind);
    switch (kind)
    {
    case ClipKind::Attack:
    case ClipKind::Spin:
    case ClipKind::Shoot:
    case ClipKind::Cast:
        // The sound starts with the wind-up at pose 0 and the signal follows at pose 1, where the
        // blow lands or the shot leaves. The sound must stay first in the list, because the
        // removal below takes the first event.
        clip.events = { { 0, "OnSoundEvent", 0, sound }, { 1, "OnSignalEvent", 0, "" } };
        break;
    default:
        break;
    }
    // Without a sound name only the signal is left. The second test is needed because other kinds
    // have no events, and erasing from an empty vector is undefined.
    if (sound.empty() && !clip.events.empty())
        clip.events.erase(clip.events.begin());
    return clip;
}

// Adding a half before the cut to int rounds to the nearest pixel for positive sizes: 0.55 gives
// 61.6 and so 62, while 0.7 gives 78.4 and so 78.
int CellWidth(const Figure& figure) { return int(112 * figure.size + 0.5f); }
// A standing figure with a crown reaches 104 units above its feet (hip 38, torso 28, neck 13,
// crown 25), so taller headgear needs this number checked.
int CellHeight(const Figure& figure) { return int(112 * figure.size + 0.5f); }

std::vector<Figure> GameFigures()
{
    const Rgba skin = MakeRgba(240, 196, 150), tan = MakeRgba(200, 150, 105), pale = MakeRgba(250, 224, 200);
    const Rgba steel = MakeRgba(190, 198, 210), wood = MakeRgba(140, 92, 48), gold = MakeRgba(240, 200, 60);
    const Rgba dark = MakeRgba(60, 50, 46);
    std::vector<Figure> figures;

    // The three classes: the warrior red and steel with a sword and helm, the mage a blue robe,
    // hood and staff, the archer green with a cap and bow. Look b is the second armour set.
    figures.push_back(Make("warrior", Build::Humanoid, 1.0f, Weapon::Sword, Headgear::Helm,
                           Colours(skin, MakeRgba(200, 40, 40), MakeRgba(90, 70, 60), steel, MakeRgba(120, 70, 30), steel),
                           Colours(skin, MakeRgba(150, 150, 165), MakeRgba(70, 70, 80), gold, MakeRgba(120, 70, 30), MakeRgba(220, 230, 240)),
                           FighterClips({ MakeClip("cleave", ClipKind::Attack, "swing"), MakeClip("whirl", ClipKind::Spin, "whirl") })));
    Figure mage = Make("mage", Build::Humanoid, 1.0f, Weapon::Staff, Headgear::Hood,
                       Colours(pale, MakeRgba(50, 80, 200), MakeRgba(40, 50, 120), gold, MakeRgba(230, 230, 240), wood),
                       Colours(pale, MakeRgba(120, 40, 160), MakeRgba(70, 30, 90), MakeRgba(200, 200, 220), MakeRgba(230, 230, 240), MakeRgba(90, 60, 40)),
                       FighterClips({ MakeClip("flare", ClipKind::Cast, "flare"), MakeClip("frost nova", ClipKind::Cast, "frost") }));
    // The list takes a copy, so the robe has to be set before the figure is added.
    mage.robe = true;
    figures.push_back(mage);
    Figure archer = Make("archer", Build::Humanoid, 1.0f, Weapon::Bow, Headgear::Cap,
                         Colours(tan, MakeRgba(60, 150, 60), MakeRgba(110, 80, 50), MakeRgba(220, 200, 120), MakeRgba(200, 150, 60), wood),
                         Colours(tan, MakeRgba(120, 100, 60), MakeRgba(80, 60, 40), MakeRgba(60, 150, 60), MakeRgba(200, 150, 60), MakeRgba(100, 60, 30)),
                         FighterClips({ MakeClip("volley", ClipKind::Shoot, "bow"), MakeClip("piercing shot", ClipKind::Shoot, "bow") }));
    archer.cape = true;
    figures.push_back(archer);

    // The town's people, each in a colour and with a thing in hand of their trade.
    struct Townsperson
    {
        const char* name;
        Weapon thing;
        Headgear head;
        Rgba body, hair;
        bool robe;
    };
    const Townsperson people[] = {
        { "npc 1", Weapon::Staff, Headgear::Hair, MakeRgba(110, 60, 140), MakeRgba(235, 235, 235), true },   // Elder Maren
        { "npc 2", Weapon::Hammer, Headgear::Hair, MakeRgba(120, 80, 50), MakeRgba(60, 40, 30), false },     // Smith Oddo
        { "npc 3", Weapon::Spear, Headgear::Cap, MakeRgba(40, 130, 120), MakeRgba(230, 170, 70), false },    // Scout Lina
        { "npc 4", Weapon::Book, Headgear::Cap, MakeRgba(220, 170, 40), MakeRgba(120, 60, 20), true },       // Merchant Tibb
        { "npc 5", Weapon::Sword, Headgear::Helm, MakeRgba(40, 60, 140), MakeRgba(90, 60, 30), false },      // Captain Hale
        { "npc 6", Weapon::Letter, Headgear::Cap, MakeRgba(200, 90, 40), MakeRgba(150, 90, 40), false },     // Postmaster Wren
    };
    for (const Townsperson& person : people)
    {
        // The trouser colour is derived from the clothes at 0.6 of their brightness, so a new
        // person needs only two colours. The same look serves as a and b, since townspeople have
        // no second set.
        Look look = Colours(skin, person.body, Shade(person.body, 0.6f), MakeRgba(240, 230, 200), person.hair, wood);
        Figure figure = Make(person.name, Build::Humanoid, 0.95f, person.thing, person.head, look, look, TownClips());
        figure.robe = person.robe;
        figures.push_back(figure);
    }
    const Look post = Colours(wood, wood, Shade(wood, 0.7f), MakeRgba(240, 230, 200), wood, wood);
    figures.push_back(Make("npc 7", Build::Post, 1.0f, Weapon::None, Headgear::None, post, post, { Clip("idle", ClipKind::Idle) }));

    // The monster kinds 11-19 and the Mine Lord (20), the boss: larger, crowned, with a great pick.
    auto beastLook = [&](Rgba body, Rgba eye) { return Colours(body, body, Shade(body, 0.7f), Shade(body, 1.4f), Shade(body, 0.5f), dark, eye); };
    const Rgba red = MakeRgba(230, 40, 30);
    figures.push_back(Make("monster 11", Build::Blob, 0.7f, Weapon::None, Headgear::None, beastLook(MakeRgba(90, 200, 90), dark),
                           beastLook(MakeRgba(90, 160, 230), dark), MonsterClips(ClipKind::Attack, "squelch")));
    Figure goblin = Make("monster 12", Build::Humanoid, 0.8f, Weapon::Club, Headgear::Ears,
                         Colours(MakeRgba(120, 170, 60), MakeRgba(130, 90, 50), MakeRgba(90, 60, 40), MakeRgba(180, 160, 90), MakeRgba(60, 90, 30), wood, red),
                         Colours(MakeRgba(150, 120, 60), MakeRgba(90, 90, 100), MakeRgba(60, 60, 70), MakeRgba(180, 160, 90), MakeRgba(60, 90, 30), wood, red),
                         MonsterClips(ClipKind::Attack, "swing"));
    figures.push_back(goblin);
    figures.push_back(Make("monster 13", Build::Beast, 0.9f, Weapon::None, Headgear::Ears, beastLook(MakeRgba(130, 130, 140), MakeRgba(250, 220, 40)),
                           beastLook(MakeRgba(90, 80, 80), MakeRgba(250, 220, 40)), MonsterClips(ClipKind::Attack, "bite")));
    Figure boar = Make("monster 14", Build::Beast, 1.0f, Weapon::None, Headgear::Horns, beastLook(MakeRgba(130, 80, 50), red),
                       beastLook(MakeRgba(90, 60, 40), red), MonsterClips(ClipKind::Attack, "bite"));
    figures.push_back(boar);
    figures.push_back(Make("monster 15", Build::Bat, 0.7f, Weapon::None, Headgear::Ears, beastLook(MakeRgba(90, 60, 110), red),
                           beastLook(MakeRgba(60, 60, 60), red), MonsterClips(ClipKind::Attack, "bite")));
    figures.push_back(Make("monster 16", Build::Eel, 0.9f, Weapon::None, Headgear::None, beastLook(MakeRgba(40, 140, 150), MakeRgba(250, 250, 120)),
                           beastLook(MakeRgba(60, 100, 60), MakeRgba(250, 250, 120)), MonsterClips(ClipKind::Attack, "squelch")));
    figures.push_back(Make("monster 17", Build::Spider, 1.0f, Weapon::None, Headgear::None, beastLook(MakeRgba(70, 50, 40), MakeRgba(240, 60, 200)),
                           beastLook(MakeRgba(40, 40, 50), MakeRgba(240, 60, 200)), MonsterClips(ClipKind::Attack, "bite")));
    // Having neither weapon nor headgear is what makes a humanoid broad in DrawHumanoid. Giving
    // this one either would also shrink its trunk, limbs and fists to normal width and remove the
    // marks on its chest.
    figures.push_back(Make("monster 18", Build::Humanoid, 1.3f, Weapon::None, Headgear::None,
                           Colours(MakeRgba(140, 130, 120), MakeRgba(120, 110, 100), MakeRgba(100, 90, 85), MakeRgba(110, 200, 230), MakeRgba(120, 110, 100), dark, MakeRgba(110, 220, 250)),
                           Colours(MakeRgba(150, 100, 80), MakeRgba(130, 90, 70), MakeRgba(110, 80, 60), MakeRgba(250, 160, 60), MakeRgba(130, 90, 70), dark, MakeRgba(250, 160, 60)),
                           MonsterClips(ClipKind::Attack, "slam")));
    figures.push_back(Make("monster 19", Build::Humanoid, 0.95f, Weapon::Pick, Headgear::Skull,
                           Colours(MakeRgba(235, 230, 215), MakeRgba(235, 230, 215), MakeRgba(235, 230, 215), MakeRgba(90, 80, 70), MakeRgba(235, 230, 215), steel, MakeRgba(250, 120, 40)),
                           Colours(MakeRgba(200, 200, 180), MakeRgba(120, 100, 80), MakeRgba(200, 200, 180), MakeRgba(90, 80, 70), MakeRgba(200, 200, 180), steel, MakeRgba(120, 250, 120)),
                           MonsterClips(ClipKind::Attack, "swing")));
    Figure lord = Make("monster 20", Build::Humanoid, 1.6f, Weapon::Pick, Headgear::Crown,
                       Colours(MakeRgba(110, 90, 120), MakeRgba(60, 30, 40), MakeRgba(40, 30, 30), gold, MakeRgba(30, 20, 20), MakeRgba(170, 60, 200), MakeRgba(255, 60, 40)),
                       Colours(MakeRgba(110, 90, 120), MakeRgba(20, 20, 30), MakeRgba(20, 20, 20), MakeRgba(250, 90, 40), MakeRgba(30, 20, 20), MakeRgba(250, 90, 40), MakeRgba(255, 200, 40)),
                       FighterClips({ MakeClip("cleave", ClipKind::Attack, "slam"), MakeClip("whirl", ClipKind::Spin, "whirl") }));
    lord.cape = true;
    figures.push_back(lord);

    // The pet: a small cat that follows its owner.
    figures.push_back(Make("pet", Build::Beast, 0.55f, Weapon::None, Headgear::Ears, beastLook(MakeRgba(240, 150, 50), MakeRgba(60, 180, 60)),
                           beastLook(MakeRgba(80, 80, 90), MakeRgba(60, 180, 60)),
                           { Clip("idle", ClipKind::Idle), Clip("walk", ClipKind::Walk), MakeClip("attack", ClipKind::Attack, "bite"),
                             Clip("victory", ClipKind::Victory) }));
    // The second pet of the pet table: a dog.
    figures.push_back(Make("pet 2", Build::Beast, 0.6f, Weapon::None, Headgear::Ears, beastLook(MakeRgba(170, 120, 70), MakeRgba(40, 30, 30)),
                           beastLook(MakeRgba(230, 225, 215), MakeRgba(40, 30, 30)),
                           { Clip("idle", ClipKind::Idle), Clip("walk", ClipKind::Walk), MakeClip("attack", ClipKind::Attack, "bite"),
                             Clip("victory", ClipKind::Victory) }));
    return figures;
}
