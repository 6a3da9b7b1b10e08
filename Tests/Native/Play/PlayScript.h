#pragma once
// A play script: the steps a scripted player takes, one a line. Arguments are words or texts in
// double quotes (with \" and \\); '#' starts a comment line. A step that waits takes a time limit in
// seconds of game time after "within" (10 when none is given): the frames it runs, each a 60th of
// a second of the game's clock however long it took, so that a loaded machine's slow frames do not
// fail it; the wall clock only guards against a hang (twenty times the limit, two minutes at least).
// A step on a path whose scene is left fails at once: when an object the path leads through (below
// its root) was there as the step began and a level load took it, with no object at that part of
// the path in the level loaded after it (the game's loading scene between two scenes aside), the
// object can never appear.
//   tap "<path>"                  the object at that scene path, at the centre of its box on the screen, once
//                                 a player could tap it there: active, drawing something seen, on the screen
//                                 and reached by the interface's hit test (else the step fails, naming why)
//   tap at <x> <y>                a point of the view, 0..1 from the top left
//   drag "<from>" "<to>"          a finger put down on one widget, moved over a few frames to the
//                                 other and lifted there
//   hold at <x> <y> for <n>       a finger kept on a point of the view for n frames (the battle's stick)
//   type "<text>"                 text typed on the keyboard, once a text field a player sees has the focus
//   key <name>                    a key pressed and released: return, escape, backspace, tab, space, up,
//                                 down, left, right, or a lower-case letter or digit
//   hold key <name> for <n>       that key kept down for n frames (the battle's keys)
//   wait object "<path>"          an active object at that path
//   wait gone "<path>"            no active object at that path
//   wait text "<path>" "<text>"   the text widget at that path shows exactly that text
//   wait filled "<path>"          the text widget at that path shows some text (a server's suggestion)
//   wait shown "<text>"           some active text widget shows a text holding that text
//   wait message "<text>"         a line of the game server's transcript holds that text
//   wait mark "<name>"            another player has set the mark
//   wait frames <n>               n frames run
//   wait seconds <s>              s seconds pass on the wall clock, however many frames that takes (a
//                                 fighter's rhythm: the battle's monsters decide on the server's clock,
//                                 which a loaded machine does not slow as it slows the frames)
//   frame time <ms>               from here on each frame lasts at least that many milliseconds of
//                                 the wall clock, as on a loaded machine (the driver's own cases)
//   mark "<name>"                 sets a mark other players wait for
//   capture "<name>" [tolerance <pixels per thousand>]
//                                 the frame to <name>.png, compared with the reference of that name,
//                                 once the interface's one-shot animations (transitions and springs,
//                                 which run on the real clock) have ended; the layout is checked as well
//   mask "<path>"                 the next capture paints the box on the screen of what the object at
//                                 that path draws (its widgets, else its collider) in one flat colour,
//                                 in the frame it compares and in the reference it records: a part
//                                 that follows the machine's pace (a timer, a clock, a scrolled
//                                 backdrop) is left out of the comparison; masks add up until then
//   check layout                  no layout fault on the screen (texts outside their boxes, broken inside
//                                 a word or over other texts, interactive widgets partly off screen, a
//                                 missing sprite or texture or a whole atlas sheet drawn, a window open
//                                 with no close button a player can tap)
//   allow layout "<path>" "<reason>"
//                                 from here on the layout faults of that widget and those below it are
//                                 known and reported, not failed
//   no errors                     no error line was logged so far
//   no warnings                   no warning or error line was logged so far
//   hide "<path>"                 deactivates that object (a decoration that would make frames differ)
//   dump "<path>"                 prints the active objects below that path (for writing scripts)
//   measure <n> "<name>"          runs n frames and prints their mean time: the whole frame, the main
//                                 thread's and the process's CPU time, the player loop's phases, and
//                                 the device's draw calls, state changes, vertices and batches
//   repeat <n> ... end            the steps between, n times over (blocks nest)
//   repeat <n> until "<path>" ... end
//                                 the steps between, at most n times, until an active object is at that
//                                 path: no round begins then, and a round ends before its next frame once
//                                 the object shows (a held finger or key let go), so that a fight's taps
//                                 stop when its result shows
//   expect object "<path>" ... end
//   expect gone "<path>" ... end  the steps between, failing at once (before any frame of theirs) when no
//                                 active object is at that path, or when one is: a battle's steps end the
//                                 run as soon as the battle is over or lost, rather than going on in the town
//   particles <n> at "<path>"     a particle system of about n live particles under that object
//                                 (steady emission, one-second lives; simulated, not drawn): a load
//                                 for a measure where the scene has none

#include <string>
#include <vector>

enum PlayStepKind
{
    kPlayTap,
    kPlayTapAt,
    kPlayDrag,
    kPlayHoldAt,
    kPlayType,
    kPlayKey,
    kPlayHoldKey,
    kPlayWaitObject,
    kPlayWaitGone,
    kPlayWaitText,
    kPlayWaitFilled,
    kPlayWaitShown,
    kPlayWaitMessage,
    kPlayWaitMark,
    kPlayWaitFrames,
    kPlayWaitSeconds,
    kPlayFrameTime,
    kPlayMark,
    kPlayMask,
    kPlayCapture,
    kPlayNoErrors,
    kPlayNoWarnings,
    kPlayHide,
    kPlayDump,
    kPlayMeasure,
    kPlayParticles,
    kPlayRepeatUntil,
    kPlayExpectObject,
    kPlayExpectGone,
    kPlayBlockEnd,
    kPlayCheckLayout,
    kPlayAllowLayout
};

struct PlayStep
{
    PlayStepKind kind;
    int line = 0;
    std::string source;       // the step's line as written, for reports
    std::string subject;      // the path, text, key, mark or capture name
    std::string text;         // the expected text of "wait text", the target path of "drag", the reason of "allow layout"
    float x = 0, y = 0;       // the point of "tap at" and "hold at"
    int count = 0;            // frames of "wait frames", "hold at", "hold key" and "measure", particles of "particles"; pixels per thousand of "capture"; milliseconds of "frame time"
    double within = 10;
    double seconds = 0;       // the time of "wait seconds"
    size_t jump = 0;          // a block's first step ("repeat until", "expect"): the index of its end; its end: the index of that step
    size_t block = kNoBlock;  // the first step of the innermost such block around this step
    static constexpr size_t kNoBlock = static_cast<size_t>(-1);
};

// Logs the first bad line ("<name>:<line>: ...") and returns false.
bool ParsePlayScript(const std::string& text, const std::string& name, std::vector<PlayStep>& steps);
bool LoadPlayScript(const std::string& path, std::vector<PlayStep>& steps);
