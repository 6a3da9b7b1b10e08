#include "Tools/GameServer/WorldRankings.h"

#include <ctime>

#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

constexpr int32_t kLevelBoard = 1;
constexpr int32_t kPlayerRankings = 1;
// The places a board's page shows beside the own placing.
constexpr int32_t kPagePlaces = 20;

std::string DateKey(int64_t seconds)
{
    time_t t = static_cast<time_t>(seconds);
    struct tm day;
    gmtime_r(&t, &day);
    char text[16];
    strftime(text, sizeof text, "%Y-%m-%d", &day);
    return text;
}

// Tabs and line ends would break the answer's lines and cells.
std::string Cell(const std::string& text)
{
    std::string cell = text;
    for (char& c : cell)
        if (c == '\t' || c == '\n')
            c = ' ';
    return cell;
}

std::string EntryLine(int32_t place, const RoleRecord& role)
{
    // The state column is the class (0 warrior, 1 mage, 2 archer).
    return std::to_string(place) + "\t" + Cell(role.name) + "\t" + std::to_string(role.level) + "\t" +
           std::to_string(role.roleClass) + "\t" + std::to_string(role.id) + "\n";
}

} // namespace

WorldRankings::WorldRankings(WorldContext& context) : WorldFamily(context)
{
    // The board request travels under 12401 with the ranking type.
    Answer(12401, "SocketStruct091", Needs::kRole, &WorldRankings::OnRankingBoard);
    Answer(22001, nullptr, Needs::kRole, &WorldRankings::OnBoardOpened);
}

void WorldRankings::OnRankingBoard(Request& r) { SendBoards(r, static_cast<const SocketStruct091&>(*r.body).field1()); }

void WorldRankings::OnBoardOpened(Request& r) { SendBoards(r, kPlayerRankings); }

// The answer's text: "<type>\t<date>", then per board a line "#<name>" with its headers after tabs,
// and its entry lines "<place>\t<name>\t<value>\t<state>\t<player id>", the own placing first
// (place 0 outside the board).
void WorldRankings::SendBoards(Request& r, int32_t type)
{
    if (type != kPlayerRankings)
        return Refuse(r.session, kCodeNotAvailable, "no kept rankings of type " + std::to_string(type));
    RoleRecord self;
    if (!LoadPlayingRole(r, self))
        return;
    std::string text = std::to_string(type) + "\t" + DateKey(NowSeconds()) + "\n";
    for (const auto& entry : m_Tables.Rankings())
    {
        const RankingRule* rule = &entry.second;
        if (rule->kind != kLevelBoard)
            continue;
        std::vector<RoleRecord> board = m_Store.RolesByLevel(r.session.server, rule->size);
        int32_t own = 0;
        for (size_t i = 0; i < board.size(); ++i)
            own = board[i].id == self.id ? static_cast<int32_t>(i) + 1 : own;
        text += "#" + Cell(rule->name) + "\tRank\tName\tLevel\tClass\n" + EntryLine(own, self);
        for (size_t i = 0; i < board.size() && i < static_cast<size_t>(kPagePlaces); ++i)
            text += EntryLine(static_cast<int32_t>(i) + 1, board[i]);
    }
    SocketStruct056 answer;
    answer.set_field1(text);
    Send(r.session, 12401, answer);
}

} // namespace gameserver
