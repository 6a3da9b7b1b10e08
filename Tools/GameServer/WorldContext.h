#pragma once
// What every family of the world's requests works with: the database and its store, the tables
// and the settings, the sessions, the replies that send, the route table it registers with and the
// faces the families offer one another.

namespace gameserver
{

class Database;
class GameTables;
class WorldReplies;
class WorldRoutes;
class WorldSessions;
class WorldFaces;
class WorldStore;
struct Request;
struct RoleRecord;
struct WorldSettings;

struct WorldContext
{
    Database& db;
    WorldStore& store;
    const GameTables& tables;
    const WorldSettings& settings;
    const WorldSessions& sessions;
    WorldReplies& replies;
    WorldRoutes& routes;
    WorldFaces& faces;

    // The requesting role, refused (false) when it is gone.
    bool LoadPlayingRole(Request& r, RoleRecord& role) const;
};

} // namespace gameserver
