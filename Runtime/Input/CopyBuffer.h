#pragma once
// The copy buffer GUI text fields cut, copy and paste through: the desktop's clipboard (SDL's) while
// SDL video is up, else one process-wide UTF-8 text, empty at start (batch mode, tests without a
// window). Main thread only.

#include <string>

std::string GetCopyBuffer();
void SetCopyBuffer(const std::string& text);
