// tarnu-gameserver as a program: its first line, a client served, a clean stop on SIGTERM, a
// refused command line, and its keys and files kept to their owner.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <regex>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <openssl/ssl.h>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tests/Native/GameServer/ServerChild.h"
#include "Tests/Native/LinkClient/TlsClient.h"
#include "Tools/ServerKit/TlsContext.h"

TEST(GameServerProgram, ListensServesAndStopsOnSigterm)
{
    TempFolder folder;
    std::string transcript = folder.Path() + "/transcript.txt";
    // Port 0 lets the system choose a free port, so the test cannot clash with another listener
    // and has to learn the number from the first printed line.
    ServerChild server({"--port", "0", "--db", folder.Path() + "/world.db", "--data", SampleTablesFolder(), "--time-limit", "60",
                        "--transcript", transcript});
    std::string first = server.FirstLine();
    const std::string prefix = "listening on 127.0.0.1:";
    ASSERT_EQ(first.compare(0, prefix.size(), prefix), 0) << first;
    uint16_t port = static_cast<uint16_t>(std::stoi(first.substr(prefix.size())));
    {
        // The inner block ends the player before the signal is sent, so the server stops with this
        // client already gone.
        GamePlayer player(port);
        EXPECT_NE(player.Join("olga", "Olga"), 0);
    }
    kill(server.pid, SIGTERM);
    // The transcript is read only after the process has ended, when nothing more can be written to
    // it. Exit code 0 also shows that the program handles SIGTERM, whose default action would kill
    // it.
    EXPECT_EQ(server.Wait(10s), 0);

    // The sign-in requests are there with their secrets masked; the password and tokens are not.
    std::ifstream in(transcript);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("id=10102"), std::string::npos) << text;
    // The mask has to be found as well as the password missing: absence alone would also hold for
    // a transcript that left out the sign-in.
    EXPECT_NE(text.find("field2: \"***\""), std::string::npos) << text;
    EXPECT_EQ(text.find("olga-password"), std::string::npos) << text;
    EXPECT_NE(text.find("id=10104"), std::string::npos) << text;
    // Tokens are not known beforehand, so their form is searched for: 64 lowercase hexadecimal
    // digits in a row.
    EXPECT_FALSE(std::regex_search(text, std::regex("[0-9a-f]{64}"))) << "a token in the transcript: " << text;
}

TEST(GameServerProgram, ServesThroughItsTlsListener)
{
    TempFolder folder;
    std::string certificate = folder.Path() + "/server.crt", key = folder.Path() + "/server.key", error;
    ASSERT_TRUE(serverkit::MakeSelfSignedCertificate(certificate, key, error)) << error;
    // The certificate is made for this run and also handed to the client below as the one to check
    // the server against.
    ServerChild server({"--db", folder.Path() + "/world.db", "--data", SampleTablesFolder(), "--tls-port", "0",
                        "--tls-certificate", certificate, "--tls-key", key, "--time-limit", "60"});
    // The plain listener reports first and the TLS one second, so this line must be taken before
    // the next FirstLine can give the TLS port.
    ASSERT_EQ(server.FirstLine().find("listening on 127.0.0.1:"), 0u);
    std::string second = server.FirstLine();
    const std::string prefix = "tls listening on 127.0.0.1:";
    ASSERT_EQ(second.compare(0, prefix.size(), prefix), 0) << second;
    TlsClient client;
    ASSERT_TRUE(client.Connect(static_cast<uint16_t>(std::stoi(second.substr(prefix.size()))), certificate))
        << serverkit::TakeTlsError();
    std::string request = serverkit::EncodeFrame(10103, "");
    ASSERT_EQ(SSL_write(client.session, request.data(), static_cast<int>(request.size())), static_cast<int>(request.size()));
    serverkit::FrameAssembler frames;
    serverkit::Frame frame;
    char bytes[256];
    // TLS hands over bytes, not frames: one read may bring part of a frame, so the pieces are
    // gathered until a whole one is ready. A read of 0 or less means a closed or failed connection
    // and ends the test, or the loop would never finish.
    while (frames.Next(frame) != serverkit::FrameAssembler::Status::kFrame)
    {
        int n = SSL_read(client.session, bytes, sizeof(bytes));
        ASSERT_GT(n, 0) << "no answer through TLS";
        frames.Append(bytes, static_cast<size_t>(n));
    }
    EXPECT_EQ(frame.id, 10103);
    socket_struct::SocketStruct090 address;
    ASSERT_TRUE(address.ParseFromString(frame.body));
    // Only the start is compared, because the port at the end differs from run to run.
    EXPECT_EQ(address.field1().find("127.0.0.1|127.0.0.1:"), 0u) << address.field1();
}

TEST(GameServerProgram, NewRolesStartWithTheGivenLevelAndGold)
{
    TempFolder folder;
    ServerChild server({"--db", folder.Path() + "/world.db", "--data", SampleTablesFolder(), "--time-limit", "60",
                        "--start-level", "20", "--start-gold", "9000"});
    std::string first = server.FirstLine();
    const std::string prefix = "listening on 127.0.0.1:";
    ASSERT_EQ(first.compare(0, prefix.size(), prefix), 0) << first;
    GamePlayer player(static_cast<uint16_t>(std::stoi(first.substr(prefix.size()))));
    socket_struct::SocketStruct204 snapshot;
    ASSERT_NE(player.Join("pia", "Pia", &snapshot), 0);
    // Read from the snapshot that Join fills: in its field 2, field 3 is the level and field 12
    // the gold.
    EXPECT_EQ(snapshot.field2().field3(), 20);
    EXPECT_EQ(snapshot.field2().field12(), 9000);
    kill(server.pid, SIGTERM);
    EXPECT_EQ(server.Wait(10s), 0);
}

// The exit code tells the cases apart: 2 for arguments refused as such, 1 for good arguments whose
// tables cannot be loaded, 0 for help. Port 70000 is refused because 65535 is the highest there
// is.
TEST(GameServerProgram, RefusesABadCommandLine)
{
    ServerChild missingDb({"--data", SampleTablesFolder()});
    EXPECT_EQ(missingDb.Wait(10s), 2);
    ServerChild badPort({"--port", "70000", "--db", "/tmp/x.db", "--data", SampleTablesFolder()});
    EXPECT_EQ(badPort.Wait(10s), 2);
    ServerChild badLevel({"--start-level", "0", "--db", "/tmp/x.db", "--data", SampleTablesFolder()});
    EXPECT_EQ(badLevel.Wait(10s), 2);
    ServerChild badGold({"--start-gold", "-5", "--db", "/tmp/x.db", "--data", SampleTablesFolder()});
    EXPECT_EQ(badGold.Wait(10s), 2);
    TempFolder folder;
    ServerChild noTables({"--db", folder.Path() + "/world.db", "--data", folder.Path() + "/none"});
    EXPECT_EQ(noTables.Wait(10s), 1);
    ServerChild help({"--help"});
    EXPECT_NE(help.FirstLine().find("usage: tarnu-gameserver"), std::string::npos);
    EXPECT_EQ(help.Wait(10s), 0);
}

// The start level is a setting: new roles start at it; a level past the level table's last, or no
// level at all, keeps the server from starting.
namespace
{
// Gives the permission bits alone, without the file type, or -1 when stat fails, so a missing file
// cannot pass for one with mode 0600.
int ModeOf(const std::string& path)
{
    struct stat status{};
    return stat(path.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 0777) : -1;
}
} // namespace

// A key file that others may read is refused; the proof the launcher prints with the key opens the
// channel route for its member on its channel; the world and the transcript are made 0600.
TEST(GameServerProgram, KeepsItsKeysAndFilesToTheirOwner)
{
    TempFolder folder;
    const std::string key = folder.Path() + "/channel.key", world = folder.Path() + "/world.db",
                      transcript = folder.Path() + "/transcript.txt";
    // The unnamed stream is closed at the end of this statement, so the key is fully written
    // before the mode is changed and any child reads it.
    std::ofstream(key) << "the-channel-key\n";
    // Set outright, since the mode of a newly created file depends on the umask of whoever runs
    // the tests.
    ASSERT_EQ(chmod(key.c_str(), 0644), 0);
    // Both servers below get these same arguments, so the mode of the key file alone decides
    // between refusal and start.
    const std::vector<std::string> serve = {"--port", "0", "--db", world, "--data", SampleTablesFolder(), "--time-limit", "60",
                                            "--transcript", transcript, "--channel-key-file", key};
    {
        ServerChild open(serve);
        EXPECT_EQ(open.Wait(10s), 2);
        EXPECT_NE(open.Printed().find("may be read by others"), std::string::npos) << open.printed;
        // Printing a proof is held to the same rule as serving: this key file is refused here too.
        ServerChild proofOfOpenKey({"--channel-proof", key, "21", "10001"});
        EXPECT_EQ(proofOfOpenKey.Wait(10s), 2);
    }
    ASSERT_EQ(chmod(key.c_str(), 0600), 0);
    ServerChild proofTool({"--channel-proof", key, "21", "10001"});
    std::string proof = proofTool.FirstLine();
    ASSERT_EQ(proofTool.Wait(10s), 0);
    ServerChild server(serve);
    uint16_t port = ListeningPort(server.FirstLine());
    ASSERT_NE(port, 0);
    // The proof was made for member 10001 on channel 21. Sent with channel 22 it must bring no
    // 10102 within three seconds, which shows that it is bound to its channel. Each try uses a new
    // connection, so the accepted one cannot help the other.
    for (int32_t channel : {21, 22})
    {
        GamePlayer player(port);
        socket_struct::SocketStruct011 login;
        login.set_field3(proof);
        login.set_field5("10001");
        login.set_field7(channel);
        player.Send(10102, login);
        EXPECT_EQ(player.Saw(10102, 3s), channel == 21) << "channel " << channel;
    }
    kill(server.pid, SIGTERM);
    EXPECT_EQ(server.Wait(10s), 0);
    EXPECT_EQ(ModeOf(world), 0600);
    EXPECT_EQ(ModeOf(transcript), 0600);
}

TEST(GameServerProgram, NewRolesStartAtTheStartLevel)
{
    TempFolder folder;
    ServerChild server({"--db", folder.Path() + "/world.db", "--data", SampleTablesFolder(), "--time-limit", "60",
                        "--start-level", "8"});
    std::string first = server.FirstLine();
    const std::string prefix = "listening on 127.0.0.1:";
    ASSERT_EQ(first.compare(0, prefix.size(), prefix), 0) << first;
    {
        GamePlayer player(static_cast<uint16_t>(std::stoi(first.substr(prefix.size()))));
        socket_struct::SocketStruct204 snapshot;
        ASSERT_NE(player.Join("vera", "Vera", &snapshot), 0);
        EXPECT_EQ(snapshot.field2().field3(), 8);
    }
    kill(server.pid, SIGTERM);
    EXPECT_EQ(server.Wait(10s), 0);

    // 61 is a well-formed number, so it passes the command line and fails only once the level
    // table is loaded: hence exit code 1 and a message, where the values below end with 2.
    ServerChild pastTheTable({"--db", folder.Path() + "/other.db", "--data", SampleTablesFolder(), "--start-level", "61"});
    EXPECT_NE(pastTheTable.FirstLine().find("the start level 61 is not in the level table"), std::string::npos);
    EXPECT_EQ(pastTheTable.Wait(10s), 1);
    for (const char* bad : {"0", "eight", ""})
    {
        ServerChild refused({"--db", folder.Path() + "/other.db", "--data", SampleTablesFolder(), "--start-level", bad});
        EXPECT_EQ(refused.Wait(10s), 2) << "--start-level \"" << bad << "\"";
    }
}

// A client's text with line breaks in it (here a developer command) stays on its own line of the log
// and the transcript: it cannot forge the next one.
TEST(GameServerProgram, ClientTextCannotForgeALogOrTranscriptLine)
{
    TempFolder folder;
    std::string transcript = folder.Path() + "/transcript.txt";
    ServerChild server({"--port", "0", "--db", folder.Path() + "/world.db", "--data", SampleTablesFolder(), "--time-limit", "60",
                        "--transcript", transcript});
    uint16_t port = ListeningPort(server.FirstLine());
    ASSERT_NE(port, 0);
    // Begins the way a log line does, so an unescaped break before it would make it look like one.
    const std::string forged = "log: game server: root";
    {
        GamePlayer player(port);
        ASSERT_TRUE(player.SignIn("mallory", "password"));
        socket_struct::SocketStruct006 command;
        command.set_field1("help\n" + forged);
        player.Send(10000, command);
        // The result is not checked; waiting for the answer makes sure the command has been
        // handled before SIGTERM arrives.
        player.Await(10000);
    }
    kill(server.pid, SIGTERM);
    EXPECT_EQ(server.Wait(10s), 0);
    std::string printed = server.Printed(1s);
    // Here "\\n" is a backslash and the letter n, two characters: the text is logged in full with
    // its break written out. The next check looks for a real line break before the same text and
    // must find none.
    EXPECT_NE(printed.find("the developer command \"help\\n" + forged + "\" is not served"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("\n" + forged), std::string::npos) << printed;
    std::ifstream in(transcript);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("\n" + forged), std::string::npos) << text;
}
