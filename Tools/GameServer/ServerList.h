#pragma once
// The gateway's servers: one process serves them all, each keeps its own roles and names. The list
// puts them in groups and says each one's name, state and whether it is the recommended one.
#include <cstdint>
#include <vector>

namespace gameserver
{

// The refusals of a closed and of a full server: rows of the message table.
constexpr int32_t kCodeServerClosed = 9550;
constexpr int32_t kCodeServerFull = 9551;

enum class ServerState : int32_t
{
    kSmooth = 0,
    kBusy = 1,
    // Full: signs in, but takes no new roles.
    kFull = 2,
    // Closed for maintenance: no game sign-in.
    kClosed = 3,
};

// The gateway's notice, sent with the server list.
constexpr const char* kSignInNotice = "Welcome, traveller: the Forest Road is open to new roles.";

struct ListedServer
{
    int32_t id;
    int32_t group;
    const char* name;
    ServerState state;
    bool recommended;
};

// The servers in the order the list shows them, grouped.
const std::vector<ListedServer>& ListedServers();
// The server of the id; null for an id the list does not hold.
const ListedServer* FindListedServer(int64_t id);
// Where a game sign-in without a chosen server (id 0) goes.
const ListedServer& RecommendedServer();

} // namespace gameserver
