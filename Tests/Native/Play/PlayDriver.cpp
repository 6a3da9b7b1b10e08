/*
 * Plays a script of steps against the running player: it pushes synthetic finger, key and text
 * events, waits for objects and texts in the scene, and captures and compares frames. BeforeFrame
 * paces the frame and then runs steps until one of them needs a frame to pass; AfterFrame adds up
 * a measured frame and finishes a capture requested before it. Either returns false once the play
 * is over, and ExitStatus tells success from failure. The position in the script and the state of
 * the current step live in members that JumpTo resets. The console hook is a plain function, so
 * the first logged error and warning are kept in globals that a new driver clears.
 */
#include "Tests/Native/Play/PlayDriver.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cmath>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

#include "Classes/Input/SyntheticInputEvents.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Input/SDLLibrary.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/Player/LevelSwitching.h"
#include "Runtime/Misc/Player/PlayerLoop.h"
#include "Runtime/Misc/Player/Screenshot.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/ParticleSystem/ParticleSystem.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/ApplicationFolders.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Tests/Native/Play/PlayFrameCompare.h"
#include "Tests/Native/Play/PlaySceneProbe.h"
#include "Tests/Native/Play/PlayWidgetProbe.h"

namespace
{
// Down, motion and up events share this id, which makes them one touch to the receiver.
constexpr SDL_FingerID kPlayFinger = 1;
// The longest game time a frame of a play runs: a 60th of a second.
constexpr float kPlayMaximumTimestep = 1.0f / 60.0f;
// The guide manager's notice of a server message (a reached achievement), which a capture leaves out.
constexpr const char* kServerMessageNotice = "UI Root/message notice";
// Limits how often one step repeats its capture because a notice came up. The first picture and
// five repeats make six at most; the sixth is accepted even with a notice in it.
constexpr int kCapturesAgain = 5;
// The frames a drag moves over between its down and its up.
constexpr int kDragMoves = 8;
// A step's wall-clock limit, its hang guard: so far beyond its game time that a busy two-core
// machine, which runs a play's frames many times slower than 60 a second, does not reach it.
constexpr double kWallClockGuardFactor = 20;
constexpr double kLeastWallClockGuard = 120;

// The game's scene between two others while the next one loads: a scene is left only once the
// level after it is loaded.
constexpr const char* kLoadingLevel = "Loading";

// The steps that wait for an object to appear at a path. Waiting for one to go is not among them,
// since leaving the scene fulfils that wait rather than making it hopeless.
bool StepHasScenePath(PlayStepKind kind)
{
    return kind == kPlayTap || kind == kPlayDrag || kind == kPlayWaitObject || kind == kPlayWaitText || kind == kPlayWaitFilled;
}

double WallClockGuard(const PlayStep& step)
{
    // A limit of 10 s gives a guard of 200 s; one of 2 s would give 40 s and is raised to 120 s.
    return std::max(step.within * kWallClockGuardFactor, kLeastWallClockGuard);
}

// Empty means that nothing of the kind was logged since the driver was constructed.
std::string gFirstErrorLine;
// The first warning or error line.
std::string gFirstWarningLine;

void KeepFirstLine(std::string& kept, const char* format, va_list args)
{
    if (!kept.empty())
        return;
    char line[512];
    // An error is formatted twice, once for each kept line, and vsnprintf leaves the va_list it
    // was given unusable. Working on a copy keeps the caller's arguments valid for the second
    // call.
    va_list copy;
    va_copy(copy, args);
    std::vsnprintf(line, sizeof(line), format, copy);
    va_end(copy);
    // The kept string also serves as the flag that a line was seen, so a message that formats to
    // nothing gets a placeholder.
    kept = line[0] != '\0' ? line : "(an empty line)";
    while (!kept.empty() && (kept.back() == '\n' || kept.back() == '\r'))
        kept.pop_back();
}

void WatchConsole(int kind, const char* format, va_list args)
{
    // Errors and asserts go into both strings and warnings only into the second, so the
    // no-warnings step fails on errors too.
    if (kind == kConsoleError || kind == kConsoleAssert)
        KeepFirstLine(gFirstErrorLine, format, args);
    if (kind == kConsoleError || kind == kConsoleAssert || kind == kConsoleWarning)
        KeepFirstLine(gFirstWarningLine, format, args);
}

// Into the player's own event queue (the offscreen player runs SDL's events).
void Push(SDL_Event event)
{
    // Without a loaded SDL library the event is dropped, and the step that pushed it goes on all
    // the same.
    if (const SDLLibrary* sdl = GetLoadedSDLLibrary())
        sdl->PushEvent(&event);
}

// Finds the text anywhere within a line. The file is read from its start on each call, so a line
// written before the waiting step began counts too, and a file that cannot be opened simply holds
// nothing yet.
bool FileHoldsLine(const std::string& path, const std::string& text)
{
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line))
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

bool FileExists(const std::string& path)
{
    return std::ifstream(path).good();
}

bool CopyFile(const std::string& from, const std::string& to)
{
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    // A source that could not be opened makes in fail. An empty one makes out fail, because
    // inserting a buffer that yields no characters sets its failbit.
    return in.good() && out.good();
}

// The CPU time the clock (a thread's or the process's) has counted, in milliseconds.
double CpuMilliseconds(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A particle system under the object that keeps about `count` particles alive: it emits count a
// second for one-second lives, and the first count at once.
void AddParticleLoad(Tarnu::GameObject& under, int count)
{
    Tarnu::GameObject* made = CreateGameObject("play particles", "Transform", "ParticleSystem", nullptr);
    auto* transform = static_cast<Tarnu::Transform*>(made->FindComponentExact(ClassID_Transform));
    transform->SetParentKeepingWorldPose(static_cast<Tarnu::Transform*>(under.FindComponentExact(ClassID_Transform)), 0);
    auto& system = *static_cast<ParticleSystem*>(made->FindComponentExact(ClassID_ParticleSystem));
    // The limit, the rate and the first burst all use count. The one-second lifetime is what makes
    // the rate equal the number alive: 500 a second living 1 s each are 500 particles.
    system.m_InitialModule.maxNumParticles = count;
    system.m_InitialModule.startLifetime.scalar = 1.0f;
    system.m_InitialModule.startLifetime.Refresh();
    system.m_EmissionModule.rate.scalar = static_cast<float>(count);
    system.m_EmissionModule.rate.Refresh();
    system.Emit(system.GetParticles(), 0.0f, 0.0f, 0, count, 0);
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}
} // namespace

PlayDriver::PlayDriver(std::vector<PlayStep> steps, PlayDriverOptions options)
    : m_Steps(std::move(steps)), m_Options(std::move(options))
{
    // The globals may still hold lines from an earlier driver, so they are emptied before the hook
    // can write to them.
    gFirstErrorLine.clear();
    gFirstWarningLine.clear();
    SetConsoleHook(WatchConsole);
}

PlayDriver::~PlayDriver()
{
    // The hook is removed outright; one that was set before this driver is not put back.
    SetConsoleHook(nullptr);
}

// The index must be below the number of steps. It is printed counting from 1, beside the step's
// line in the script.
std::string PlayDriver::Describe(size_t index) const
{
    const PlayStep& step = m_Steps[index];
    return "step " + std::to_string(index + 1) + " (" + m_Options.scriptName + ":" + std::to_string(step.line) + ": " + step.source + ")";
}

// Returns false in every case, so that a caller can end with "return Fail(...)". The message
// describes m_Current, so it has to be called before moving on to another step.
bool PlayDriver::Fail(const std::string& reason)
{
    m_Failed = true;
    PrintToConsole("play: %s failed: %s\n", Describe(m_Current).c_str(), reason.c_str());
    return false;
}

// Derived from the frames run, not measured: 120 frames count as about 2 s, however long the
// machine took over them.
double PlayDriver::StepGameSeconds() const
{
    return m_StepFrames * static_cast<double>(kPlayMaximumTimestep);
}

double PlayDriver::StepWallSeconds() const
{
    return std::chrono::duration<double>(Clock::now() - m_StepStart).count();
}

// Game time is the limit meant by the script. Wall time only ends a step whose frames come too
// slowly to reach it.
bool PlayDriver::TimedOut(const PlayStep& step) const
{
    return StepGameSeconds() > step.within || StepWallSeconds() > WallClockGuard(step);
}

std::string PlayDriver::Within(const PlayStep& step) const
{
    std::string limit = " within " + std::to_string(static_cast<int>(step.within)) + " s";
    if (StepGameSeconds() > step.within)
        return limit;
    return limit + " (the wall clock's hang guard of " + std::to_string(static_cast<int>(WallClockGuard(step))) +
           " s ran out after " + std::to_string(m_StepFrames) + " frames)";
}

void PlayDriver::NextStep() { JumpTo(m_Current + 1); }

// Clears the progress of a single step. m_DragMoves and m_Measured are not touched here: their own
// steps reset them when they finish, and LeaveBlock does when a step is abandoned. Masks, allowed
// layout faults and the frame time are meant to outlast a step.
void PlayDriver::JumpTo(size_t step)
{
    m_Current = step;
    m_StepStarted = false;
    m_FingerDown = false;
    m_KeyDown = false;
    m_FramesWaited = 0;
    m_CaptureAgain = false;
    m_CapturesAgain = 0;
}

// For the waits on objects, texts, messages and marks, the reason is written whether or not the
// condition holds, so that the caller has it at hand when time runs out.
bool PlayDriver::WaitHolds(const PlayStep& step, std::string& reason)
{
    switch (step.kind)
    {
    case kPlayWaitObject:
        reason = "no active object at " + Quoted(step.subject);
        return FindActiveObject(step.subject) != nullptr;
    case kPlayWaitGone:
        reason = "an active object stays at " + Quoted(step.subject);
        return FindActiveObject(step.subject) == nullptr;
    case kPlayWaitText:
    case kPlayWaitFilled:
    {
        Tarnu::GameObject* object = FindActiveObject(step.subject);
        std::string shown;
        bool hasText = object != nullptr && ReadShownText(*object, shown);
        if (object == nullptr)
            reason = "no active object at " + Quoted(step.subject);
        else if (!hasText || (step.kind == kPlayWaitFilled && shown.empty()))
            reason = "the object at " + Quoted(step.subject) + " shows no text";
        else
            reason = "the object at " + Quoted(step.subject) + " shows " + Quoted(shown) + ", not " + Quoted(step.text);
        // A filled wait accepts any text that is not empty; a text wait needs the whole text to be
        // equal, not just a part of it.
        return hasText && (step.kind == kPlayWaitFilled ? !shown.empty() : shown == step.text);
    }
    case kPlayWaitShown:
        reason = "no text widget shows " + Quoted(step.subject);
        return IsTextShown(step.subject);
    case kPlayWaitMessage:
        reason = m_Options.transcriptPath.empty() ? "no transcript was given (-play-transcript)"
                                                  : "no line of " + m_Options.transcriptPath + " holds " + Quoted(step.subject);
        // Without a transcript the wait cannot hold, and the step runs to its time limit with the
        // reason set above.
        return !m_Options.transcriptPath.empty() && FileHoldsLine(m_Options.transcriptPath, step.subject);
    case kPlayWaitMark:
        reason = m_Options.markFolder.empty() ? "no mark folder was given (-play-marks)" : "no mark " + Quoted(step.subject);
        return !m_Options.markFolder.empty() && FileExists(JoinPath(m_Options.markFolder, step.subject));
    case kPlayWaitFrames:
        // The caller counts up after each check that fails, so a count of 3 fails at 0, 1 and 2
        // and holds on the fourth check, with three frames run in between.
        return m_FramesWaited >= step.count;
    case kPlayWaitSeconds:
        // Real seconds, unlike the step's time limit: a slow machine runs fewer frames in them.
        return std::chrono::duration<double>(Clock::now() - m_StepStart).count() >= step.seconds;
    default:
        return true;
    }
}

bool PlayDriver::RunTap(const PlayStep& step)
{
    // Down and up are pushed in separate calls, so at least one frame sees the finger down. A hold
    // with a count of 3 pushes the down, returns early twice, and lifts the finger on the fourth
    // call, after three frames.
    if (m_FingerDown)
    {
        // A held finger stays down, without events, for its frames.
        if (step.kind == kPlayHoldAt && ++m_FramesWaited < step.count)
            return true;
        Push(MakeFingerEvent(SDL_FINGERUP, kPlayFinger, m_TapPoint.x, m_TapPoint.y));
        NextStep();
        return true;
    }
    Vector2f point(step.x, step.y);
    bool failed = false;
    // A widget that cannot be tapped yet is tried again next frame; false is returned only once
    // the step has timed out.
    if (step.kind == kPlayTap && !FindStepPoint(step, step.subject, point, failed))
        return !failed;
    // Remembered so that the finger is lifted where it went down, even if the widget has moved
    // since.
    m_TapPoint = point;
    Push(MakeFingerEvent(SDL_FINGERDOWN, kPlayFinger, point.x, point.y));
    m_FingerDown = true;
    return true;
}

// The key goes down in the step's first frame and stays down, without events, for its frames.
bool PlayDriver::RunHoldKey(const PlayStep& step)
{
    if (!m_KeyDown)
    {
        Push(MakeKeyEvent(KeyNamed(step.subject), SDL_KEYDOWN));
        m_KeyDown = true;
        return true;
    }
    // With a count of 3, the second and third calls count to 1 and 2 and the fourth releases the
    // key, so three frames see it down.
    if (++m_FramesWaited < step.count)
        return true;
    Push(MakeKeyEvent(KeyNamed(step.subject), SDL_KEYUP));
    NextStep();
    return true;
}

// Has three outcomes: true with the point set, false with failed unset to try again next frame,
// and false with failed set after the time-out was reported. Callers therefore return !failed.
bool PlayDriver::FindStepPoint(const PlayStep& step, const std::string& path, Vector2f& point, bool& failed)
{
    std::string refusal = FindTapPoint(path, point);
    if (refusal.empty())
        return true;
    if (TimedOut(step))
    {
        Fail("cannot tap " + Quoted(path) + ": " + refusal + Within(step));
        failed = true;
    }
    return false;
}

bool PlayDriver::RunType(const PlayStep& step)
{
    // Text goes to whichever field has the focus, so the step waits until there is one that can
    // take it.
    std::string refusal = CheckFocusedField();
    if (refusal.empty())
    {
        Push(MakeTextEvent(step.subject));
        NextStep();
        return true;
    }
    if (TimedOut(step))
        return Fail("cannot type: " + refusal + Within(step));
    return true;
}

// Returns an empty string if each fault found is covered by an allowed entry. The console gets
// every fault, the result only the number of failing ones and the first of them.
std::string PlayDriver::CheckLayout()
{
    std::vector<std::string> faults;
    std::string error;
    if (!FindLayoutFaults(faults, error))
        return "the layout could not be checked: " + error;
    std::vector<std::string> failing;
    for (const std::string& fault : faults)
    {
        const AllowedLayout* allowed = nullptr;
        // An entry has to end at a part of the path: "UI/Shop" covers "UI/Shop: ..." and
        // "UI/Shop/Buy: ...", but not "UI/Shopping: ...". If several match, the last one gives the
        // printed reason.
        for (const AllowedLayout& entry : m_AllowedLayout)
            if (fault.compare(0, entry.path.size(), entry.path) == 0 && fault.size() > entry.path.size() &&
                (fault[entry.path.size()] == ':' || fault[entry.path.size()] == '/'))
                allowed = &entry;
        if (allowed != nullptr)
            PrintToConsole("play: layout, allowed (%s): %s\n", allowed->reason.c_str(), fault.c_str());
        else
        {
            PrintToConsole("play: layout: %s\n", fault.c_str());
            failing.push_back(fault);
        }
    }
    if (failing.empty())
        return "";
    return std::to_string(failing.size()) + (failing.size() == 1 ? " layout fault: " : " layout faults, the first: ") + failing[0];
}

// Down on the first widget in one frame, then kDragMoves frames of motion to the second, then up
// there: the interface kit sees a drag leave the first widget and a drop on the second.
bool PlayDriver::RunDrag(const PlayStep& step)
{
    // m_DragMoves tells the stage of the drag: 0 is before the down, 1 to kDragMoves is the next
    // motion to send, and one more than that is the up.
    if (m_DragMoves == 0)
    {
        bool failed = false;
        Vector2f start, end;
        // Both ends must be found in the same frame before the finger goes down. They are fixed
        // from then on, so a target that moves during the drag is not followed.
        if (!FindStepPoint(step, step.subject, start, failed) || !FindStepPoint(step, step.text, end, failed))
            return !failed;
        m_TapPoint = start;
        m_DragEnd = end;
        m_DragMoves = 1;
        Push(MakeFingerEvent(SDL_FINGERDOWN, kPlayFinger, start.x, start.y));
        return true;
    }
    if (m_DragMoves <= kDragMoves)
    {
        // From x = 100 to x = 180 the motions land on 110, 120 and so on up to 180. The last is
        // the end itself, so the up comes where the finger already is.
        Vector2f at = DragPoint(m_DragMoves++);
        Push(MakeFingerEvent(SDL_FINGERMOTION, kPlayFinger, at.x, at.y));
        return true;
    }
    Push(MakeFingerEvent(SDL_FINGERUP, kPlayFinger, m_DragEnd.x, m_DragEnd.y));
    m_DragMoves = 0;
    NextStep();
    return true;
}

Vector2f PlayDriver::DragPoint(int moves) const
{
    return m_TapPoint + (m_DragEnd - m_TapPoint) * (static_cast<float>(moves) / kDragMoves);
}

// Walks from the innermost block around the current step outwards. An expectation that does not
// hold fills broken and ends the walk; otherwise the result is the outermost repeat whose object
// has appeared, because later finds overwrite inner ones, or kNoBlock.
size_t PlayDriver::CheckBlocks(std::string& broken) const
{
    size_t leave = PlayStep::kNoBlock;
    for (size_t first = m_Steps[m_Current].block; first != PlayStep::kNoBlock; first = m_Steps[first].block)
    {
        const PlayStep& block = m_Steps[first];
        const bool present = FindActiveObject(block.subject) != nullptr;
        if (block.kind == kPlayRepeatUntil)
        {
            if (present)
                leave = first;
            continue;
        }
        // An expect-object block needs the object present and an expect-gone block needs it
        // absent, so one comparison serves both.
        if (present != (block.kind == kPlayExpectObject))
        {
            broken = "line " + std::to_string(block.line) + " (" + block.source + ") no longer holds: " +
                     (present ? "an active object is at " : "no active object is at ") + Quoted(block.subject);
            return PlayStep::kNoBlock;
        }
    }
    return leave;
}

// Can interrupt a step halfway, so whatever that step holds down is released first. Otherwise the
// finger or key would stay pressed for the steps that follow.
void PlayDriver::LeaveBlock(size_t first)
{
    const PlayStep& step = m_Steps[m_Current];
    if (m_DragMoves > 0)
    {
        // The counter names the next motion, so the finger is one behind it: at 4, three motions
        // were sent and the finger is 3/8 of the way along.
        Vector2f at = DragPoint(m_DragMoves - 1);
        Push(MakeFingerEvent(SDL_FINGERUP, kPlayFinger, at.x, at.y));
    }
    else if (m_FingerDown)
        Push(MakeFingerEvent(SDL_FINGERUP, kPlayFinger, m_TapPoint.x, m_TapPoint.y));
    if (m_KeyDown)
        Push(MakeKeyEvent(KeyNamed(step.subject), SDL_KEYUP));
    m_DragMoves = 0;
    // Drops the frames of an unfinished measurement, which the next measure step would otherwise
    // add to its own.
    m_Measured = FrameSums();
    const size_t end = m_Steps[first].jump;
    // Forgets the rounds of this block and of any repeat nested between its two ends, so that
    // coming back to it starts with the full number of rounds.
    m_RoundsRun.erase(m_RoundsRun.lower_bound(first), m_RoundsRun.upper_bound(end));
    JumpTo(end + 1);
}

// Within the loop, continue means that the step needed no frame and the next one runs at once,
// while returning true lets a frame run. False means the play is over, through a failure or
// because the steps ran out.
bool PlayDriver::RunStepBeforeFrame()
{
    while (m_Current < m_Steps.size())
    {
        std::string broken;
        // The blocks are checked ahead of the step, so that a repeat whose object has appeared
        // does not start another step of its round.
        const size_t leave = CheckBlocks(broken);
        if (!broken.empty())
            return Fail(broken);
        if (leave != PlayStep::kNoBlock)
        {
            LeaveBlock(leave);
            continue;
        }
        const PlayStep& step = m_Steps[m_Current];
        // Runs once per step, on its first attempt; later frames of the same step keep the start
        // time and the scene noted here.
        if (!m_StepStarted)
        {
            m_StepStart = Clock::now();
            m_StepFrames = 0;
            m_StepStarted = true;
            NoteStepScene(step);
        }
        // Checked before the step's own condition so that a wait that can no longer succeed fails
        // at once, not at its time limit.
        const std::string left = SceneLeft(step);
        if (!left.empty())
            return Fail(left);
        switch (step.kind)
        {
        case kPlayTap:
        case kPlayTapAt:
        case kPlayHoldAt:
            return RunTap(step);
        case kPlayDrag:
            return RunDrag(step);
        case kPlayType:
            return RunType(step);
        case kPlayKey:
            // Both events arrive before the same frame; a key that must stay down over frames
            // needs kPlayHoldKey.
            Push(MakeKeyEvent(KeyNamed(step.subject), SDL_KEYDOWN));
            Push(MakeKeyEvent(KeyNamed(step.subject), SDL_KEYUP));
            NextStep();
            return true;
        case kPlayHoldKey:
            return RunHoldKey(step);
        case kPlayFrameTime:
            // Stays in force for the steps that follow. A value below a 60th of a second changes
            // nothing, since PaceFrame takes the longer of the two.
            m_FrameTime = std::chrono::milliseconds(step.count);
            NextStep();
            continue;
        case kPlayMask:
            // Masks gather here until the next finished capture uses them and clears the list.
            m_Masks.push_back(step.subject);
            NextStep();
            continue;
        case kPlayCapture:
        {
            // The interface's one-shot animations run on the real clock: the capture waits for
            // them to end, so that it shows the same frame however fast the machine ran.
            const std::string moving = FindMovingWidget();
            if (!moving.empty())
            {
                if (TimedOut(step))
                    return Fail("the interface still moves: " + moving + Within(step));
                return true;
            }
            if (!FindMaskBoxes())
                return false;
            // A server message's notice (unasked, up for a few seconds) is left out of the frame
            // and its layout check, so that neither depends on when the message came.
            m_HiddenNotice = FindActiveObject(kServerMessageNotice);
            if (m_HiddenNotice.GetInstanceID() != 0)
                m_HiddenNotice->DeactivateSelf(0);
            // Only kept for now: FinishCapture reports it after the frame is on disk, so a layout
            // failure still leaves its picture behind.
            m_CaptureLayoutFault = CheckLayout();
            QueueScreenshot(step.subject + ".png", 0);
            // The step stays current while the frame is drawn, and AfterFrame finishes it.
            m_CapturePending = true;
            return true;
        }
        case kPlayMark:
        {
            std::ofstream mark(JoinPath(m_Options.markFolder, step.subject));
            if (m_Options.markFolder.empty() || !mark)
                return Fail("the mark could not be set in " + Quoted(m_Options.markFolder) + " (-play-marks)");
            NextStep();
            continue;
        }
        case kPlayDump:
        case kPlayHide:
        {
            Tarnu::GameObject* object = FindActiveObject(step.subject);
            // These steps do not wait for the object; where it may come late, a wait step has to
            // go before them.
            if (object == nullptr)
                return Fail("no active object at " + Quoted(step.subject));
            if (step.kind == kPlayDump)
                PrintLongText(DescribeActiveTree(*object).c_str());
            else
                object->DeactivateSelf(0);
            NextStep();
            continue;
        }
        case kPlayMeasure:
            // True asks for another frame to time, false means that the averages were printed.
            if (RunMeasure(step))
                return true;
            NextStep();
            continue;
        case kPlayParticles:
        {
            Tarnu::GameObject* object = FindActiveObject(step.subject);
            if (object == nullptr)
                return Fail("no active object at " + Quoted(step.subject));
            AddParticleLoad(*object, step.count);
            NextStep();
            continue;
        }
        case kPlayRepeatUntil:
        {
            // A round begins while the object is absent and rounds are left; else the block is done.
            int& rounds = m_RoundsRun[m_Current];
            // The count starts at zero on the first visit. With 3 rounds allowed, the fourth visit
            // leaves the block even if the object never appeared, and that is no failure.
            if (FindActiveObject(step.subject) == nullptr && rounds < step.count)
            {
                ++rounds;
                NextStep();
                continue;
            }
            // Erased so that an outer repeat which comes back here gets all rounds again. The
            // reference above is dangling from this line on.
            m_RoundsRun.erase(m_Current);
            JumpTo(step.jump + 1);
            continue;
        }
        // Nothing to do at the opening itself: CheckBlocks tests the expectation before the steps
        // inside, on each pass of this loop.
        case kPlayExpectObject:
        case kPlayExpectGone:
            NextStep();
            continue;
        case kPlayBlockEnd:
            // A block end's jump leads back to its opening step. A repeat goes there to test its
            // object again, while other blocks are simply left.
            if (m_Steps[step.jump].kind == kPlayRepeatUntil)
                JumpTo(step.jump);
            else
                NextStep();
            continue;
        case kPlayCheckLayout:
        {
            std::string fault = CheckLayout();
            if (!fault.empty())
                return Fail(fault);
            NextStep();
            continue;
        }
        case kPlayAllowLayout:
            // Holds for the rest of the play, captures included, since entries are never removed.
            m_AllowedLayout.push_back({ step.subject, step.text });
            NextStep();
            continue;
        case kPlayNoErrors:
            // Looks at everything logged since the driver was constructed, not just since the step
            // before.
            if (!gFirstErrorLine.empty())
                return Fail("an error line was logged: " + gFirstErrorLine);
            NextStep();
            continue;
        case kPlayNoWarnings:
            if (!gFirstWarningLine.empty())
                return Fail("a warning or error line was logged: " + gFirstWarningLine);
            NextStep();
            continue;
        default:
        {
            std::string reason;
            // A wait that already holds takes no frame, so several of them can pass before the
            // same one.
            if (WaitHolds(step, reason))
            {
                NextStep();
                continue;
            }
            if (TimedOut(step))
                return Fail(reason + Within(step));
            ++m_FramesWaited;
            return true;
        }
        }
    }
    // Reached only when the last step is done. The result is false as for a failure, but m_Failed
    // stays unset, which is how ExitStatus tells them apart.
    PrintToConsole("play: %s: all %zu steps held\n", m_Options.scriptName.c_str(), m_Steps.size());
    return false;
}

bool PlayDriver::FindMaskBoxes()
{
    m_MaskBoxes.clear();
    // Converting a float outside the range of int is undefined, so far-off positions are clamped
    // first.
    const auto pixels = [](float value) { return static_cast<int>(std::clamp(value, -1e6f, 1e6f)); };
    for (const std::string& path : m_Masks)
    {
        float left = 0, top = 0, width = 0, height = 0;
        std::string refusal = FindMaskBox(path, left, top, width, height);
        if (!refusal.empty())
            return Fail("cannot mask " + Quoted(path) + ": " + refusal);
        FrameBox box;
        // Edges are rounded outwards so that partly covered pixels are masked too: a left of 10.4
        // and a width of 5.2 give pixels 10 to 16, a width of 6.
        box.left = pixels(std::floor(left));
        box.top = pixels(std::floor(top));
        box.width = pixels(std::ceil(left + width)) - box.left;
        box.height = pixels(std::ceil(top + height)) - box.top;
        m_MaskBoxes.push_back(box);
    }
    return true;
}

// Remembers the deepest object on the step's path that exists at its start, together with the
// loaded level. SceneLeft later uses them to tell whether the scene the path belongs to has gone.
void PlayDriver::NoteStepScene(const PlayStep& step)
{
    m_StepAncestorID = 0;
    m_StepAncestorPath.clear();
    m_StepLevel = GetLoadedLevelIndex();
    if (!StepHasScenePath(step.kind))
        return;
    // The path's parts below its root, deepest first: a root (the interface's root, say) has a
    // namesake in every level.
    const size_t root = step.subject.find('/');
    // For "Root/shop/buy" this tries the full path, then "Root/shop", and stops before "Root". A
    // path without a slash notes nothing, which turns the check off for that step.
    for (size_t end = step.subject.size(); root != std::string::npos && end > root; end = step.subject.rfind('/', end - 1))
    {
        const std::string prefix = step.subject.substr(0, end);
        if (Tarnu::GameObject* object = FindActiveObject(prefix))
        {
            m_StepAncestorID = object->GetInstanceID();
            m_StepAncestorPath = prefix;
            return;
        }
    }
}

// Returns an empty string while the step may still succeed. The scene counts as left only if the
// noted ancestor is destroyed, no level is loading, a different level other than the loading one
// is in place, and nothing active stands at the ancestor's path.
std::string PlayDriver::SceneLeft(const PlayStep& step) const
{
    // The object itself, not one loaded anew from its file: the level it came from is gone.
    if (m_StepAncestorPath.empty() || FindObjectWithInstanceID(m_StepAncestorID) != nullptr || IsLoadingLevel() ||
        GetLoadedLevelIndex() == m_StepLevel || GetLoadedLevelName() == kLoadingLevel || FindActiveObject(m_StepAncestorPath) != nullptr)
        return "";
    return "the scene of " + Quoted(step.subject) + " was left: " + Quoted(m_StepAncestorPath) +
           ", which the path leads through, went with it as the level " + Quoted(GetLoadedLevelName()) +
           " was loaded, and the object can never appear";
}

bool PlayDriver::FinishCapture(const PlayStep& step)
{
    m_CapturePending = false;
    // The picture is read, masked and compared below, so its file must be completely written
    // first.
    WaitForScreenshotWrite();
    // A server message's notice that came during the frame was drawn in it: the step captures
    // anew, a few times at most (the notice it hides then stays up for seconds).
    bool noticeCame = FindActiveObject(kServerMessageNotice) != nullptr;
    // Shown again only after noticeCame was read. The other way round, the hidden notice would
    // itself count as a new one and the capture would repeat for no reason.
    if (Tarnu::GameObject* notice = m_HiddenNotice)
        notice->ActivateSelf();
    m_HiddenNotice = PPtr<Tarnu::GameObject>();
    // The counter grows only when a notice came, as the right side is skipped otherwise. On the
    // sixth such capture the test fails and the picture is used as it is.
    m_CaptureAgain = noticeCame && ++m_CapturesAgain <= kCapturesAgain;
    if (m_CaptureAgain)
        return true;
    std::string frame = JoinPath(GetPersistentDataPath(), step.subject + ".png");
    if (!FileExists(frame))
        return Fail("no frame was written to " + frame);
    std::string maskError;
    // The boxes are painted into the captured file itself, so a recorded reference carries the
    // same masks as the frames later compared with it.
    if (!m_MaskBoxes.empty() && !PaintFrameBoxes(frame, m_MaskBoxes, maskError))
        return Fail(maskError);
    // Masks serve one capture. They are cleared only here, past the early return above, so that a
    // repeated capture still has them.
    m_Masks.clear();
    m_MaskBoxes.clear();
    PrintToConsole("play: captured %s\n", frame.c_str());
    if (!m_CaptureLayoutFault.empty())
        return Fail(m_CaptureLayoutFault);
    if (m_Options.referenceFolder.empty())
        return true;
    std::string reference = JoinPath(m_Options.referenceFolder, step.subject + ".png");
    if (m_Options.recordReferences)
    {
        // Recording replaces the comparison: the step passes as soon as the copy is written.
        if (!CopyFile(frame, reference))
            return Fail("the reference " + reference + " could not be written");
        PrintToConsole("play: recorded %s\n", reference.c_str());
        return true;
    }
    FrameComparison comparison = CompareFrames(frame, reference, step.count, JoinPath(GetPersistentDataPath(), step.subject + ".diff.png"));
    // Fail runs only when the frames differ, and its false becomes the result.
    return comparison.held || Fail(comparison.reason);
}

bool PlayDriver::BeforeFrame(int)
{
    // The scripts count frames between their steps, so every frame runs a 60th of a second of game
    // time: a frame that took long on a loaded machine must not run the game on for longer (a fight
    // would go on between two taps a few frames apart), and a quick one waits for the rest.
    GetTimeManager().SetMaximumTimestep(kPlayMaximumTimestep);
    PaceFrame();
    // Counted before the step runs, so a step sees the number of frames that have passed since its
    // first attempt, which itself sees 0.
    if (m_StepStarted)
        ++m_StepFrames;
    return !m_Failed && RunStepBeforeFrame();
}

void PlayDriver::PaceFrame()
{
    // With a frame time of 50 ms a frame lasts at least 50 ms of real time, yet still advances the
    // game by no more than a 60th of a second.
    const auto step = std::max(m_FrameTime, std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kPlayMaximumTimestep)));
    const Clock::time_point due = m_PacedFrameStart + step;
    // A default time point marks the first frame, which has no earlier start to keep a distance
    // from.
    if (m_PacedFrameStart != Clock::time_point() && Clock::now() < due)
        std::this_thread::sleep_until(due);
    // Read again after the sleep instead of taking the due time, so that a late frame is not made
    // up for by shorter ones after it.
    m_PacedFrameStart = Clock::now();
}

bool PlayDriver::RunMeasure(const PlayStep& step)
{
    // A count of 60 starts the clocks before 60 frames; the 61st call finds them all added up and
    // prints the averages.
    if (m_Measured.frames < step.count)
    {
        m_FrameTimed = true;
        m_MainCpuStart = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        m_ProcessCpuStart = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        m_FrameStart = Clock::now();
        return true;
    }
    const double n = m_Measured.frames;
    PrintToConsole("play: measure %s: %d frames, per frame %.3f ms whole (CPU: main thread %.3f ms, process %.3f ms); "
                   "scripts %.3f ms, animation %.3f ms, particles %.3f ms, rendering %.3f ms of which main-thread CPU %.3f ms; "
                   "draw calls %.1f, state changes %.1f, vertices %.0f, batches %.1f\n",
                   Quoted(step.subject).c_str(), m_Measured.frames, m_Measured.whole / n, m_Measured.mainCpu / n,
                   m_Measured.processCpu / n, m_Measured.scripts / n, m_Measured.animation / n, m_Measured.particles / n,
                   m_Measured.render / n, m_Measured.renderCpu / n, m_Measured.drawCalls / n, m_Measured.stateChanges / n, m_Measured.vertices / n,
                   m_Measured.batches / n);
    // JumpTo leaves the sums alone, so they are cleared here for the next measure step.
    m_Measured = FrameSums();
    return false;
}

// The frame's clocks, and the player loop's counters that it left (nanosecond ticks).
void PlayDriver::FinishMeasuredFrame()
{
    // Cleared so that frames outside a measure step are not added up.
    m_FrameTimed = false;
    const PlayerLoopTimings& t = *GetPlayerLoopTimings();
    const auto ms = [](uint64_t ticks) { return static_cast<double>(ticks) / 1e6; };
    m_Measured.whole += std::chrono::duration<double, std::milli>(Clock::now() - m_FrameStart).count();
    // This clock counts the calling thread only, so AfterFrame has to run on the same thread as
    // the BeforeFrame that took the start value.
    m_Measured.mainCpu += CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - m_MainCpuStart;
    // Covers all threads of the process, so it can exceed the frame's real duration.
    m_Measured.processCpu += CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - m_ProcessCpuStart;
    m_Measured.scripts += ms(t.fixedBehaviourTicks + t.behaviourTicks + t.delayedCallTicks);
    m_Measured.animation += ms(t.animationTicks);
    m_Measured.particles += ms(t.particleTicks);
    m_Measured.render += ms(t.skinningTicks + t.renderTicks);
    m_Measured.renderCpu += ms(GetRenderingThreadCpuNanoseconds());
    // The device's counters of the frame presented last (this one, or the one before where the
    // present comes at the start of the next frame).
    if (HasCurrentGfxDevice())
    {
        const GfxDeviceStats::FrameCounters& drawn = CurrentGfxDevice().GetFrameStats().PresentedFrame();
        m_Measured.drawCalls += drawn.drawCalls;
        m_Measured.stateChanges += drawn.stateChanges;
        m_Measured.vertices += drawn.vertices;
        m_Measured.batches += drawn.batches;
    }
    ++m_Measured.frames;
}

bool PlayDriver::AfterFrame(int)
{
    // Comes first so that the time spent waiting for and comparing a screenshot stays out of the
    // measurement.
    if (m_FrameTimed)
        FinishMeasuredFrame();
    if (!m_CapturePending)
        return true;
    if (!FinishCapture(m_Steps[m_Current]))
        return false;
    // When the capture must be taken anew the step stays current, and the next BeforeFrame runs it
    // again from its checks for movement and masks.
    if (!m_CaptureAgain)
        NextStep();
    return true;
}

// Gives 0 only when the last step was completed. A failure was already printed by Fail, so a
// message is added only where the player ended with steps left.
int PlayDriver::ExitStatus() const
{
    if (m_Failed)
        return 1;
    if (m_Current < m_Steps.size())
    {
        PrintToConsole("play: the player ended at %s\n", Describe(m_Current).c_str());
        return 1;
    }
    return 0;
}
