#pragma once
// Checkpoint frames against reference PNGs. Two pixels differ when one channel differs by more
// than kPlayChannelTolerance; a frame holds when at most `perThousand` of every thousand pixels
// differ. A frame that does not hold writes a diff image: the reference dimmed to grey, the
// differing pixels red.

#include <string>

constexpr int kPlayChannelTolerance = 40;

struct FrameComparison
{
    bool held = false;
    std::string reason;       // why it did not hold
    long long differing = 0;  // differing pixels
};

FrameComparison CompareFrames(const std::string& framePath, const std::string& referencePath, int perThousand,
                              const std::string& diffPath);
