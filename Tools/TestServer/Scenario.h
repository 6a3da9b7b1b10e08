#pragma once
// A scenario: what the test server answers to each request id, written as a text file (see
// README.md). Bodies are protobuf text format against the game's message schema, with ${...}
// placeholders filled in when the reply is sent.

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace testserver
{

struct ScenarioReply
{
    enum class Kind
    {
        kEmpty,      // a frame without a body
        kMessage,    // a contract written in text format
        kRaw,        // body bytes given in hex
        kHeaderOnly  // a lone header declaring `declaredLength` (a malformed frame)
    };
    Kind kind = Kind::kEmpty;
    int32_t id = 0;
    std::string contract;
    std::string text;
    std::string raw;
    int32_t declaredLength = 0;
    size_t cut = std::string::npos;  // only the first `cut` bytes of the frame leave
    int line = 0;
};

struct ScenarioCheck
{
    int field = 0;
    std::string expected;  // with placeholders, compared with the field's plain value
    bool refuse = false;   // a mismatch refuses the sign-in instead of failing the run
    int alternative = 0;   // refusal checks come in alternatives (split by `or`); one that all match admits
    int line = 0;
};

// The script of one request id.
struct ScenarioScript
{
    int32_t requestId = 0;
    std::string contract;  // empty: the request carries no body worth decoding
    std::vector<ScenarioCheck> checks;
    std::vector<ScenarioReply> replies;
    size_t split = 0;      // non-zero: the replies leave in pieces of this many bytes, 1 ms apart
    bool together = false; // all replies in one segment
    bool close = false;    // the connection closes once the replies are out
    int alternatives = 0;  // the `or` lines seen: the alternative the next refusal check joins
    int bindPlayerField = 0;  // the connection's player id becomes this request field
    int joinBattleField = 0;  // the connection joins the battle keyed by this request field
    bool leaveBattle = false;
    int bindAccountField = 0;  // the connection's account becomes this request field
    bool gmOnly = false;       // carried out only for an account of the setting `gm-accounts`
    std::set<int> secretFields;  // masked in the transcript, never logged, whatever their value
    int line = 0;
};

struct Scenario
{
    std::string name;
    std::map<std::string, std::string> settings;
    std::map<int32_t, ScenarioScript> scripts;
    std::vector<ScenarioReply> refusal;  // sent before a refused connection is closed
};

bool ParseScenario(const std::string& text, const std::string& name, Scenario& scenario, std::string& error);
bool LoadScenario(const std::string& path, Scenario& scenario, std::string& error);

} // namespace testserver
