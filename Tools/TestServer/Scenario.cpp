#include "Tools/TestServer/Scenario.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace testserver
{

namespace
{

std::string Trim(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return std::string();
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Calls visit(character) for each character outside quoted strings up to a '#' comment;
// returns where the comment starts (the line's length when there is none).
template <class Visit>
size_t ScanUnquoted(const std::string& line, Visit visit)
{
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i)
    {
        char c = line[i];
        if (c == '\\' && quoted)
            ++i;
        else if (c == '"')
            quoted = !quoted;
        else if (c == '#' && !quoted)
            return i;
        else if (!quoted)
            visit(c);
    }
    return line.size();
}

std::string StripComment(const std::string& line)
{
    return line.substr(0, ScanUnquoted(line, [](char) {}));
}

std::vector<std::string> Words(const std::string& s)
{
    std::vector<std::string> words;
    std::istringstream in(s);
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}

bool ParseInt(const std::string& s, long long& value)
{
    if (s.empty())
        return false;
    size_t used = 0;
    try
    {
        value = std::stoll(s, &used, 0);
    }
    catch (...)
    {
        return false;
    }
    return used == s.size();
}

// Brace depth change of a text-format line, ignoring braces inside strings and comments.
int BraceDelta(const std::string& line)
{
    int delta = 0;
    ScanUnquoted(line, [&](char c) { delta += c == '{' ? 1 : c == '}' ? -1 : 0; });
    return delta;
}

bool ParseHex(const std::string& hex, std::string& bytes)
{
    std::string digits;
    for (char c : hex)
    {
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits += c;
        else if (c != ' ' && c != '\t')
            return false;
    }
    if (digits.size() % 2 != 0)
        return false;
    bytes.clear();
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return true;
}

class Parser
{
public:
    Parser(const std::string& text, const std::string& name, Scenario& scenario)
        : m_Name(name), m_Scenario(scenario)
    {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line))
            m_Lines.push_back(line);
    }

    bool Run(std::string& error)
    {
        m_Scenario.name = m_Name;
        while (m_Index < m_Lines.size())
        {
            std::vector<std::string> w = Words(StripComment(m_Lines[m_Index++]));
            if (w.empty())
                continue;
            if (w[0] == "set" && w.size() >= 3)
            {
                if (!ParseSetting(error))
                    return false;
            }
            else if (w[0] == "on" && (w.size() == 2 || w.size() == 3))
            {
                if (!ParseScript(w, error))
                    return false;
            }
            else if (w[0] == "refusal" && w.size() == 1)
            {
                if (!ParseBlock(nullptr, m_Scenario.refusal, error))
                    return false;
            }
            else
                return Fail("expected 'set', 'on' or 'refusal'", error);
        }
        return true;
    }

private:
    bool Fail(const std::string& what, std::string& error) const
    {
        error = m_Name + ":" + std::to_string(m_Index) + ": " + what;
        return false;
    }

    bool ParseSetting(std::string& error)
    {
        std::string rest = Trim(StripComment(m_Lines[m_Index - 1]));
        rest = Trim(rest.substr(3));
        size_t space = rest.find_first_of(" \t");
        std::string key = rest.substr(0, space);
        std::string value = Trim(rest.substr(space));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.find("${") != std::string::npos)
            return Fail("a setting cannot hold a placeholder", error);
        m_Scenario.settings[key] = value;
        return true;
    }

    bool ParseScript(const std::vector<std::string>& w, std::string& error)
    {
        long long id = 0;
        if (!ParseInt(w[1], id) || id <= 0 || id > INT32_MAX)
            return Fail("bad request id '" + w[1] + "'", error);
        ScenarioScript script;
        script.requestId = static_cast<int32_t>(id);
        script.contract = w.size() == 3 ? w[2] : std::string();
        script.line = static_cast<int>(m_Index);
        if (m_Scenario.scripts.count(script.requestId))
            return Fail("request " + w[1] + " has a script already", error);
        if (!ParseBlock(&script, script.replies, error))
            return false;
        m_Scenario.scripts[script.requestId] = std::move(script);
        return true;
    }

    bool ParseField(const std::vector<std::string>& w, size_t at, int& field, std::string& error)
    {
        long long n = 0;
        if (w.size() <= at || !ParseInt(w[at], n) || n <= 0 || n > 536870911)
            return Fail("expected a field number", error);
        field = static_cast<int>(n);
        return true;
    }

    // The lines of an `on` or `refusal` block up to its `end`; script is null for `refusal`.
    bool ParseBlock(ScenarioScript* script, std::vector<ScenarioReply>& replies, std::string& error)
    {
        while (m_Index < m_Lines.size())
        {
            std::string line = Trim(StripComment(m_Lines[m_Index++]));
            std::vector<std::string> w = Words(line);
            if (w.empty())
                continue;
            const std::string& op = w[0];
            if (op == "end" && w.size() == 1)
                return true;
            if (op == "reply")
            {
                if (!ParseReply(line, w, replies, error))
                    return false;
                continue;
            }
            if (op == "cut" && w.size() == 2)
            {
                long long n = 0;
                if (replies.empty() || !ParseInt(w[1], n) || n < 0)
                    return Fail("'cut' needs a byte count after a reply", error);
                replies.back().cut = static_cast<size_t>(n);
                continue;
            }
            if (!script)
                return Fail("a refusal holds only replies and cuts", error);
            if ((op == "check" || op == "refuse") && w.size() >= 3)
            {
                ScenarioCheck check;
                if (!ParseField(w, 1, check.field, error))
                    return false;
                std::string rest = Trim(line.substr(line.find(w[1], op.size()) + w[1].size()));
                if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"')
                    rest = rest.substr(1, rest.size() - 2);
                check.expected = rest;
                check.refuse = op == "refuse";
                check.alternative = script->alternatives;
                check.line = static_cast<int>(m_Index);
                script->checks.push_back(check);
            }
            else if (op == "secret" && w.size() == 2)
            {
                int field = 0;
                if (!ParseField(w, 1, field, error))
                    return false;
                script->secretFields.insert(field);
            }
            else if (op == "split" && w.size() == 2)
            {
                long long n = 0;
                if (!ParseInt(w[1], n) || n <= 0)
                    return Fail("'split' needs a positive byte count", error);
                script->split = static_cast<size_t>(n);
            }
            else if (op == "or" && w.size() == 1)
                ++script->alternatives;
            else if (op == "together" && w.size() == 1)
                script->together = true;
            else if (op == "close" && w.size() == 1)
                script->close = true;
            else if (op == "bind-player")
            {
                if (!ParseField(w, 1, script->bindPlayerField, error))
                    return false;
            }
            else if (op == "join-battle")
            {
                if (!ParseField(w, 1, script->joinBattleField, error))
                    return false;
            }
            else if (op == "leave-battle" && w.size() == 1)
                script->leaveBattle = true;
            else if (op == "bind-account")
            {
                if (!ParseField(w, 1, script->bindAccountField, error))
                    return false;
            }
            else if (op == "gm-only" && w.size() == 1)
                script->gmOnly = true;
            else
                return Fail("unknown line '" + line + "'", error);
        }
        return Fail("block without 'end'", error);
    }

    bool ParseReply(const std::string& line, const std::vector<std::string>& w, std::vector<ScenarioReply>& replies,
                    std::string& error)
    {
        ScenarioReply reply;
        reply.line = static_cast<int>(m_Index);
        long long id = 0;
        if (w.size() < 2 || !ParseInt(w[1], id) || id < INT32_MIN || id > INT32_MAX)
            return Fail("expected 'reply <id> ...'", error);
        reply.id = static_cast<int32_t>(id);
        if (w.size() == 2)
            reply.kind = ScenarioReply::Kind::kEmpty;
        else if (w[2] == "raw")
        {
            reply.kind = ScenarioReply::Kind::kRaw;
            std::string hex = Trim(line.substr(line.find("raw") + 3));
            if (!ParseHex(hex, reply.raw))
                return Fail("bad hex bytes", error);
        }
        else if (w[2] == "length" && w.size() == 4)
        {
            long long n = 0;
            if (!ParseInt(w[3], n) || n < INT32_MIN || n > INT32_MAX)
                return Fail("bad declared length", error);
            reply.kind = ScenarioReply::Kind::kHeaderOnly;
            reply.declaredLength = static_cast<int32_t>(n);
        }
        else if (w.size() >= 4 && w[3] == "{")
        {
            reply.kind = ScenarioReply::Kind::kMessage;
            reply.contract = w[2];
            size_t open = line.find('{');
            std::string first = line.substr(open + 1);
            int depth = 1 + BraceDelta(first);
            if (depth <= 0)
                first = first.substr(0, first.rfind('}'));
            std::string text = first + "\n";
            while (depth > 0)
            {
                if (m_Index >= m_Lines.size())
                    return Fail("reply body without its closing '}'", error);
                const std::string& next = m_Lines[m_Index++];
                depth += BraceDelta(next);
                if (depth > 0)
                    text += next + "\n";
                else
                {
                    // The closing brace ends the body; text before it on the same line belongs to it.
                    size_t close = next.rfind('}');
                    text += next.substr(0, close) + "\n";
                }
            }
            reply.text = text;
        }
        else
            return Fail("expected 'reply <id>', 'reply <id> <Contract> {', 'reply <id> raw <hex>' or 'reply <id> length <n>'",
                        error);
        replies.push_back(std::move(reply));
        return true;
    }

    std::string m_Name;
    Scenario& m_Scenario;
    std::vector<std::string> m_Lines;
    size_t m_Index = 0;
};

} // namespace

bool ParseScenario(const std::string& text, const std::string& name, Scenario& scenario, std::string& error)
{
    scenario = Scenario();
    return Parser(text, name, scenario).Run(error);
}

bool LoadScenario(const std::string& path, Scenario& scenario, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        error = "cannot read the scenario " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScenario(text.str(), path, scenario, error);
}

} // namespace testserver
