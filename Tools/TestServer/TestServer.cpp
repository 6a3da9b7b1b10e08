#include "Tools/TestServer/TestServer.h"

#include <map>
#include <mutex>
#include <set>

#include "Runtime/Utilities/Log.h"
#include "Tools/ServerKit/Contracts.h"
#include "Tools/ServerKit/LoopbackListener.h"
#include "Tools/ServerKit/ServeLoop.h"
#include "Tools/ServerKit/ServerConnection.h"
#include "Tools/ServerKit/TlsContext.h"
#include "Tools/ServerKit/BattleEvents.h"
#include "Tools/TestServer/BattleRooms.h"
#include "Tools/TestServer/ReplyBuilder.h"

namespace testserver
{

using namespace serverkit;

using google::protobuf::Message;

namespace
{

// Whether the account is one of the comma-separated accounts of the setting `gm-accounts`; an empty
// account (nobody signed in) never is.
bool IsGmAccount(const std::map<std::string, std::string>& settings, const std::string& account)
{
    auto found = settings.find("gm-accounts");
    if (account.empty() || found == settings.end())
        return false;
    std::string list = "," + found->second + ",";
    return list.find("," + account + ",") != std::string::npos;
}

// A check whose expected value is the configured token or password marks its field as secret: the
// field is masked in the transcript and its value never reaches the log.
bool IsSecret(const std::string& expected)
{
    return expected.find("${token}") != std::string::npos || expected.find("${password}") != std::string::npos;
}

int64_t NowMs(const std::map<std::string, std::string>& settings)
{
    int64_t offset = 0;
    auto it = settings.find("clock-offset-ms");
    if (it != settings.end())
        offset = std::strtoll(it->second.c_str(), nullptr, 10);
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() + offset;
}

// A client with what the scenario's actions bound to it and the replies it was sent.
class ScenarioConnection : public ServerConnection
{
public:
    using ServerConnection::ServerConnection;

    int64_t playerId = 0;
    std::string account;  // the signed-in account, for the GM commands' authorisation
    SentReplies sent;     // the last reply of each id, for ${sent.ID.N}
};

} // namespace

struct TestServer::Impl : ServeLoop::Host
{
    explicit Impl(Scenario s) : scenario(std::move(s)), settings(scenario.settings) {}

    Scenario scenario;
    Transcript transcript;
    TlsContext tls;
    LoopbackListener listener;
    LoopbackListener tlsListener;
    ServeLoop loop{"test server", ServeLimits()};

    mutable std::mutex shared;  // guards settings, silenced and failures
    std::map<std::string, std::string> settings;
    std::set<int32_t> silenced;
    std::vector<std::string> failures;

    std::map<int, std::unique_ptr<ScenarioConnection>> connections;
    int nextConnectionId = 1;
    BattleRooms battles;

    std::map<std::string, std::string> Settings() const
    {
        std::lock_guard<std::mutex> lock(shared);
        return settings;
    }

    void Fail(const std::string& what)
    {
        {
            std::lock_guard<std::mutex> lock(shared);
            failures.push_back(what);
        }
        LogErrorString("test server: " + what);
        transcript.Write("failure: " + what);
    }

    ServerConnection& Adopt(int fd, bool withTls) override;
    void ListConnections(std::vector<int>& ids) const override;
    ServerConnection* FindConnection(int id) override;
    bool Handle(int id, const Frame& frame) override
    {
        HandleFrame(*connections.at(id), frame);
        return true;
    }
    void Drop(int id, const std::string& why) override { Drop(*connections.at(id), why); }
    void Tick() override { transcript.Flush(); }
    void Drop(ScenarioConnection& connection, const std::string& why);
    void HandleFrame(ScenarioConnection& connection, const Frame& frame);
    void HandleBattleEvent(ScenarioConnection& connection, const Frame& frame, const std::string& head);
    bool RunChecks(const ScenarioScript& script, const Message* request, const PlaceholderValues& values,
                   std::string& note, bool& refused);
    void RunActions(ScenarioConnection& connection, const ScenarioScript& script, const Message* request,
                    const std::string& description);
    void SendReplies(ScenarioConnection& connection, const std::vector<ScenarioReply>& replies, const ScenarioScript* script,
                     const PlaceholderValues& values);
    void CloseAll();
};

TestServer::TestServer(Scenario scenario) : m_Impl(new Impl(std::move(scenario))) {}

TestServer::~TestServer()
{
    m_Impl->CloseAll();
}

bool TestServer::Listen(uint16_t port, std::string& error)
{
    if (!m_Impl->listener.Listen(port, 256, error))
    {
        error = "test server: " + error;
        LogErrorString(error);
        return false;
    }
    SetSetting("port", std::to_string(m_Impl->listener.Port()));
    return true;
}

bool TestServer::ListenTls(uint16_t port, const std::string& certificatePath, const std::string& keyPath,
                           std::string& error)
{
    if (!m_Impl->tls.Load(certificatePath, keyPath, error))
    {
        LogErrorString("test server: " + error);
        return false;
    }
    if (m_Impl->tlsListener.Listen(port, 256, error))
        return true;
    error = "test server: " + error;
    LogErrorString(error);
    return false;
}

uint16_t TestServer::Port() const { return m_Impl->listener.Port(); }
uint16_t TestServer::TlsPort() const { return m_Impl->tlsListener.Port(); }
bool TestServer::OpenTranscript(const std::string& path) { return m_Impl->transcript.Open(path); }
const Transcript& TestServer::GetTranscript() const { return m_Impl->transcript; }

void TestServer::SetSilent(int32_t requestId, bool silent)
{
    std::lock_guard<std::mutex> lock(m_Impl->shared);
    if (silent)
        m_Impl->silenced.insert(requestId);
    else
        m_Impl->silenced.erase(requestId);
}

void TestServer::SetSetting(const std::string& name, const std::string& value)
{
    std::lock_guard<std::mutex> lock(m_Impl->shared);
    m_Impl->settings[name] = value;
}

std::vector<std::string> TestServer::Failures() const
{
    std::lock_guard<std::mutex> lock(m_Impl->shared);
    return m_Impl->failures;
}

void TestServer::Stop() { m_Impl->loop.Stop(); }

bool TestServer::CheckScenario(std::string& error) const
{
    const Scenario& scenario = m_Impl->scenario;
    std::map<std::string, std::string> settings = m_Impl->Settings();
    settings.emplace("port", "0");
    // Stand-ins: default instances of the request contracts and of each reply id's contract.
    SentReplies sent;
    auto standIn = [&](const ScenarioReply& reply) {
        const google::protobuf::Descriptor* contract = FindContract(reply.contract);
        if (reply.kind == ScenarioReply::Kind::kMessage && contract && !sent.count(reply.id))
            sent[reply.id] = NewContract(contract);
    };
    for (const auto& entry : scenario.scripts)
        for (const ScenarioReply& reply : entry.second.replies)
            standIn(reply);
    auto where = [&](int line) { return scenario.name + ":" + std::to_string(line) + ": "; };
    auto checkReplies = [&](const std::vector<ScenarioReply>& replies, const Message* request) {
        PlaceholderValues values{&settings, request, &sent, 0};
        for (const ScenarioReply& reply : replies)
        {
            BuiltReply built;
            if (!BuildReply(reply, values, built, error))
            {
                error = where(reply.line) + error;
                return false;
            }
        }
        return true;
    };
    for (const auto& entry : scenario.scripts)
    {
        const ScenarioScript& script = entry.second;
        std::unique_ptr<Message> request;
        if (!script.contract.empty())
        {
            const google::protobuf::Descriptor* contract = FindContract(script.contract);
            if (!contract)
            {
                error = where(script.line) + "no contract " + script.contract + " in the schema";
                return false;
            }
            request = NewContract(contract);
        }
        PlaceholderValues values{&settings, request.get(), &sent, 0};
        for (const ScenarioCheck& check : script.checks)
        {
            std::string text;
            if (!request || !FillPlaceholders(check.expected, values, FieldRendering::kPlain, text, error) ||
                !RenderField(*request, check.field, FieldRendering::kPlain, text, error))
            {
                error = where(check.line) + (request ? error : "a check needs the request's contract");
                return false;
            }
        }
        int fields[] = {script.bindPlayerField, script.joinBattleField};
        for (int field : fields)
        {
            std::string text;
            if (field && (!request || !RenderField(*request, field, FieldRendering::kPlain, text, error)))
            {
                error = where(script.line) + (request ? error : "an action needs the request's contract");
                return false;
            }
        }
        if (!checkReplies(script.replies, request.get()))
            return false;
    }
    return checkReplies(scenario.refusal, nullptr);
}

ServerConnection& TestServer::Impl::Adopt(int fd, bool withTls)
{
    int id = nextConnectionId++;
    std::unique_ptr<ScenarioConnection>& connection = connections[id];
    connection = std::make_unique<ScenarioConnection>(id, fd, withTls ? &tls : nullptr);
    transcript.Write("conn=" + std::to_string(id) + (withTls ? " open tls" : " open"));
    return *connection;
}

void TestServer::Impl::ListConnections(std::vector<int>& ids) const
{
    ids.clear();
    for (const auto& entry : connections)
        ids.push_back(entry.first);
}

ServerConnection* TestServer::Impl::FindConnection(int id)
{
    auto it = connections.find(id);
    return it == connections.end() ? nullptr : it->second.get();
}

void TestServer::Impl::Drop(ScenarioConnection& connection, const std::string& why)
{
    transcript.Write("conn=" + std::to_string(connection.Id()) + " " + why);
    battles.Leave(connection.Id());
    connections.erase(connection.Id());
}

bool TestServer::Impl::RunChecks(const ScenarioScript& script, const Message* request, const PlaceholderValues& values,
                                 std::string& note, bool& refused)
{
    bool passed = true;
    // Each alternative of refusal checks: whether all of its checks matched.
    std::map<int, bool> admitted;
    std::string firstMismatch;
    for (const ScenarioCheck& check : script.checks)
    {
        bool secret = IsSecret(check.expected);
        std::string expected, actual, error;
        std::string field = "request " + std::to_string(script.requestId) + " field " + std::to_string(check.field);
        bool rendered = FillPlaceholders(check.expected, values, FieldRendering::kPlain, expected, error) &&
                        RenderField(*request, check.field, FieldRendering::kPlain, actual, error);
        if (!rendered)
        {
            Fail(field + ": " + error);
            passed = false;
        }
        if (check.refuse)
        {
            bool& all = admitted.emplace(check.alternative, true).first->second;
            if (!rendered || actual != expected)
            {
                all = false;
                if (firstMismatch.empty())
                    firstMismatch = field;
            }
            continue;
        }
        if (!rendered || actual == expected)
            continue;
        Fail(secret ? field + " does not match" : field + " is " + actual + ", expected " + expected);
        note += " check failed: " + field;
        passed = false;
    }
    bool anyAdmits = false;
    for (const auto& alternative : admitted)
        anyAdmits = anyAdmits || alternative.second;
    if (!admitted.empty() && !anyAdmits)
    {
        refused = true;
        note += " refused: " + firstMismatch + " does not match";
    }
    return passed;
}

void TestServer::Impl::RunActions(ScenarioConnection& connection, const ScenarioScript& script, const Message* request,
                                  const std::string& description)
{
    std::string value, error;
    if (script.bindPlayerField && RenderField(*request, script.bindPlayerField, FieldRendering::kPlain, value, error))
        connection.playerId = std::strtoll(value.c_str(), nullptr, 10);
    if (script.bindAccountField && RenderField(*request, script.bindAccountField, FieldRendering::kPlain, value, error))
        connection.account = value;
    if (script.joinBattleField && RenderField(*request, script.joinBattleField, FieldRendering::kPlain, value, error))
        battles.Join(connection.Id(), std::strtoll(value.c_str(), nullptr, 10));
    if (script.leaveBattle)
    {
        // The client reports its own result; nothing here can confirm it.
        LogString("test server: connection " + std::to_string(connection.Id()) + " ends its battle; its result is not verified:" +
                  description);
        battles.Leave(connection.Id());
    }
}

void TestServer::Impl::SendReplies(ScenarioConnection& connection, const std::vector<ScenarioReply>& replies,
                                   const ScenarioScript* script, const PlaceholderValues& values)
{
    std::string together;
    size_t piece = script ? script->split : 0;
    bool oneSegment = script && (script->together || script->split);
    for (const ScenarioReply& reply : replies)
    {
        BuiltReply built;
        std::string error;
        if (!BuildReply(reply, values, built, error))
        {
            Fail(scenario.name + ":" + std::to_string(reply.line) + ": " + error);
            continue;
        }
        if (built.message)
            connection.sent[reply.id] = std::move(built.message);
        if (oneSegment)
            together += built.frame;
        else
            connection.Queue(std::move(built.frame));
    }
    connection.Queue(std::move(together), piece);
}

void TestServer::Impl::HandleFrame(ScenarioConnection& connection, const Frame& frame)
{
    std::string head = "conn=" + std::to_string(connection.Id()) + " id=" + std::to_string(frame.id) +
                       " tag=" + std::to_string(frame.tag) + " bytes=" + std::to_string(frame.body.size());
    if (frame.id <= 0)
    {
        transcript.Write(head + " dropped: id not positive");
        return;
    }
    if (frame.id == kBattleRelayId)
    {
        HandleBattleEvent(connection, frame, head);
        return;
    }
    auto found = scenario.scripts.find(frame.id);
    if (found == scenario.scripts.end())
    {
        transcript.Write(head + " no script");
        LogString("test server: no script for request " + std::to_string(frame.id) + "; not answered");
        return;
    }
    const ScenarioScript& script = found->second;
    std::unique_ptr<Message> request;
    std::string description;
    if (!script.contract.empty())
    {
        request = NewContract(FindContract(script.contract));
        if (!request->ParseFromString(frame.body))
        {
            transcript.Write(head + " " + script.contract + " undecodable body; not answered");
            LogWarningString("test server: request " + std::to_string(frame.id) + " does not decode as " + script.contract);
            return;
        }
        std::set<int> masked = script.secretFields;
        for (const ScenarioCheck& check : script.checks)
            if (IsSecret(check.expected))
                masked.insert(check.field);
        description = " " + script.contract + " {" + DescribeMessage(*request, masked) + "}";
    }
    bool silent = false;
    {
        std::lock_guard<std::mutex> lock(shared);
        silent = silenced.count(frame.id) != 0;
    }
    if (silent)
    {
        transcript.Write(head + description + " silenced");
        return;
    }
    std::map<std::string, std::string> current = Settings();
    PlaceholderValues values{&current, request.get(), &connection.sent, NowMs(current)};
    std::string note;
    bool refused = false;
    if (request)
        RunChecks(script, request.get(), values, note, refused);
    if (script.gmOnly && !IsGmAccount(current, connection.account))
    {
        // GM commands are the server's to authorise: an ordinary account's command is not carried out.
        transcript.Write(head + description + " refused: not a GM account");
        LogString("test server: connection " + std::to_string(connection.Id()) + " sent a GM command without GM rights");
        return;
    }
    transcript.Write(head + description + note);
    if (refused)
    {
        LogString("test server: connection " + std::to_string(connection.Id()) + " refused at sign-in");
        SendReplies(connection, scenario.refusal, nullptr, values);
        connection.CloseAfterQueued();
        return;
    }
    if (request)
        RunActions(connection, script, request.get(), description);
    SendReplies(connection, script.replies, &script, values);
    if (script.close)
        connection.CloseAfterQueued();
}

void TestServer::Impl::HandleBattleEvent(ScenarioConnection& connection, const Frame& frame, const std::string& head)
{
    BattleEvent event;
    std::string reason;
    bool valid = ReadBattleEvent(frame.body, event, reason);
    if (valid && !battles.InBattle(connection.Id()))
        valid = false, reason = "the sender is in no battle";
    if (valid && BattleEventNamesActor(event.kind))
    {
        const ScenarioConnection* owner = nullptr;
        for (const auto& entry : connections)
            if (entry.second->playerId != 0 && entry.second->playerId == event.actorId)
                owner = entry.second.get();
        if (event.actorId <= 0)
            valid = false, reason = "it names no actor";
        else if (owner && owner != &connection)
            valid = false, reason = "forged: actor " + std::to_string(event.actorId) + " is the player of conn=" +
                                    std::to_string(owner->Id());
        else if (!owner && !battles.IsHost(connection.Id()))
            valid = false, reason = "actor " + std::to_string(event.actorId) +
                                    " is no player's, and only the battle's host moves monsters and goods";
    }
    std::string what = head + " event kind=" + std::to_string(event.kind);
    if (BattleEventNamesActor(event.kind))
        what += " actor=" + std::to_string(event.actorId);
    if (!valid)
    {
        transcript.Write(what + " dropped: " + reason);
        LogWarningString("test server: dropped a battle event of connection " + std::to_string(connection.Id()) + ": " +
                         reason);
        return;
    }
    // Relayed unchanged to the other members only: the sender has applied it already.
    std::vector<int> others = battles.Others(connection.Id());
    for (int other : others)
        connections.at(other)->Queue(EncodeFrame(kBattleRelayId, frame.body));
    transcript.Write(what + " relayed to " + std::to_string(others.size()));
}

void TestServer::Impl::CloseAll()
{
    while (!connections.empty())
        Drop(*connections.begin()->second, "closed by the server");
}

bool TestServer::Run(std::chrono::milliseconds limit)
{
    return m_Impl->loop.Run(limit, m_Impl->listener, m_Impl->tlsListener, *m_Impl);
}

} // namespace testserver
