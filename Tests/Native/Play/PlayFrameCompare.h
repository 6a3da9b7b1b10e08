#pragma once
// Checkpoint frames against reference PNGs. Two pixels differ when one channel differs by more
// than kPlayChannelTolerance; a frame holds when at most `perThousand` of every thousand pixels
// differ. A frame that does not hold writes a diff image: the reference dimmed to grey, the
// differing pixels red.

#include <string>
#include <vector>

constexpr int kPlayChannelTolerance = 40;

struct FrameComparison
{
    bool held = false;
    std::string reason;       // why it did not hold
    long long differing = 0;  // differing pixels
};

FrameComparison CompareFrames(const std::string& framePath, const std::string& referencePath, int perThousand,
                              const std::string& diffPath);

// A rectangle of a frame in pixels from its top left.
struct FrameBox
{
    int left = 0, top = 0, width = 0, height = 0;
};

// Paints the boxes (clipped to the frame) in kPlayMaskColour into the PNG file; false with the
// reason when it could not be read or written.
constexpr unsigned char kPlayMaskColour[3] = { 255, 0, 255 };
bool PaintFrameBoxes(const std::string& path, const std::vector<FrameBox>& boxes, std::string& error);
