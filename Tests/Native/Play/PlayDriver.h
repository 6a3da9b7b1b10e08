#pragma once
// The scripted player: runs a play script's steps in the player, frame by frame. Input steps push
// SDL events before their frame (a tap is a finger down in one frame and up in the next), taps and
// typing only where a player could make them (see PlayWidgetProbe.h); waits
// check the scene between frames until they hold or their time runs out; a capture takes the next
// frame into the Documents folder and compares it with its reference once the layout check found
// no fault but those the script allows; a measure times its frames
// (by the player loop's phase counters and the clocks around each frame) and prints their mean.
// The run ends after the last step (status 0) or at the first step that failed (status 1, the step
// named on the console).

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "Classes/AppController.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Math/Vector2.h"
#include "Tests/Native/Play/PlayFrameCompare.h"
#include "Tests/Native/Play/PlayScript.h"

struct PlayDriverOptions
{
    std::string scriptName;
    std::string referenceFolder;   // empty: captures are not compared
    bool recordReferences = false; // captures become the references
    std::string transcriptPath;    // the game server's transcript, for "wait message"
    std::string markFolder;        // shared with the other players of a run
};

class PlayDriver : public FrameObserver
{
public:
    PlayDriver(std::vector<PlayStep> steps, PlayDriverOptions options);
    ~PlayDriver() override;

    bool BeforeFrame(int frame) override;
    bool AfterFrame(int frame) override;
    int ExitStatus() const override;

private:
    using Clock = std::chrono::steady_clock;

    // Runs the current step as far as it goes before a frame; false when the run is to end.
    bool RunStepBeforeFrame();
    // True when the wait step holds now; `reason` says why not.
    bool WaitHolds(const PlayStep& step, std::string& reason);
    bool RunTap(const PlayStep& step);
    bool RunDrag(const PlayStep& step);
    bool RunHoldKey(const PlayStep& step);
    // The view point where a player could tap the object at the path; false (failing once the
    // step's time is up, naming why) while there is none.
    bool FindStepPoint(const PlayStep& step, const std::string& path, Vector2f& point, bool& failed);
    bool RunType(const PlayStep& step);
    // Empty when the layout holds (its allowed faults printed), else the failure.
    std::string CheckLayout();
    // The boxes of the capture's masks, in m_MaskBoxes; false when one has none (the step failed).
    bool FindMaskBoxes();
    bool FinishCapture(const PlayStep& step);
    // Notes the object the step's path leads through (below its root) as the step begins, for
    // SceneLeft.
    void NoteStepScene(const PlayStep& step);
    // Non-empty when the step's object can never appear: the scene it lived in was left.
    std::string SceneLeft(const PlayStep& step) const;
    // Starts timing the next frame of a measure, or prints the measure once its frames ran.
    // Holds a frame that came quicker than a 60th of a second until that much has passed.
    void PaceFrame();
    bool RunMeasure(const PlayStep& step);
    void FinishMeasuredFrame();
    // The blocks around the current step: the failure of an "expect" that no longer holds in
    // `broken`, else the first step of the outermost "repeat until" whose object has shown (none when
    // there is none).
    size_t CheckBlocks(std::string& broken) const;
    // Ends the step midway (letting go of a finger or key it holds) and goes on after the block.
    void LeaveBlock(size_t first);
    // Where a drag is after that many of its moves.
    Vector2f DragPoint(int moves) const;
    void NextStep();
    void JumpTo(size_t step);
    bool Fail(const std::string& reason);
    // A step's limit counts game time: the frames it has been running (each a 60th of a second of
    // the game's clock, however long it took). The wall clock only guards against a hang, with a
    // limit wide enough for a busy two-core machine.
    double StepGameSeconds() const;
    double StepWallSeconds() const;
    bool TimedOut(const PlayStep& step) const;
    // " within <n> s" for a failure, naming the hang guard when it was the wall clock that ran out.
    std::string Within(const PlayStep& step) const;
    std::string Describe(size_t index) const;

    std::vector<PlayStep> m_Steps;
    PlayDriverOptions m_Options;
    size_t m_Current = 0;
    Clock::time_point m_StepStart;
    int m_StepFrames = 0;  // the frames run since the current step started
    Clock::time_point m_PacedFrameStart;
    bool m_StepStarted = false;
    bool m_FingerDown = false;
    bool m_KeyDown = false;  // the key of a "hold key" step is down
    bool m_CapturePending = false;
    std::string m_CaptureLayoutFault;  // the layout check's failure at the pending capture
    PPtr<Tarnu::GameObject> m_HiddenNotice;  // the server message's notice the capture left out
    bool m_CaptureAgain = false;             // a notice came during the capture's frame
    int m_CapturesAgain = 0;                 // the captures of the step made anew so far
    struct AllowedLayout
    {
        std::string path, reason;
    };
    std::vector<AllowedLayout> m_AllowedLayout;
    std::vector<std::string> m_Masks;     // the paths the next capture masks
    std::vector<FrameBox> m_MaskBoxes;    // their boxes at the pending capture
    // The deepest object below its root that the current step's path leads through as it began,
    // its path and the level then loaded; no path when there was none.
    int m_StepAncestorID = 0;
    std::string m_StepAncestorPath;
    int m_StepLevel = -1;
    Clock::duration m_FrameTime {};  // the least wall time of a frame ("frame time")
    int m_FramesWaited = 0;
    bool m_Failed = false;
    Vector2f m_TapPoint;
    // A drag: the frames moved so far (0 before the finger is down) and the point it ends on.
    int m_DragMoves = 0;
    Vector2f m_DragEnd;

    // A measure's sums over its frames so far, in milliseconds.
    struct FrameSums
    {
        int frames = 0;
        double whole = 0, mainCpu = 0, processCpu = 0, scripts = 0, animation = 0, particles = 0, render = 0;
        double renderCpu = 0, drawCalls = 0, stateChanges = 0, vertices = 0, batches = 0;
    };
    FrameSums m_Measured;
    std::map<size_t, int> m_RoundsRun;  // rounds begun of each "repeat until" block now running
    bool m_FrameTimed = false;
    Clock::time_point m_FrameStart;
    double m_MainCpuStart = 0, m_ProcessCpuStart = 0;
};
