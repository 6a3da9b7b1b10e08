#pragma once
// The desktop shell's application controller: starts the engine in order (managed runtime,
// engine, screen manager, graphics device on the main display, engine graphics), loads the first
// level, then runs one frame per display-timer tick, follows the window's lifecycle (minimise
// and restore resign and become active, closing and SIGINT/SIGTERM terminate) and presents the
// main display when the device presents. "-batchmode" runs without a display or a device;
// "-offscreen <w>x<h>" draws on a surfaceless context of that size; otherwise a window opens,
// or, without a display, the surfaceless context of the window's size serves.

// Watches a run frame by frame, as a test driver does: it queues input before a frame and checks
// the scene after it. With an observer, frames follow each other unpaced.
class FrameObserver
{
public:
    virtual ~FrameObserver() = default;
    // Before the frame's events are polled; false ends the run.
    virtual bool BeforeFrame(int frame) = 0;
    // After the frame was drawn and presented, the two drawn at start (before any BeforeFrame)
    // too; false ends the run.
    virtual bool AfterFrame(int frame) = 0;
    // The process status once the run has ended.
    virtual int ExitStatus() const = 0;
};

// Runs the player to its end; the process status (1 for a failed start), the observer's (not
// owned) when one is given and the data was readable.
int RunApplication(int argc, char** argv, FrameObserver* observer = nullptr);
