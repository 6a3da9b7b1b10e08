/*
 * Keeps the server table, built on the first call and unchanged until the process ends, so the
 * pointers and references given out by the lookups stay valid.
 */
#include "Tools/GameServer/ServerList.h"

namespace gameserver
{

const std::vector<ListedServer>& ListedServers()
{
    static const std::vector<ListedServer> servers = {
        {1, 1, "Brightwater", ServerState::kSmooth, true},
        {2, 1, "Forest Road", ServerState::kBusy, false},
        {3, 2, "Old Mine", ServerState::kFull, false},
        {4, 2, "Sunken Hall", ServerState::kClosed, false},
    };
    return servers;
}

const ListedServer* FindListedServer(int64_t id)
{
    for (const ListedServer& server : ListedServers())
        if (server.id == id)
            return &server;
    return nullptr;
}

const ListedServer& RecommendedServer()
{
    // The first row marked wins; with none marked, the first row serves, so the table must not be
    // empty.
    for (const ListedServer& server : ListedServers())
        if (server.recommended)
            return server;
    return ListedServers().front();
}

} // namespace gameserver
