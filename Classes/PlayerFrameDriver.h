#pragma once
// The frame driver of the minimal shell: PlayerLoop on a display timer of the monotonic clock
// (60 Hz divided by the frame interval; missed ticks are dropped) while the player is not paused,
// until a script or a signal asks to quit or the frame limit is reached. There is no graphics
// device yet, so frames run without drawing.

struct FrameDriverOptions
{
    int frameLimit = -1;      // -1: until closed
    int frameInterval = 2;    // in ticks of 60 Hz
};

// The number of frames run.
int RunPlayerFrames(const FrameDriverOptions& options);
// SIGINT and SIGTERM end the run after the current frame.
void InstallQuitSignalHandlers();
