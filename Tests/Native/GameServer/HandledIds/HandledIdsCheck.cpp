// The check that the game server sends every message the client handles: the ids of the client's
// handler registrations ([MsgIds(...)] in its network scripts) against the ids the server tests
// recorded and the play runs' transcripts ("sent message <id>"). The battle event kinds (1000-1999)
// are excused: the fighting clients send them and the server only relays them. The ids still owed
// (the owed list, by handler group) may stay unsent; the owed ids that are sent by now are printed,
// so that the list shrinks (those the server tests see sent can go from it). Any other handled id
// that nothing sends fails the check.
//   tarnu-handled-ids <client network folder> <records folder> <play folder> <owed list>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace
{

constexpr int kFirstBattleEvent = 1000;
constexpr int kLastBattleEvent = 1999;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void AddNumbers(const std::string& text, std::set<int>& into)
{
    static const std::regex number("[0-9]+");
    for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it)
        into.insert(std::stoi(it->str()));
}

std::set<int> HandledIds(const fs::path& folder)
{
    static const std::regex registration(R"(\[MsgIds\(([0-9,\s]+)\)\])");
    std::set<int> ids;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
    {
        if (entry.path().extension() != ".cs")
            continue;
        std::string text = ReadFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), registration), end; it != end; ++it)
            AddNumbers((*it)[1].str(), ids);
    }
    return ids;
}

// The server tests' records hold one id a line.
std::set<int> RecordedIds(const fs::path& records, int& sources)
{
    std::set<int> ids;
    sources = 0;
    if (fs::is_directory(records))
        for (const auto& entry : fs::directory_iterator(records))
        {
            AddNumbers(ReadFile(entry.path()), ids);
            ++sources;
        }
    return ids;
}

// A play run's transcript holds a numbered line "sent message <id>" for each id's first frame.
std::set<int> PlayedIds(const fs::path& plays)
{
    std::set<int> ids;
    static const std::regex sent(R"(^[0-9]+ sent message ([0-9]+)$)");
    if (fs::is_directory(plays))
        for (const auto& entry : fs::recursive_directory_iterator(plays))
        {
            if (entry.path().filename() != "transcript.txt")
                continue;
            std::ifstream in(entry.path());
            std::string line;
            std::smatch match;
            while (std::getline(in, line))
                if (std::regex_match(line, match, sent))
                    ids.insert(std::stoi(match[1].str()));
        }
    return ids;
}

// Lines of "group: id id ..."; "#" starts a comment.
std::set<int> OwedIds(const fs::path& path)
{
    std::set<int> ids;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
    {
        line = line.substr(0, line.find('#'));
        size_t colon = line.find(':');
        AddNumbers(colon == std::string::npos ? line : line.substr(colon + 1), ids);
    }
    return ids;
}

std::string Listed(const std::set<int>& ids)
{
    std::string text;
    for (int id : ids)
        text += (text.empty() ? "" : " ") + std::to_string(id);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
    {
        std::fprintf(stderr, "usage: %s <client network folder> <records folder> <play folder> <owed list>\n", argv[0]);
        return 2;
    }
    if (!fs::is_directory(argv[1]) || !fs::is_regular_file(argv[4]))
    {
        std::fprintf(stderr, "no client network folder %s or owed list %s\n", argv[1], argv[4]);
        return 2;
    }
    std::set<int> handled = HandledIds(argv[1]);
    int sources = 0;
    std::set<int> recorded = RecordedIds(argv[2], sources);
    std::set<int> played = PlayedIds(argv[3]);
    std::set<int> owed = OwedIds(argv[4]);
    if (handled.empty() || sources == 0)
    {
        std::printf("nothing to compare: %zu handled ids, %d records of sent ids\n", handled.size(), sources);
        return 1;
    }
    // The play runs may not have run: an owed id only they send stays owed.
    std::set<int> unsent, paid, playedOnly, strays;
    for (int id : handled)
    {
        bool relayed = id >= kFirstBattleEvent && id <= kLastBattleEvent;
        bool sent = recorded.count(id) || played.count(id);
        if (recorded.count(id) && owed.count(id))
            paid.insert(id);
        else if (played.count(id) && owed.count(id))
            playedOnly.insert(id);
        else if (!sent && !owed.count(id) && !relayed)
            unsent.insert(id);
    }
    for (int id : owed)
        if (!handled.count(id))
            strays.insert(id);
    std::printf("%zu ids handled, %zu sent in %d records of the server tests, %zu in play runs, %zu owed\n", handled.size(),
                recorded.size(), sources, played.size(), owed.size());
    if (!paid.empty())
        std::printf("owed ids the server tests see sent by now (take them from the owed list): %s\n", Listed(paid).c_str());
    if (!playedOnly.empty())
        std::printf("owed ids only play runs see sent: %s\n", Listed(playedOnly).c_str());
    if (!strays.empty())
        std::printf("owed ids the client no longer handles (take them from the owed list): %s\n", Listed(strays).c_str());
    if (!unsent.empty())
    {
        std::printf("handled ids that nothing sends: %s\n", Listed(unsent).c_str());
        return 1;
    }
    return 0;
}
