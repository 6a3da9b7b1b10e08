#pragma once
// The world's side of the wire: each reply encoded once into a reused buffer and queued on its
// sessions, the first frame of each message id written down, and a refusal answered (10106) and
// written down a few lines a second for each connection.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/message.h>

namespace serverkit
{
class Transcript;
}

namespace gameserver
{

class Session;

class WorldReplies
{
public:
    void SetTranscript(serverkit::Transcript* transcript) { m_Transcript = transcript; }

    void Send(Session& to, int32_t id, const google::protobuf::Message& body);
    // One message to many, encoded once.
    void SendToEach(const std::vector<Session*>& to, int32_t id, const google::protobuf::Message& body);
    void SendFrame(Session& to, int32_t id, std::string_view body);
    void Refuse(Session& to, int32_t code, const std::string& why);
    // The transcript's and the log's line of a refusal that a request's own answer carries (a few a
    // second for each connection; the rest counted, and the count written with the next line).
    void NoteRefused(Session& to, int32_t code, const std::string& why);
    // At a disconnect: the count of refusals never written.
    void NoteUnwrittenRefusals(Session& session);

    // Message ids sent so far.
    const std::set<int32_t>& SentIds() const { return m_SentIds; }

private:
    void NoteSent(int32_t id);

    serverkit::Transcript* m_Transcript = nullptr;
    std::set<int32_t> m_SentIds;
    std::string m_Encoded;  // the last message sent, its buffer reused
};

} // namespace gameserver
