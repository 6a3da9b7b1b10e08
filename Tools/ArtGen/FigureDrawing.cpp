/*
 * Paints one pose of a figure onto a canvas out of simple shapes. DrawFigure is the way in: it
 * whitens the colours for a hit, works out how far the figure has fallen, sets up a Pen at the
 * feet and hands over to the routine for the build. Those routines work in unscaled units with the
 * feet at the origin, x growing forwards and y downwards, so heights above the ground are
 * negative. Shapes cover what was painted before them, which makes the order of the calls the
 * depth order: far limbs first, near ones last.
 */
#include "FigureDrawing.h"

#include <cmath>

#include "Pen.h"

namespace
{

// The eye keeps its colour, so it stays readable in the pale figure. Even a full flash of 1 blends
// in only 0.55 of white, which leaves the figure's own colours recognisable.
Look Flashed(const Look& look, float flash)
{
    if (flash <= 0.0f)
        return look;
    const Rgba white = MakeRgba(255, 250, 245);
    const float t = 0.55f * flash;
    return Look { Mix(look.skin, white, t), Mix(look.body, white, t), Mix(look.legs, white, t), Mix(look.trim, white, t),
                  Mix(look.hair, white, t), Mix(look.weapon, white, t), look.eye };
}

// The angle is the front arm's plus the pose's extra weapon tilt. Sword, club, pick, hammer and
// bow follow it fully, the staff by a quarter, and the spear, book and letter ignore it and move
// only with the hand.
void DrawWeapon(Pen& pen, Weapon weapon, Point hand, float angle, const Look& look)
{
    const Rgba wood = MakeRgba(130, 86, 46);
    switch (weapon)
    {
    case Weapon::Sword:
    {
        // The blade points 0.9 radians further forward than the arm, so it does not look like a
        // longer arm: an arm hanging at 0.2 holds it at 1.1, ahead and slightly down. The guard
        // below lies at a right angle to it, 4 units to each side of the hand.
        const float blade = angle + 0.9f;
        pen.Limb(hand, Swing(hand, 32, blade), 4.5f, look.weapon);
        pen.Line(Swing(hand, 3, blade), Swing(hand, 30, blade), 1.2f, Shade(look.weapon, 1.5f));
        pen.Limb(Swing(hand, 4, blade + 1.57f), Swing(hand, 4, blade - 1.57f), 3, look.trim);
        break;
    }
    case Weapon::Staff:
    {
        // The two ends lie half a turn apart, so the staff is one straight line of 48 units
        // through the hand. Taking a quarter of the angle keeps it near upright: an arm stretched
        // out at 1.6 tilts it by only 0.4.
        const Point top = Swing(hand, 30, kPi + 0.25f * angle), bottom = Swing(hand, 18, 0.25f * angle);
        pen.Limb(bottom, top, 3.5f, look.weapon);
        pen.Ellipse(top, 5.5f, 5.5f, look.trim);
        pen.Dot(Point { top.x - 1.5f, top.y - 1.5f }, 2, Shade(look.trim, 1.6f));
        break;
    }
    case Weapon::Bow:
    {
        const float facing = angle;
        Point previous = Swing(hand, 20, facing + 1.3f);
        // The first tip is kept because the loop overwrites previous, and the string needs both
        // ends.
        const Point first = previous;
        // Eight short pieces make the curve, sweeping from 1.3 radians on one side of the aim to
        // 1.3 on the other. The radius swells from 20 to 26 at i = 4, measured from a point 6
        // behind the hand, so the middle of the bow stands 20 in front of the hand.
        for (int i = 1; i <= 8; ++i)
        {
            const float t = facing + 1.3f - 2.6f * i / 8.0f;
            const float bend = 20 + 6 * std::sin(kPi * i / 8.0f);
            const Point next = Swing(Point { hand.x - 6 * std::sin(facing), hand.y - 6 * std::cos(facing) }, bend, t);
            pen.Limb(previous, next, 3, look.weapon);
            previous = next;
        }
        // After the loop previous holds the last tip, so this line is the string between the two
        // ends.
        pen.Line(first, previous, 1, MakeRgba(240, 240, 230));
        break;
    }
    case Weapon::Club:
        pen.Limb(hand, Swing(hand, 22, angle + 0.9f), 8, look.weapon);
        break;
    case Weapon::Pick:
    case Weapon::Hammer:
    {
        // Both tools share a handle that sticks out 6 behind the hand and 28 ahead, and their
        // heads are built around its far end. The pick's head takes the look's weapon colour,
        // while the hammer's is a fixed grey.
        const float shaft = angle + 0.9f;
        const Point end = Swing(hand, 28, shaft);
        pen.Limb(Swing(hand, 6, shaft + kPi), end, 3.5f, wood);
        // The pick's points reach 14 to either side, bent a little forward from the right angle
        // (1.2 against 1.57). The hammer's four corners all lie 7 from the end of the handle,
        // which makes a block of roughly 8 by 11.
        if (weapon == Weapon::Pick)
            pen.Polygon({ Swing(end, 14, shaft + 1.2f), Swing(end, 4, shaft + kPi * 0.5f - 0.4f), Swing(end, 4, shaft - kPi * 0.5f + 0.4f),
                          Swing(end, 14, shaft - 1.2f), Swing(end, 3, shaft) },
                        look.weapon);
        else
            pen.Polygon({ Swing(end, 7, shaft + 0.9f), Swing(end, 7, shaft + 2.2f), Swing(end, 7, shaft - 2.2f), Swing(end, 7, shaft - 0.9f) },
                        MakeRgba(120, 120, 130));
        break;
    }
    case Weapon::Book:
        // Built from plain offsets and not with Swing, so the book stays upright however the arm
        // turns.
        pen.Polygon({ { hand.x - 2, hand.y - 9 }, { hand.x + 10, hand.y - 9 }, { hand.x + 10, hand.y + 5 }, { hand.x - 2, hand.y + 5 } },
                    MakeRgba(150, 40, 40));
        pen.Line({ hand.x, hand.y - 7 }, { hand.x, hand.y + 3 }, 1.5f, MakeRgba(240, 220, 120));
        break;
    case Weapon::Spear:
    {
        // The lean of 0.15 is fixed, so the shaft stands nearly upright in every pose, 40 above
        // the hand and 30 below. The tip repeats the same angle to stay in line with it.
        const Point top = Swing(hand, 40, kPi + 0.15f), bottom = Swing(hand, 30, 0.15f);
        pen.Limb(bottom, top, 3, wood);
        pen.Polygon({ Swing(top, 9, kPi + 0.15f), Swing(top, 4, 1.6f), Swing(top, 4, -1.5f) }, look.weapon);
        break;
    }
    case Weapon::Letter:
        pen.Polygon({ { hand.x - 1, hand.y - 7 }, { hand.x + 11, hand.y - 7 }, { hand.x + 11, hand.y + 1 }, { hand.x - 1, hand.y + 1 } },
                    MakeRgba(250, 248, 235));
        pen.Line({ hand.x, hand.y - 6 }, { hand.x + 5, hand.y - 3 }, 1, MakeRgba(180, 60, 50));
        pen.Line({ hand.x + 10, hand.y - 6 }, { hand.x + 5, hand.y - 3 }, 1, MakeRgba(180, 60, 50));
        break;
    case Weapon::None:
        break;
    }
}

// Headgear comes in two layers: what lies behind the face is painted before the head's circle, and
// what sits on it after the eye and mouth. The hood has a part in each.
void DrawHead(Pen& pen, Headgear head, Point centre, const Look& look, float open)
{
    const float r = 11;
    if (head == Headgear::Hood)
    {
        pen.Polygon({ { centre.x - 14, centre.y + 9 }, { centre.x - 13, centre.y - 10 }, { centre.x - 6, centre.y - 22 },
                      { centre.x + 10, centre.y - 12 }, { centre.x + 14, centre.y + 9 } },
                    look.body);
    }
    // The circle painted next hides the roots of the ears, so the triangles may reach into the
    // head.
    if (head == Headgear::Ears)
    {
        pen.Polygon({ { centre.x - 9, centre.y - 5 }, { centre.x - 14, centre.y - 19 }, { centre.x - 2, centre.y - 9 } }, look.skin);
        pen.Polygon({ { centre.x + 3, centre.y - 9 }, { centre.x + 10, centre.y - 20 }, { centre.x + 9, centre.y - 4 } }, look.skin);
    }
    pen.Ellipse(centre, r, r, look.skin);
    // The eye looks forward; a skull has a dark socket with a glow in it.
    const Point eye { centre.x + 5, centre.y - 1 };
    // A skull has teeth in place of a mouth, so the return skips the open and shut mouths and the
    // headgear switch. Only the forward socket gets the glow.
    if (head == Headgear::Skull)
    {
        pen.Dot(eye, 3.2f, MakeRgba(30, 25, 25));
        pen.Dot({ centre.x - 2, centre.y - 1 }, 2.8f, MakeRgba(30, 25, 25));
        pen.Dot(eye, 1.4f, look.eye);
        for (int i = 0; i < 4; ++i)
            pen.Line({ centre.x + 1 + 2.5f * i, centre.y + 6 }, { centre.x + 1 + 2.5f * i, centre.y + 9 }, 1, MakeRgba(60, 50, 45));
        return;
    }
    pen.Dot(eye, 2.0f, look.eye);
    // The mouth has two states and no steps between. The poses set open to 0 or 1, so any
    // threshold between them gives the same picture.
    if (open > 0.5f)
        pen.Dot({ centre.x + 7, centre.y + 6 }, 2.0f, MakeRgba(110, 30, 30));
    else
        pen.Line({ centre.x + 4, centre.y + 6 }, { centre.x + 9, centre.y + 5 }, 1.2f, MakeRgba(110, 50, 40));
    switch (head)
    {
    case Headgear::Helm:
        pen.Polygon({ { centre.x - 12, centre.y - 1 }, { centre.x - 11, centre.y - 9 }, { centre.x - 4, centre.y - 14 }, { centre.x + 5, centre.y - 14 },
                      { centre.x + 12, centre.y - 7 }, { centre.x + 12, centre.y - 3 } },
                    look.trim);
        // The nose guard and plume follow the helm's shape so that they lie on top of it. The
        // plume takes the clothes' colour and so changes with the look.
        pen.Line({ centre.x + 8, centre.y - 4 }, { centre.x + 8, centre.y + 4 }, 2.5f, Shade(look.trim, 0.7f));
        pen.Line({ centre.x - 4, centre.y - 13 }, { centre.x - 8, centre.y - 20 }, 3, look.body);
        break;
    case Headgear::Hood:
        // The front edge of the hood, laid over the brow so that the face appears to sit inside
        // the cloth painted before it.
        pen.Line({ centre.x - 9, centre.y - 8 }, { centre.x + 6, centre.y - 10 }, 4, look.body);
        break;
    case Headgear::Cap:
        pen.Polygon({ { centre.x - 12, centre.y - 3 }, { centre.x - 9, centre.y - 13 }, { centre.x + 5, centre.y - 14 }, { centre.x + 10, centre.y - 6 },
                      { centre.x + 17, centre.y - 4 } },
                    Shade(look.body, 0.8f));
        pen.Line({ centre.x - 6, centre.y - 12 }, { centre.x - 14, centre.y - 22 }, 2, look.trim);
        break;
    case Headgear::Hair:
        pen.Polygon({ { centre.x - 12, centre.y + 6 }, { centre.x - 12, centre.y - 7 }, { centre.x - 3, centre.y - 13 }, { centre.x + 8, centre.y - 10 },
                      { centre.x + 3, centre.y - 6 }, { centre.x - 5, centre.y - 2 } },
                    look.hair);
        break;
    case Headgear::Crown:
        pen.Polygon({ { centre.x - 10, centre.y - 7 }, { centre.x - 12, centre.y - 22 }, { centre.x - 5, centre.y - 14 }, { centre.x, centre.y - 25 },
                      { centre.x + 5, centre.y - 14 }, { centre.x + 12, centre.y - 22 }, { centre.x + 10, centre.y - 7 } },
                    look.trim);
        pen.Dot({ centre.x, centre.y - 12 }, 2, MakeRgba(220, 30, 60));
        // A thick band in the hair colour across the jaw, painted after the mouth and so partly
        // over it.
        pen.Limb({ centre.x - 10, centre.y + 3 }, { centre.x + 6, centre.y + 12 }, 5, look.hair);
        break;
    default:
        break;
    }
}

// The joints are worked out from the hip upwards, so bob and lean carry through to the head and
// hands. Then the parts are painted from the far side to the near one: cape, back arm, legs,
// trunk, head, weapon, front arm.
void DrawHumanoid(Pen& pen, const Figure& figure, const Look& look, const Pose& pose)
{
    // There is no build of its own for a heavy figure; bare hands and a bare head mark it. Trunk
    // and limbs then grow by 1.5, and the hands by its square: 3.5 becomes about 7.9, which gives
    // large fists.
    const bool bruiser = figure.weapon == Weapon::None && figure.head == Headgear::None;
    const float width = bruiser ? 1.5f : 1.0f;
    // The hip takes half of the bob and the shoulder the whole, so breathing moves the chest more
    // than the legs. With legs of 36 and no bob the feet end 2 above the ground line; a bob of -6
    // lifts the hip by 3 and the feet with it.
    const Point hip { 0, -38 + pose.bob * 0.5f };
    // The lean turns a trunk of 28 about the hip. At 0.25 the shoulder moves about 7 forward and
    // drops by less than 1.
    const Point shoulder { hip.x + 28 * std::sin(pose.lean), hip.y - 28 * std::cos(pose.lean) + pose.bob * 0.5f };
    const Point head { shoulder.x + 3 + 4 * std::sin(pose.lean), shoulder.y - 13 };
    const Point backShoulder { shoulder.x - 6 * width, shoulder.y + 2 }, frontShoulder { shoulder.x + 4 * width, shoulder.y + 2 };

    if (figure.cape)
        pen.Polygon({ { backShoulder.x - 2, backShoulder.y - 2 }, { frontShoulder.x, frontShoulder.y - 3 }, { hip.x - 8, hip.y + 22 },
                      { hip.x - 22, hip.y + 18 } },
                    Shade(look.trim, 0.75f));
    const Point backHand = Swing(backShoulder, 26, pose.armBack);
    // The far arm and leg are darkened to 0.7 so that they stand apart from the near ones, which
    // use the same colour.
    pen.Limb(backShoulder, backHand, 7 * width, Shade(look.body, 0.7f));
    pen.Ellipse(backHand, 3.5f * width * width, 3.5f * width * width, Shade(look.skin, 0.8f));
    // The short pale stroke belongs to the back hand and turns with that arm, so it moves as the
    // arm draws and lets go. It appears in every pose of a figure with a bow.
    if (figure.weapon == Weapon::Bow)
        pen.Line(backHand, Swing(backHand, 10, pose.armBack + 1.2f), 1.5f, MakeRgba(240, 230, 210));
    pen.Limb(hip, Swing(hip, 36, pose.legBack), 8 * width, Shade(look.legs, 0.7f));
    pen.Limb(hip, Swing(hip, 36, pose.legFront), 8 * width, look.legs);
    const float hipHalf = 9 * width, shoulderHalf = 11 * width;
    // The hem is fixed at 2 above the ground and does not follow the hip, so the robe stretches
    // and does not hover when the body bobs. It covers most of the legs, but a full stride puts a
    // foot 36 * sin(0.5), about 17, from the middle, past the hem's 15, and the step still shows.
    if (figure.robe)
        pen.Polygon({ { shoulder.x - shoulderHalf, shoulder.y }, { shoulder.x + shoulderHalf, shoulder.y }, { hip.x + 15, -2 }, { hip.x - 15, -2 } },
                    look.body);
    else
        pen.Polygon({ { shoulder.x - shoulderHalf, shoulder.y }, { shoulder.x + shoulderHalf, shoulder.y }, { hip.x + hipHalf, hip.y + 4 },
                      { hip.x - hipHalf, hip.y + 4 } },
                    look.body);
    // The belt is painted after the trunk and takes its width from the hip, so it stays inside the
    // edges for the broad figure too.
    pen.Line({ hip.x - hipHalf + 1, hip.y - 1 }, { hip.x + hipHalf - 1, hip.y - 1 }, 3, look.trim);
    if (bruiser)
    {
        pen.Dot({ shoulder.x + 2, shoulder.y + 10 }, 4, look.trim);
        pen.Dot({ shoulder.x - 6, shoulder.y + 16 }, 2.5f, look.trim);
    }
    // The head comes before the front arm and the weapon, so a raised arm passes in front of the
    // face.
    DrawHead(pen, figure.head, head, look, pose.open);
    const Point frontHand = Swing(frontShoulder, 26, pose.armFront);
    // The weapon is painted before the arm and hand, which then cover its grip, so the figure
    // seems to hold it.
    DrawWeapon(pen, figure.weapon, frontHand, pose.armFront + pose.weapon, look);
    pen.Limb(frontShoulder, frontHand, 7 * width, look.body);
    pen.Ellipse(frontHand, 3.5f * width * width, 3.5f * width * width, look.skin);
    // The light comes last and shines over the hand and weapon. A wide translucent disc in the
    // trim colour lies under a smaller, brighter one; at a glow of 0.6 their sizes are 6 and 3.
    if (pose.glow > 0.0f)
    {
        pen.Dot(frontHand, 10 * pose.glow, Rgba { look.trim.r, look.trim.g, look.trim.b, 110 });
        pen.Dot(frontHand, 5 * pose.glow, MakeRgba(255, 255, 230, 220));
    }
}

// The arm angles and the weapon are not used here. An attack shows through lean, legs and open:
// the body lunges, the jaw drops, and head and tail lift.
void DrawBeast(Pen& pen, const Figure& figure, const Look& look, const Pose& pose)
{
    // The body takes half of the lunge and the head the whole, so the neck seems to stretch. A
    // lean of 0.25 gives 3.5: the body moves 1.75 and the head 3.5.
    const float lunge = 14 * pose.lean;
    const Point body { lunge * 0.5f, -26 + pose.bob };
    for (const float x : { -16.0f, 16.0f })
    {
        const Point top { body.x + x, body.y + 6 };
        // The two legs of a pair swing against each other. In a walk legBack is the negative of
        // legFront, so the near foreleg moves with the far hind leg, as in a trot.
        const float swing = x > 0 ? pose.legFront : pose.legBack;
        pen.Limb({ top.x - 3, top.y }, Swing({ top.x - 3, top.y }, 20, -swing), 6, Shade(look.legs, 0.8f));
        pen.Limb({ top.x + 3, top.y }, Swing({ top.x + 3, top.y }, 20, swing), 6, look.legs);
    }
    // The tail goes in before the body, whose ellipse hides its root.
    pen.Limb({ body.x - 24, body.y - 2 }, { body.x - 36, body.y - 12 - 4 * pose.open }, 5, look.body);
    pen.Ellipse(body, 27, 13, look.body);
    pen.Ellipse({ body.x + 2, body.y + 5 }, 16, 5, look.trim);
    const Point head { body.x + 28 + lunge * 0.5f, body.y - 9 - 3 * pose.open };
    if (figure.head == Headgear::Ears)
    {
        pen.Polygon({ { head.x - 8, head.y - 4 }, { head.x - 8, head.y - 18 }, { head.x - 1, head.y - 8 } }, look.body);
        pen.Polygon({ { head.x, head.y - 7 }, { head.x + 4, head.y - 19 }, { head.x + 7, head.y - 6 } }, look.body);
    }
    pen.Ellipse(head, 12, 10, look.body);
    pen.Ellipse({ head.x + 11, head.y + 4 - pose.open }, 7, 5, Shade(look.body, 1.2f));
    if (pose.open > 0.5f)
        pen.Polygon({ { head.x + 6, head.y + 8 }, { head.x + 18, head.y + 12 }, { head.x + 8, head.y + 12 } }, MakeRgba(150, 30, 40));
    pen.Dot({ head.x + 17, head.y + 2 - pose.open }, 2.2f, MakeRgba(30, 25, 25));
    pen.Dot({ head.x + 3, head.y - 3 }, 2.4f, look.eye);
    // On a beast this headgear means one tusk at the snout and three bristles along the back, not
    // horns on the skull. The bristles are fixed to the body, so they do not follow the head's
    // extra lunge.
    if (figure.head == Headgear::Horns)
    {
        pen.Limb({ head.x + 11, head.y + 7 }, { head.x + 13, head.y - 3 }, 3, MakeRgba(245, 240, 225));
        for (int i = 0; i < 3; ++i)
            pen.Line({ body.x - 10 + 8.0f * i, body.y - 13 }, { body.x - 12 + 8.0f * i, body.y - 19 }, 2, look.hair);
    }
}

void DrawBlob(Pen& pen, const Look& look, const Pose& pose)
{
    // Width is multiplied and height divided by the same factor, so the area stays the same and
    // the body looks soft. A lean of 0.25 gives 1.0875, about 26 by 18; a recoil of -0.3 gives
    // 0.895, narrower and taller. The factor must stay above 0; the strongest jump, a bob of -6,
    // gives 0.76.
    const float stretch = 1 + 0.35f * pose.lean + 0.04f * pose.bob;
    const float rx = 24 * stretch, ry = 20 / stretch;
    // The centre sits one vertical radius above the ground, so the underside touches it however
    // flat the body gets.
    const Point centre { 8 * pose.lean, -ry };
    pen.Ellipse(centre, rx, ry, look.body);
    pen.Ellipse({ centre.x - 6, centre.y - ry * 0.45f }, rx * 0.3f, ry * 0.2f, Shade(look.body, 1.5f));
    pen.Dot({ centre.x + 6, centre.y - 3 }, 3.5f, MakeRgba(250, 250, 250));
    pen.Dot({ centre.x + 15, centre.y - 3 }, 3.5f, MakeRgba(250, 250, 250));
    pen.Dot({ centre.x + 7, centre.y - 3 }, 1.8f, look.eye);
    pen.Dot({ centre.x + 16, centre.y - 3 }, 1.8f, look.eye);
    if (pose.open > 0.5f)
        pen.Ellipse({ centre.x + 11, centre.y + 7 }, 4, 3, MakeRgba(60, 30, 30));
}

void DrawBat(Pen& pen, const Look& look, const Pose& pose)
{
    // The body hovers 52 above the ground, and the bob counts double, so it floats more visibly
    // than a walker breathes.
    const Point body { 6 * pose.lean, -52 + 2 * pose.bob };
    // The front arm's angle drives the wings, and the bob is added inside the sine so that they
    // also beat when the arm hardly moves. The two idle poses give about 4.7 and 13.1. A positive
    // value raises the wing tips.
    const float flap = std::sin(pose.armFront * 1.7f + pose.bob) * 14;
    // Both wings come from the same points mirrored by side. The far one is darker and goes first,
    // and the body painted later covers both roots.
    for (const float side : { -1.0f, 1.0f })
    {
        const Rgba wing = side < 0 ? Shade(look.body, 0.7f) : look.body;
        pen.Polygon({ { body.x + 4 * side, body.y - 4 }, { body.x + 30 * side, body.y - 10 - flap }, { body.x + 26 * side, body.y + 4 - flap * 0.5f },
                      { body.x + 16 * side, body.y + 2 }, { body.x + 6 * side, body.y + 8 } },
                    wing);
    }
    pen.Polygon({ { body.x - 7, body.y - 8 }, { body.x - 6, body.y - 20 }, { body.x - 1, body.y - 10 } }, look.body);
    pen.Polygon({ { body.x + 1, body.y - 10 }, { body.x + 6, body.y - 20 }, { body.x + 7, body.y - 8 } }, look.body);
    pen.Ellipse(body, 9, 11, look.body);
    pen.Dot({ body.x + 3, body.y - 4 }, 2.2f, look.eye);
    pen.Dot({ body.x - 3, body.y - 4 }, 2.2f, look.eye);
    pen.Line({ body.x - 2, body.y + 6 }, { body.x - 1, body.y + 10 }, 1.5f, MakeRgba(250, 250, 250));
    pen.Line({ body.x + 2, body.y + 6 }, { body.x + 1, body.y + 10 }, 1.5f, MakeRgba(250, 250, 250));
}

void DrawEel(Pen& pen, const Look& look, const Pose& pose)
{
    // Legs, bob and arm all push the wave along the body, so any clip that moves one of them makes
    // the eel wriggle.
    const float phase = pose.legFront * 3 + pose.bob * 0.4f + pose.armFront;
    Point previous {};
    for (int i = 0; i <= 12; ++i)
    {
        // The lean is shared out along the body: none at the tail, the full 10 * lean at the last
        // point. In an attack the tail stays where it is while the head shoots forward.
        const float x = -34 + 5.0f * i + 10 * pose.lean * i / 12.0f;
        const Point p { x, -16 - 7 * std::sin(x / 9 + phase) };
        // Thirteen points make twelve pieces, so the first point only sets previous. The pieces
        // thicken from 8.6 at the tail to 15.2 behind the head, and the two alternating shades
        // give the body rings.
        if (i > 0)
            pen.Limb(previous, p, 8 + 0.6f * i, i % 2 ? look.body : Shade(look.body, 0.9f));
        previous = p;
    }
    // After the loop previous is the front end of the body, so the head stays attached whatever
    // the wave and the lean do.
    const Point head { previous.x + 7, previous.y - 2 };
    pen.Polygon({ { head.x - 14, head.y - 6 }, { head.x - 8, head.y - 16 }, { head.x - 2, head.y - 7 } }, look.trim);
    pen.Ellipse(head, 11, 8, look.body);
    pen.Dot({ head.x + 3, head.y - 3 }, 2.5f, look.eye);
    if (pose.open > 0.5f)
        pen.Polygon({ { head.x + 4, head.y + 2 }, { head.x + 13, head.y - 1 }, { head.x + 12, head.y + 6 } }, MakeRgba(140, 30, 40));
}

void DrawSpider(Pen& pen, const Look& look, const Pose& pose)
{
    const Point abdomen { -10 + 6 * pose.lean, -24 + pose.bob }, head { 14 + 10 * pose.lean, -22 + pose.bob };
    for (int i = 0; i < 4; ++i)
        for (const float side : { -1.0f, 1.0f })
        {
            // Neighbouring legs take opposite angles in a walk, and the two sides mirror each
            // other. At a full stride the foot moves 8 * 0.5 = 4 units one way on the near side
            // and 4 the other way on the far side.
            const float phase = (i % 2 ? pose.legFront : pose.legBack) * side;
            const Point root { 2 + 3.0f * i - 4, -22 + pose.bob };
            // The values are -18, -6, 6 and 18, so two legs reach back and two forward, the outer
            // ones furthest.
            const float reach = (i - 1.5f) * 12;
            const Point knee { root.x + reach * 1.1f + 4 * phase, root.y - 14 };
            // The foot stays at height 0 while root and knee follow the bob, so the body rises and
            // sinks over planted feet.
            const Point foot { root.x + reach * 1.8f + 8 * phase, 0 };
            const Rgba colour = side < 0 ? Shade(look.legs, 0.7f) : look.legs;
            pen.Limb(root, knee, 4, colour);
            pen.Limb(knee, foot, 3.5f, colour);
        }
    // Painted after the legs to hide where they join. The mark on the back shares the eye colour,
    // so changing that colour in a look changes both.
    pen.Ellipse(abdomen, 18, 14, look.body);
    pen.Ellipse({ abdomen.x - 2, abdomen.y - 3 }, 6, 5, look.eye);
    pen.Ellipse(head, 10, 8, Shade(look.body, 1.1f));
    for (int i = 0; i < 3; ++i)
        pen.Dot({ head.x + 2 + 3.0f * i, head.y - 3 + (i == 1 ? -1.0f : 0.0f) }, 1.6f, look.eye);
    if (pose.open > 0.5f)
    {
        pen.Line({ head.x + 8, head.y + 4 }, { head.x + 12, head.y + 10 }, 2, MakeRgba(240, 240, 230));
        pen.Line({ head.x + 5, head.y + 5 }, { head.x + 7, head.y + 11 }, 2, MakeRgba(240, 240, 230));
    }
}

void DrawPost(Pen& pen, const Look& look, const Pose& pose)
{
    pen.Limb({ 0, 0 }, { 0, -76 }, 6, look.body);
    // Only the left edge of the upper board takes the bob, so in the idle clip the board tips by
    // 1.5 at that end while its pointed end, the post and the lower board stay still.
    const float swing = pose.bob;
    pen.Polygon({ { -20, -72 + swing }, { 20, -72 }, { 30, -64 }, { 20, -56 }, { -20, -56 + swing } }, look.trim);
    pen.Polygon({ { 18, -48 }, { -20, -48 }, { -28, -41 }, { -20, -34 }, { 18, -34 } }, Shade(look.trim, 0.9f));
    pen.Line({ -12, -64 }, { 14, -64 }, 2, MakeRgba(90, 60, 40));
    pen.Line({ -16, -41 }, { 10, -41 }, 2, MakeRgba(90, 60, 40));
}
}

void DrawFigure(Canvas& canvas, Point ground, const Figure& figure, const Look& look, const Pose& pose)
{
    // The colours come from the look passed in, not from the figure's own a or b, so the caller
    // chooses the set. The whitened copy lasts for this one drawing.
    const Look shown = Flashed(look, pose.flash);
    // A falling person turns backwards about the feet and slides forward to stay in the cell; a
    // beast is knocked flat.
    const bool upright = figure.build == Build::Humanoid || figure.build == Build::Post;
    // A full fall turns the figure by 1.45 radians, about 83 degrees, so it lies almost flat.
    const float turn = upright ? -1.45f * pose.fall : 0.0f;
    // The slide is multiplied by the size because it is in canvas pixels, unlike the units of the
    // drawing routines. For the largest figure, at 1.6, a full fall moves the feet by 73.6.
    const Point feet { ground.x + (upright ? 46 * figure.size * pose.fall : 0.0f), ground.y };
    // Other builds do not turn; their height shrinks instead, to 0.45 of itself at a full fall and
    // about 0.64 at the middle death pose of 0.65. Turn and slide stay 0 for them.
    Pen pen(canvas, feet, figure.size, turn, upright ? 1.0f : 1.0f - 0.55f * pose.fall, MakeRgba(28, 22, 26));
    switch (figure.build)
    {
    case Build::Humanoid:
        DrawHumanoid(pen, figure, shown, pose);
        break;
    case Build::Beast:
        DrawBeast(pen, figure, shown, pose);
        break;
    case Build::Blob:
        DrawBlob(pen, shown, pose);
        break;
    case Build::Bat:
        DrawBat(pen, shown, pose);
        break;
    case Build::Eel:
        DrawEel(pen, shown, pose);
        break;
    case Build::Spider:
        DrawSpider(pen, shown, pose);
        break;
    case Build::Post:
        DrawPost(pen, shown, pose);
        break;
    }
}
