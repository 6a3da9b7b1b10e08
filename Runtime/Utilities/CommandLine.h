#pragma once
// The program's command line and the two run flags recorded from it.

// Keeps argc and argv (they must outlive the process's use of them) and records the flags
// "-batchmode" and "-automated".
void StoreCommandLine(int argc, const char* const* argv);
// Some argument equals "-" followed by the name, ignoring ASCII case.
bool HasCommandLineFlag(const char* name);
// The argument after "-name" (ignoring case), or null when there is none.
const char* GetCommandLineOption(const char* name);

bool IsBatchMode();
bool IsAutomatedRun();
// Neither batch mode nor automated.
bool IsInteractiveRun();
