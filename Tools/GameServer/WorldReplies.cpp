#include "Tools/GameServer/WorldReplies.h"

#include <chrono>

#include "Runtime/Utilities/Log.h"
#include "Tools/GameServer/Session.h"
#include "Tools/ServerKit/Printable.h"
#include "Tools/ServerKit/Transcript.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using google::protobuf::Message;

void WorldReplies::Send(Session& to, int32_t id, const Message& body)
{
    body.SerializeToString(&m_Encoded);
    SendFrame(to, id, m_Encoded);
}

void WorldReplies::SendToEach(const std::vector<Session*>& to, int32_t id, const Message& body)
{
    body.SerializeToString(&m_Encoded);
    NoteSent(id);
    for (Session* session : to)
        session->QueueFrame(id, m_Encoded);
}

void WorldReplies::SendFrame(Session& to, int32_t id, std::string_view body)
{
    NoteSent(id);
    to.QueueFrame(id, body);
}

void WorldReplies::NoteSent(int32_t id)
{
    // The first frame of each id is written down, so that a run shows which of the client's
    // handlers the server feeds.
    if (m_SentIds.insert(id).second && m_Transcript)
        m_Transcript->Write("sent message " + std::to_string(id));
}

void WorldReplies::Refuse(Session& to, int32_t code, const std::string& why)
{
    socket_struct::SocketStruct159 result;
    result.set_field1(code);
    Send(to, 10106, result);
    NoteRefused(to, code, why);
}

void WorldReplies::NoteRefused(Session& to, int32_t code, const std::string& why)
{
    // A client that keeps being refused gets a few lines a second; the rest are counted.
    if (!to.refusalLines.Take(std::chrono::steady_clock::now()))
        return;
    std::string line = "conn=" + std::to_string(to.Id()) + " refused " + std::to_string(code) + ": " + why;
    if (int64_t unwritten = to.refusalLines.TakeRefused())
        line += " (" + std::to_string(unwritten) + " refusals before it not written)";
    if (m_Transcript)
        m_Transcript->Write(line);
    LogString("game server: " + serverkit::Printable(line));
}

void WorldReplies::NoteUnwrittenRefusals(Session& session)
{
    if (int64_t unwritten = session.refusalLines.TakeRefused())
        LogString("game server: conn=" + std::to_string(session.Id()) + " had " + std::to_string(unwritten) +
                  " refusals not written");
}

} // namespace gameserver
