#pragma once
// The stored side of copies and battles: the best stars of each passed copy, every battle a role
// began and how it was settled, and the log of the challenges against the AI. One bound statement
// per call; the caller groups a request's calls into a Transaction.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace gameserver
{

class Database;

// The daily counts kept among the role's claims: entries and sweeps per copy, challenge attempts.
constexpr int32_t kCopyEntryClaim = 101;
constexpr int32_t kSweepClaim = 102;
constexpr int32_t kChallengeClaim = 103;
// The team hall's attempts used and bought on the day.
constexpr int32_t kTeamAttemptClaim = 104;
constexpr int32_t kTeamPurchaseClaim = 105;
// The purchases of a copy stage's entries on the day, keyed by the stage.
constexpr int32_t kStagePurchaseClaim = 112;

enum class BattleKind : int32_t
{
    kStage = 1,
    kRoom = 2,
    kChallenge = 3,
    kTeam = 4,
    kWalk = 5,
    kDuel = 6
};

enum class BattleOutcome : int32_t
{
    kOpen = 0,
    kRewarded = 1,
    kLost = 2,
    kRefused = 3
};

struct BattleRecord
{
    int64_t id = 0;
    int64_t role = 0;
    BattleKind kind = BattleKind::kStage;
    int32_t stage = 0;      // the copy, the dungeon or the opponent's role id
    int64_t startedMs = 0;
    BattleOutcome outcome = BattleOutcome::kOpen;
    int32_t revives = 0;
};

// A timed sweep in progress: so many runs of a copy, one after another from its start.
struct SweepRecord
{
    int32_t copy = 0;
    int32_t runs = 0;
    int32_t done = 0;  // the runs rewarded so far
    int64_t startedMs = 0;
};

struct ChallengeLogEntry
{
    int64_t at = 0;
    bool won = false;
    std::string opponent;
    int64_t honour = 0;
};

class BattleStore
{
public:
    explicit BattleStore(Database& db) : m_Db(db) {}

    // Copy id -> best stars of every copy the role passed.
    std::map<int32_t, int32_t> CopyStars(int64_t role);
    // Keeps the better of the stored and the new stars.
    bool PassCopy(int64_t role, int32_t copy, int32_t stars);

    bool BeginBattle(BattleRecord& battle);
    bool FindBattle(int64_t id, BattleRecord& out);
    // Settles an open battle; false when it was settled already (or on a failure).
    bool SettleBattle(int64_t id, BattleOutcome outcome);
    // One more revive in an open battle; false when it is settled (or on a failure).
    bool AddRevive(int64_t id);
    // Every battle of the role still open is settled as lost (a new one begins, or it leaves).
    bool AbandonBattles(int64_t role);

    // The role's one sweep; false when none runs.
    bool FindSweep(int64_t role, SweepRecord& out);
    bool SaveSweep(int64_t role, const SweepRecord& sweep);
    bool DropSweep(int64_t role);

    bool AddChallengeLog(int64_t role, const ChallengeLogEntry& entry);
    // Newest first.
    std::vector<ChallengeLogEntry> ChallengeLog(int64_t role, int32_t limit);

private:
    Database& m_Db;
};

} // namespace gameserver
