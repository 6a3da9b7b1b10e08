// tarnu-gameserver: the sample's stateful game server as a program.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "Tools/GameServer/GameServer.h"
#include "Tools/GameServer/World.h"
#include "Tools/ServerKit/DecimalNumbers.h"
#include "Tools/ServerKit/ServeUntilSignalled.h"

using namespace gameserver;

namespace
{

// The defaults quoted in this text are written by hand and not taken from GameServerOptions, so a
// changed default has to be changed here too. The promise about the first printed line is kept by
// main, which prints nothing to standard output before it.
const char kUsage[] =
    "usage: tarnu-gameserver --db <file> --data <tables folder> [--port <n>] [--time-limit <seconds>]\n"
    "                        [--transcript <file>] [--tls-port <n> --tls-certificate <file> --tls-key <file>]\n"
    "                        [--channel-key-file <file>] [--start-level <n>] [--start-gold <n>]\n"
    "                        [--start-diamonds <n>] [--draw-seed <n>] [--first-quests-done]\n"
    "                        [--account-token-key-file <file>] [--timed-task-seconds <n>]\n"
    "                        [--war-preparation-seconds <n>] [--war-fight-seconds <n>]\n"
    "                        [--memory-budget-mb <n>] [--frame-seconds <s>] [--sign-in-seconds <s>]\n"
    "                        [--wrong-passwords-per-minute <n>]\n"
    "       tarnu-gameserver --channel-proof <channel key file> <channel> <user>\n"
    "       tarnu-gameserver --help\n"
    "  --port 0 (the default) takes a free port; the first line printed is \"listening on 127.0.0.1:<port>\".\n"
    "  The database file is created when missing; a damaged or empty file, or one another server holds,\n"
    "  is refused. SIGINT and SIGTERM stop the server cleanly.\n"
    "  --channel-key-file names the file whose first line is the key the channel's stand-in signs its\n"
    "  users' proofs with; the channel route's sign-ins are accepted with an unexpired proof of their user\n"
    "  and channel only. --channel-proof prints such a proof, good for eight hours, as the channel's\n"
    "  login hands it to the player. Key files that others than their owner may read are refused.\n"
    "  The server's files (the world, its log, the transcript) are made readable by their owner only.\n"
    "  --account-token-key-file names the file whose first line is the key of the account service's\n"
    "  tokens; the account-service route's sign-ins are accepted with tokens under that key only.\n"
    "  --start-level and --start-gold give new roles that level (at most the level table's highest)\n"
    "  and gold (2 and 1000 by default).\n"
    "  --start-diamonds gives every new role that many diamonds; --draw-seed (not 0) makes the reward\n"
    "  draws repeat from run to run.\n"
    "  --first-quests-done makes new roles start with the quests given at creation handed in (a player\n"
    "  past the new role's guide), without their rewards: the start level and gold stand.\n"
    "  --timed-task-seconds sets how long a timed task runs (600 by default; 0: no timed tasks).\n"
    "  --war-preparation-seconds and --war-fight-seconds set how long every land's war prepares (0: not\n"
    "  at all) and fights (at least 1), in place of the lands' own.\n"
    "  --memory-budget-mb bounds what every connection's buffers hold together (512 by default); past\n"
    "  it the connection that holds the most is closed. --frame-seconds (10) and --sign-in-seconds (300)\n"
    "  close a connection whose frame is not whole that long after its first bytes, or that has not\n"
    "  signed in by then (0: never).\n"
    "  --wrong-passwords-per-minute sets the wrong passwords an address may give in a minute (20 by\n"
    "  default); past them its sign-ins are refused as the server being busy.\n";

// Hands the code back so that a caller can print and return in one statement: standard output and
// 0 when help was asked for, standard error and 2 for a wrong command line.
int Usage(FILE* to, int code)
{
    fputs(kUsage, to);
    return code;
}

// The whole text must be a number: an empty text fails on its first character and "80x" on what is
// left after the digits. The port is written even when the result is false, so callers may use it
// only after true.
bool ParsePort(const char* text, long& port)
{
    char* end = nullptr;
    port = std::strtol(text, &end, 10);
    return *text && *end == '\0' && port >= 0 && port <= 65535;
}

// Seconds (a fraction allowed) as milliseconds, from 0 to a day.
bool ParseSeconds(const char* text, int64_t& ms)
{
    char* end = nullptr;
    double seconds = std::strtod(text, &end);
    // The range is tested in the negated form so that a NaN, for which both comparisons are false,
    // is refused as well. The output is untouched on failure, which leaves the option's default
    // standing.
    if (!*text || *end != '\0' || !(seconds >= 0 && seconds <= 86400))
        return false;
    // "1.5" becomes 1500; what is finer than a millisecond is cut off.
    ms = static_cast<int64_t>(seconds * 1000);
    return true;
}

// Prints the channel login's proof for the user on the channel.
int PrintChannelProof(const char* keyFile, const char* channelText, const char* user)
{
    std::string key, error;
    long long channel = 0;
    // The upper bound is the largest 32-bit signed number, so the cast of the channel below cannot
    // lose anything. An empty user is refused as a usage error.
    if (!serverkit::ParseNumber(channelText, 1, 2147483647, channel) || !*user)
        return Usage(stderr, 2);
    if (!serverkit::ReadKeyFile(keyFile, key, error))
    {
        fprintf(stderr, "tarnu-gameserver: %s\n", error.c_str());
        return 2;
    }
    // The proof expires kChannelProofSeconds from now, the same constant that is the default for
    // how far ahead a server lets a proof expire; a shorter time set there would make these proofs
    // too long-lived.
    printf("%s\n", IssueChannelProof(key, static_cast<int32_t>(channel), user, World::NowSeconds() + kChannelProofSeconds).c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before any file is created: the mask strips every group and other permission, so a
    // file asked for with mode 0666 ends up as 0600.
    umask(077);
    // Recognised only as the complete command line with its three values. With any other count of
    // arguments the word reaches the loop below and is reported as an unknown option.
    if (argc == 5 && std::string(argv[1]) == "--channel-proof")
        return PrintChannelProof(argv[2], argv[3], argv[4]);
    GameServerOptions options;
    // Seconds; 28800 is eight hours, which applies when no --time-limit is given.
    double timeLimit = 28800;
    long port = 0;
    // Shared by the numeric options: each parses into it within its condition and copies it out in
    // its own branch, so no value carries over to another option.
    long long number = 0;
    for (int i = 1; i < argc; ++i)
    {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--help")
            return Usage(stdout, 0);
        // In this chain a value is checked inside the condition and skipped with the extra ++i in
        // the branch. A value that does not parse makes the condition false, and the option falls
        // through to the error at the end. The ranges given to the parsers keep the narrowing
        // casts exact: the memory budget, for one, is at most 2^20 MB, which shifted by 20 bits is
        // 2^40 bytes.
        if (a == "--port" && hasValue && ParsePort(argv[i + 1], port))
            options.port = static_cast<uint16_t>(port), ++i;
        else if (a == "--tls-port" && hasValue && ParsePort(argv[i + 1], port))
            options.tlsPort = static_cast<int>(port), ++i;
        else if (a == "--tls-certificate" && hasValue)
            options.tlsCertificate = argv[++i];
        else if (a == "--tls-key" && hasValue)
            options.tlsKey = argv[++i];
        else if (a == "--db" && hasValue)
            options.databasePath = argv[++i];
        else if (a == "--data" && hasValue)
            options.dataFolder = argv[++i];
        else if ((a == "--channel-key-file" || a == "--account-token-key-file") && hasValue)
        {
            // Both key options share the reading and its error handling; the reference picks which
            // field receives the key.
            std::string& key = a == "--channel-key-file" ? options.channelKey : options.accountTokenKey;
            std::string error;
            if (!serverkit::ReadKeyFile(argv[++i], key, error))
            {
                fprintf(stderr, "tarnu-gameserver: %s\n", error.c_str());
                return 2;
            }
        }
        else if (a == "--transcript" && hasValue)
            options.transcriptPath = argv[++i];
        else if (a == "--start-level" && hasValue && serverkit::ParseNumber(argv[i + 1], 1, 1000, number))
            options.startLevel = static_cast<int32_t>(number), ++i;
        else if (a == "--start-gold" && hasValue && serverkit::ParseNumber(argv[i + 1], 0, 2000000000, number))
            options.startGold = number, ++i;
        else if (a == "--start-diamonds" && hasValue && serverkit::ParseNumber(argv[i + 1], 0, 1000000000, number))
            options.startDiamonds = number, ++i;
        else if (a == "--draw-seed" && hasValue && serverkit::ParseNumber(argv[i + 1], 0, 1000000000, number))
            options.drawSeed = static_cast<uint32_t>(number), ++i;
        else if (a == "--timed-task-seconds" && hasValue && serverkit::ParseNumber(argv[i + 1], 0, 86400, number))
            options.timedTaskSeconds = static_cast<int32_t>(number), ++i;
        else if (a == "--war-preparation-seconds" && hasValue && serverkit::ParseNumber(argv[i + 1], 0, 86400, number))
            options.warPreparationSeconds = static_cast<int32_t>(number), ++i;
        else if (a == "--war-fight-seconds" && hasValue && serverkit::ParseNumber(argv[i + 1], 1, 86400, number))
            options.warFightSeconds = static_cast<int32_t>(number), ++i;
        else if (a == "--memory-budget-mb" && hasValue && serverkit::ParseNumber(argv[i + 1], 1, 1 << 20, number))
            options.memoryBudgetBytes = static_cast<size_t>(number) << 20, ++i;
        else if (a == "--frame-seconds" && hasValue && ParseSeconds(argv[i + 1], options.frameDeadlineMs))
            ++i;
        else if (a == "--sign-in-seconds" && hasValue && ParseSeconds(argv[i + 1], options.signInDeadlineMs))
            ++i;
        else if (a == "--wrong-passwords-per-minute" && hasValue && serverkit::ParseNumber(argv[i + 1], 1, 1000000, number))
            options.signInLimits.wrongPasswordsPerAddressMinute = static_cast<int32_t>(number), ++i;
        else if (a == "--first-quests-done")
            options.firstQuestsDone = true;
        else if (a == "--time-limit" && hasValue)
            timeLimit = std::strtod(argv[++i], nullptr);
        else
        {
            // Reached by unknown names, by options whose value is absent and by values out of
            // range alike, hence the wording.
            fprintf(stderr, "tarnu-gameserver: unknown or incomplete option %s\n", a.c_str());
            return Usage(stderr, 2);
        }
    }
    // The negated comparison refuses zero, negative and NaN limits, and also a text without a
    // number, for which strtod returns 0. A TLS port needs both of its files; the files without a
    // port are accepted and not used.
    if (options.databasePath.empty() || options.dataFolder.empty() || !(timeLimit > 0) ||
        (options.tlsPort >= 0 && (options.tlsCertificate.empty() || options.tlsKey.empty())))
        return Usage(stderr, 2);

    GameServer server;
    std::string error;
    if (!server.Open(options, error))
    {
        // Exit code 1 means that the server could not start, as opposed to 2 for a wrong command
        // line or key file.
        fprintf(stderr, "tarnu-gameserver: %s\n", error.c_str());
        return 1;
    }
    // The port comes from the server, since with --port 0 the options do not know which one was
    // taken.
    printf("listening on 127.0.0.1:%u\n", server.Port());
    if (options.tlsPort >= 0)
        printf("tls listening on 127.0.0.1:%u\n", server.TlsPort());
    // Output to a pipe or file is buffered in full, so without the flush a program waiting for the
    // port would not see the line while the server runs.
    fflush(stdout);

    // Blocks while the server serves. Afterwards the server's destructor drops the remaining
    // sessions as main returns.
    serverkit::ServeUntilSignalled(server, timeLimit);
    return 0;
}
