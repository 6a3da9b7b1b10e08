#pragma once
// The desktop shell's application controller: starts the engine in order (managed runtime,
// engine, screen manager, graphics device on the main display, engine graphics), loads the first
// level, then runs one frame per display-timer tick, follows the window's lifecycle (minimise
// and restore resign and become active, closing and SIGINT/SIGTERM terminate) and presents the
// main display when the device presents. "-batchmode" runs without a display or a device;
// "-offscreen <w>x<h>" draws on a surfaceless context of that size; otherwise a window opens,
// or, without a display, the surfaceless context of the window's size serves.

// Runs the player to its end; the process status (1 for a failed start).
int RunApplication(int argc, char** argv);
