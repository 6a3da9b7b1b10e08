#pragma once
// The world's route table: each request id with the contract its body decodes as, what the session
// must have before it is answered, and the handler of the family that answers it.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include <google/protobuf/message.h>

#include "Tools/ServerKit/FrameCodec.h"

namespace gameserver
{

class Session;

// A request as its family's handler gets it.
struct Request
{
    Session& session;
    const serverkit::Frame& frame;
    const google::protobuf::Message* body;  // null for an empty request
};

enum class Needs
{
    kNothing,  // answered before the sign-in
    kAccount,  // after the sign-in
    kRole      // while a role plays
};

class WorldRoutes
{
public:
    using Handler = std::function<void(Request&)>;
    struct Route
    {
        const char* contract;  // null: the body is ignored
        Needs needs;
        Handler handler;
        std::set<int> secret;  // fields never written to the transcript
    };

    // Routes the request id to the handler: its body decoded as the contract (null: ignored) once
    // the session has what the route needs; the secret fields never reach the transcript.
    void Answer(int32_t id, const char* contract, Needs needs, Handler handler, std::set<int> secret = {})
    {
        m_Routes[id] = Route{contract, needs, std::move(handler), std::move(secret)};
    }
    // The route of the request id; nullptr when none answers it.
    const Route* Find(int32_t id) const
    {
        auto found = m_Routes.find(id);
        return found == m_Routes.end() ? nullptr : &found->second;
    }
    std::vector<int32_t> Ids() const
    {
        std::vector<int32_t> ids;
        for (const auto& route : m_Routes)
            ids.push_back(route.first);
        return ids;
    }

private:
    std::map<int32_t, Route> m_Routes;
};

} // namespace gameserver
