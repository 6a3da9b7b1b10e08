/*
 * Turns comma-separated text into frame numbers and looks them up by linear search.
 */
#include "Classes/Shell/FrameCaptureList.h"

#include <algorithm>
#include <cstdlib>
#include <cerrno>

bool FrameCaptureList::Parse(const char* text)
{
    std::vector<int> frames;
    const char* cursor = text;
    while (true)
    {
        char* end = nullptr;
        errno = 0;
        const long frame = std::strtol(cursor, &end, 10);
        if (end == cursor || errno != 0 || frame < 1 || frame > 1000000000L)
            return false;
        frames.push_back(static_cast<int>(frame));
        if (*end == '\0')
            break;
        // A trailing comma, as in "30,", fails on the next pass, where strtol finds no digits.
        if (*end != ',')
            return false;
        cursor = end + 1;
    }
    // Stored only here, so a failed parse keeps the earlier list.
    m_Frames = frames;
    return true;
}

bool FrameCaptureList::Contains(int frame) const
{
    return std::find(m_Frames.begin(), m_Frames.end(), frame) != m_Frames.end();
}
