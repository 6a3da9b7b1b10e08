#pragma once
// PlayerLoop: advances the whole engine by one frame, in a fixed order of steps (time, background
// loading, the fixed-step simulation, the behaviour passes with the delayed calls between them,
// animation, particles, audio, the queued script messages, rendering and present, the per-frame
// input reset). Keeps per-phase timing counters for the platform layer's frame statistics.
// Main thread only.

#include <cstdint>

// The frame's accumulated ticks of the platform's absolute-time clock by phase, then its fixed-step
// count: cleared when a frame starts, so that they hold the last frame's whole work after it ends
// (its present included).
struct PlayerLoopTimings
{
    uint64_t fixedBehaviourTicks;
    uint64_t physicsStepTicks;
    uint64_t behaviourTicks;
    uint64_t delayedCallTicks;
    uint64_t skinningTicks;
    uint64_t animationTicks;
    uint64_t particleTicks;
    uint64_t renderTicks;
    uint32_t fixedStepCount;
};

// Runs one frame; always 1. A call made while a frame runs logs "PlayerLoop called recursively!"
// and returns at once.
int PlayerLoop(bool batchMode, bool performRendering);
// Draws one frame (cameras, GUI, software cursor); with presentNow it is also presented.
void RenderFrame(bool presentNow);
// Presents the drawn frame.
void PresentFrame();
// Presents when the device presents at frame end, or when no frame has ever been presented.
void PresentFrameIfNeeded(bool presentsAtFrameEnd);
// Tells the screen manager whether the pointer lies inside the screen.
void UpdatePointerInsideScreen();
PlayerLoopTimings* GetPlayerLoopTimings();
// The main thread's CPU time in the rendering block of the frame (renderTicks' span) in
// nanoseconds, cleared with the timings: the part of the thread's CPU the graphics driver shares,
// which the absolute-time ticks overstate when the thread waits for a core.
uint64_t GetRenderingThreadCpuNanoseconds();
