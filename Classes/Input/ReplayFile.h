#pragma once
// Timed touches and text read from a replay file ("-replay <file>") and pushed as SDL events before
// their frame, so that a play-through runs the same every time. One event a line:
//   <frame> down|move|up <finger> <x> <y>     x, y from 0 to 1 across the view, origin top left
//   <frame> text <text to the end of the line>
//   <frame> key <name>                       a key pressed and released (names as KeyNamed takes them)
// Frames count from 0 and never go back; blank lines and lines starting with '#' are skipped.

#include <string>
#include <vector>

#include <SDL2/SDL.h>

struct ReplayEvent
{
    int frame;
    SDL_Event event;
};

class ReplayFile
{
public:
    // Logs the first bad line ("<name>:<line>: ...") and returns false; the events stay empty.
    bool Parse(const std::string& text, const std::string& name);
    bool Load(const std::string& path);
    // Pushes the events of `frame` onto SDL's queue; earlier frames' events were pushed already.
    void PushEventsOfFrame(int frame);
    bool IsFinished() const { return m_Next >= m_Events.size(); }
    size_t GetPushedCount() const { return m_Next; }
    const std::vector<ReplayEvent>& Events() const { return m_Events; }

private:
    std::vector<ReplayEvent> m_Events;
    size_t m_Next = 0;
};
