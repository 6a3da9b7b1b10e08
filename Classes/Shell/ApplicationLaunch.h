#pragma once
// The end of the application's launch, before the engine starts: the launch is reported and the
// idle timer is disabled (the screen does not blank while the game waits for touches).

void FinishLaunching();
