/*
 * Turns replay text into a list of SDL events ordered by frame and feeds them to SDL as the frames
 * come. Load reads the file and passes it to Parse, which keeps no event until every line has been
 * checked; PushEventsOfFrame then walks the list once with m_Next. Only another Parse starts it
 * from the beginning.
 */
#include "Classes/Input/ReplayFile.h"

#include "Classes/Input/SyntheticInputEvents.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "Runtime/Input/SDLLibrary.h"
#include "Runtime/Utilities/Log.h"

namespace
{
bool ParseFinger(std::istringstream& line, SDL_Event& event, Uint32 type)
{
    long long finger = -1;
    float x = NAN, y = NAN;
    // Negated range tests also reject a NaN, for which each comparison is false.
    if (!(line >> finger >> x >> y) || finger < 0 || !(x >= 0 && x <= 1) || !(y >= 0 && y <= 1))
        return false;
    event = MakeFingerEvent(type, finger, x, y);
    return true;
}

bool ParseText(std::istringstream& line, SDL_Event& event)
{
    std::string text;
    std::getline(line >> std::ws, text);
    if (!FitsTextEvent(text))
        return false;
    event = MakeTextEvent(text);
    return true;
}

bool ParseKey(std::istringstream& line, SDL_Event& event)
{
    std::string name;
    line >> name;
    SDL_Keycode key = KeyNamed(name);
    if (key == SDLK_UNKNOWN)
        return false;
    event = MakeKeyEvent(key, SDL_KEYDOWN);
    return true;
}

bool ParseLine(const std::string& text, ReplayEvent& out)
{
    std::istringstream line(text);
    std::string kind;
    long long frame = -1;
    if (!(line >> frame >> kind) || frame < 0 || frame > 100000000)
        return false;
    out.frame = static_cast<int>(frame);
    std::memset(&out.event, 0, sizeof(out.event));
    // Text takes the rest of the line itself, so it returns before the check for leftovers.
    if (kind == "text")
        return ParseText(line, out.event);
    bool parsed = false;
    if (kind == "down")
        parsed = ParseFinger(line, out.event, SDL_FINGERDOWN);
    else if (kind == "move")
        parsed = ParseFinger(line, out.event, SDL_FINGERMOTION);
    else if (kind == "up")
        parsed = ParseFinger(line, out.event, SDL_FINGERUP);
    else if (kind == "key")
        parsed = ParseKey(line, out.event);
    // Anything left over spoils the line: "5 key up" is accepted, "5 key up x" is refused.
    std::string rest;
    return parsed && !(line >> rest);
}
} // namespace

bool ReplayFile::Parse(const std::string& text, const std::string& name)
{
    m_Events.clear();
    m_Next = 0;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    std::vector<ReplayEvent> events;
    while (std::getline(lines, line))
    {
        ++number;
        size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#')
            continue;
        // Load reads in binary, so a CRLF line still has its carriage return here; left on, it
        // would end up in a text event.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        ReplayEvent event;
        std::string where = name + ":" + std::to_string(number) + ": ";
        ERROR_RETURN_IF(!ParseLine(line, event), where + "not a replay event: " + line.substr(0, 80), false);
        // Equal frames are fine. PushEventsOfFrame relies on this order when it stops at the first
        // later event.
        ERROR_RETURN_IF(!events.empty() && event.frame < events.back().frame, where + "the frame goes back", false);
        events.push_back(event);
    }
    // Only fully parsed text reaches the swap; after an error m_Events stays empty from the clear
    // above.
    m_Events.swap(events);
    return true;
}

bool ReplayFile::Load(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    ERROR_RETURN_IF(!file, "The replay file " + path + " could not be read", false);
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

void ReplayFile::PushEventsOfFrame(int frame)
{
    // Without SDL (a batch run) there is no event queue: the frame's events go unseen, as they do
    // when its event subsystem is down.
    const SDLLibrary* sdl = GetLoadedSDLLibrary();
    // The <= also picks up frames that were skipped: after frame 3, a call with 6 pushes the
    // events of 4, 5 and 6. m_Next moves on without SDL as well, so IsFinished still becomes true.
    for (; m_Next < m_Events.size() && m_Events[m_Next].frame <= frame; ++m_Next)
    {
        if (sdl == nullptr)
            continue;
        SDL_Event event = m_Events[m_Next].event;
        sdl->PushEvent(&event);
        // A replayed key is a press: it comes up again within the frame.
        if (event.type == SDL_KEYDOWN)
        {
            SDL_Event release = MakeKeyEvent(event.key.keysym.sym, SDL_KEYUP);
            sdl->PushEvent(&release);
        }
    }
}
