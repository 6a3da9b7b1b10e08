#pragma once
// What every family of the world's requests works with: the database and its store, the tables
// and the settings, the sessions, the replies that send, and the route table it registers with.

namespace gameserver
{

class Database;
class GameTables;
class WorldReplies;
class WorldRoutes;
class WorldSessions;
class WorldStore;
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
};

} // namespace gameserver
