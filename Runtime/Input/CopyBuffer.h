#pragma once
// The copy buffer GUI text fields cut, copy and paste through: one process-wide UTF-8 text, empty
// at start, kept apart from the desktop's clipboard. Main thread only.

#include <string>

const std::string& GetCopyBuffer();
void SetCopyBuffer(const std::string& text);
