#pragma once
// The frames a run captures at its command line's request (-screenshot 30,38): each is written as
// frame-<n>.png into the player's documents folder when it is drawn.

#include <vector>

class FrameCaptureList
{
public:
    // A list of frame numbers (1 the first frame) separated by commas; false for anything else.
    bool Parse(const char* text);
    // Whether the frame of that number is to be captured.
    bool Contains(int frame) const;

private:
    std::vector<int> m_Frames;
};
