// The game server's reading of what clients send: the input cut into frames by the frame assembler,
// every frame answered by the world (the request's contract decoded, its rule applied) for one
// signed-in player in the town (the sign-ins' key derivations finished as they come), over a
// database in memory that lives as long as the process, so later inputs meet the state earlier
// ones left. What the world answers is read off and dropped.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <map>
#include <sys/socket.h>
#include <unistd.h>

#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/GameTables.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/World.h"
#include "Tools/GameServer/WorldSchema.h"
#include "socket_struct.pb.h"

using namespace gameserver;

namespace
{

struct Town
{
    Database db;
    GameTables tables;
    std::unique_ptr<World> world;
    std::map<int, std::unique_ptr<Session>> sessions;
    Session* player = nullptr;
    int peer = -1;

    Town()
    {
        std::string error;
        if (!db.Open(":memory:", error) || !MigrateWorld(db, error) || !tables.Load(TARNU_SAMPLE_TABLES, error))
            abort();
        world = std::make_unique<World>(db, tables, WorldSettings{});
        world->SetSessions(&sessions);
        int pair[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair) != 0)
            abort();
        peer = pair[1];
        sessions[1] = std::make_unique<Session>(1, pair[0], nullptr);
        player = sessions[1].get();
        // Signed in, a role made and the game entered, through the world's own requests.
        socket_struct::SocketStruct011 login;
        login.set_field1("fuzz");
        login.set_field2("fuzz-password");
        Answer(10102, login.SerializeAsString());
        // The password's key derivation runs on a thread of the world's: its answer is awaited.
        for (int wait = 0; wait < 3000 && !player->SignedIn(); ++wait)
        {
            usleep(10000);
            world->FinishSignIns();
        }
        Drain();
        socket_struct::SocketStruct021 create;
        create.set_field1("Fuzzer");
        Answer(10105, create.SerializeAsString());
        socket_struct::SocketStruct083 enter;
        enter.set_field1(1);
        Answer(10109, enter.SerializeAsString());
        socket_struct::SocketStruct091 scene;
        scene.set_field1(1);
        Answer(10201, scene.SerializeAsString());
        if (!player->Playing())
            abort();
    }

    void Answer(int32_t id, const std::string& body)
    {
        serverkit::Frame frame;
        frame.id = id;
        frame.body = body;
        world->Handle(*player, frame);
        Drain();
    }

    void Drain()
    {
        std::string failure;
        char buffer[65536];
        do
            player->Flush(serverkit::ServerConnection::Clock::now(), failure);
        while (read(peer, buffer, sizeof(buffer)) > 0);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Town town;
    serverkit::FrameAssembler assembler;
    assembler.Append(reinterpret_cast<const char*>(data), size);
    serverkit::Frame frame;
    while (assembler.Next(frame) == serverkit::FrameAssembler::Status::kFrame)
    {
        // A body that does not decode ends the connection in the server; here the next frame goes on.
        if (frame.id > 0)
            town.world->Handle(*town.player, frame);
        town.world->FinishSignIns();
        town.Drain();
    }
    return 0;
}
