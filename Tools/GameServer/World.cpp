/*
 * Takes each incoming frame to the handler registered for its id. The constructor builds the
 * shared context and makes the families with it, and their routes are what Handle looks up. Handle
 * decodes the body, checks how far the session has come, runs the handler and then ends the
 * database reads. The remaining calls are passed on to whichever family offers the matching face,
 * so the rules themselves stay in the families.
 */
#include "Tools/GameServer/World.h"

#include <cstring>

#include "Runtime/Utilities/Log.h"
#include "Tools/GameServer/Credentials.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleActivity.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/SignIns.h"
#include "Tools/GameServer/TownPresence.h"
#include "Tools/GameServer/WorldFamilies.h"
#include "Tools/GameServer/WorldFamily.h"
#include "Tools/ServerKit/Contracts.h"
#include "Tools/ServerKit/Printable.h"
#include "Tools/ServerKit/Transcript.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using google::protobuf::Message;

namespace
{

// The reward draws: the fixed seed a test gives, else the whole state seeded from the system's
// random source (a seed from the clock would let a client that knows the start foresee the draws).
std::mt19937 DrawSource(uint32_t fixedSeed)
{
    // Zero stands for no fixed seed, so a test cannot ask for seed 0 itself.
    if (fixedSeed != 0)
        return std::mt19937(fixedSeed);
    std::string bytes;
    // state_size is 624 for mt19937, so 624 x 4 = 2496 bytes are asked for.
    std::vector<uint32_t> words(std::mt19937::state_size);
    if (RandomBytes(words.size() * sizeof(uint32_t), bytes))
        std::memcpy(words.data(), bytes.data(), bytes.size());
    else
    {
        LogWarningString("game server: the system's random source failed; the reward draws are seeded by the random device");
        std::random_device device;
        for (uint32_t& word : words)
            word = device();
    }
    std::seed_seq seed(words.begin(), words.end());
    return std::mt19937(seed);
}

} // namespace

// The families are made in the body, once the members they work with are constructed. A family
// such as WorldActivity registers its routes and its face in its own constructor, so the route
// table must exist by then.
World::World(Database& db, const GameTables& tables, const WorldSettings& settings)
    : m_Db(db), m_Store(db), m_Tables(tables), m_Settings(settings), m_Battles(db),
      m_Draws(DrawSource(settings.drawSeed)),
      m_Context{m_Db, m_Store, m_Tables, m_Settings, m_Sessions, m_Replies, m_Routes, m_Faces}
{
    m_Families = MakeWorldFamilies(m_Context, WorldFamilyState{m_Battles, m_Rooms, m_WarFields, m_Draws, m_Transcript});
}

// Defaulted here because the header only declares WorldFamily, and the unique_ptrs in m_Families
// need the complete type to delete it.
World::~World() = default;

std::vector<int32_t> World::AnsweredIds() const { return m_Routes.Ids(); }

bool World::Handle(Session& session, const serverkit::Frame& frame)
{
    std::string head = "conn=" + std::to_string(session.Id()) + " id=" + std::to_string(frame.id) +
                       " tag=" + std::to_string(frame.tag) + " bytes=" + std::to_string(frame.body.size());
    const WorldRoutes::Route* found = m_Routes.Find(frame.id);
    // An unknown id is noted and skipped; returning true keeps the connection open.
    if (!found)
    {
        if (m_Transcript)
            m_Transcript->Write(head + " not answered");
        LogString("game server: request " + std::to_string(frame.id) + " is not answered");
        return true;
    }
    const WorldRoutes::Route& route = *found;
    std::unique_ptr<Message> body;
    std::string description;
    // A route without a contract leaves the body null, so its handler must not read r.body.
    if (route.contract)
    {
        body = serverkit::NewContract(serverkit::FindContract(route.contract));
        if (!body->ParseFromString(frame.body))
        {
            if (m_Transcript)
                m_Transcript->Write(head + " " + route.contract + " undecodable body; closed");
            LogWarningString("game server: connection " + std::to_string(session.Id()) + ": request " +
                             std::to_string(frame.id) + " does not decode as " + route.contract + "; closing it");
            return false;
        }
        description = std::string(" ") + route.contract + " {" + serverkit::DescribeMessage(*body, route.secret) + "}";
    }
    if (m_Transcript)
        m_Transcript->Write(head + description);
    // The checks follow the transcript, so a refused request is recorded too. A route that needs a
    // role goes through both, and a session that is not signed in hears kCodeSessionExpired first.
    if (route.needs != Needs::kNothing && !session.SignedIn())
    {
        m_Replies.Refuse(session, kCodeSessionExpired, "request " + std::to_string(frame.id) + " before the sign-in");
        return true;
    }
    if (route.needs == Needs::kRole && !session.Playing())
    {
        m_Replies.Refuse(session, kCodeNotAvailable, "request " + std::to_string(frame.id) + " before entering the game");
        return true;
    }
    Request request{session, frame, body.get()};
    route.handler(request);
    // Handlers return early when they refuse, so the reads are ended here, once for all of them.
    m_Db.EndReads();
    return true;
}

bool World::RecordQuestProgress(int64_t roleId, const QuestEvent& event)
{
    return m_Faces.Get<RoleQuests>().RecordQuestProgress(roleId, event);
}

bool World::RecordActivity(int64_t roleId, ActivityEvent event)
{
    return m_Faces.Get<RoleActivity>().RecordActivity(roleId, event);
}

void World::Leave(Session& session) { m_Faces.Get<TownPresence>().Leave(session); }

void World::Disconnect(Session& session) { m_Faces.Get<TownPresence>().Disconnect(session); }

void World::SetWake(std::function<void()> wake) { m_Faces.Get<SignIns>().SetWake(std::move(wake)); }

void World::FinishSignIns() { m_Faces.Get<SignIns>().FinishSignIns(); }

} // namespace gameserver
