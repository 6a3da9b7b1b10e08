// tarnu-checktables: reads a folder of text tables with the game server's own table readers, as
// the server does when it starts, and names the first fault (file, line and column where the cell
// is at fault). The build runs it over the sample's tables, so such a fault stops the build.
// With --list-read it then prints the name of each table the readers opened, one a line, sorted:
// they read a private copy of the folder, watched with inotify, so the list is what the server
// reads (not a copy of its names) and no other process's reads enter it.

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "Tools/GameServer/GameTables.h"

namespace
{

// The names of the files opened in the watched folder since the watch began; false on a lost event.
bool OpenedFiles(int watch, std::set<std::string>& names)
{
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t size; (size = read(watch, buffer, sizeof buffer)) > 0;)
        for (char* at = buffer; at < buffer + size;)
        {
            const inotify_event* event = reinterpret_cast<const inotify_event*>(at);
            if (event->mask & IN_Q_OVERFLOW)
                return false;
            if (event->len > 0)
                names.insert(event->name);
            at += sizeof(inotify_event) + event->len;
        }
    return true;
}

// The tables the readers open when they read the folder's copy; false (the error said) on failure.
bool TablesRead(const std::string& folder, std::set<std::string>& names)
{
    namespace fs = std::filesystem;
    std::error_code failure;
    std::string pattern = (fs::temp_directory_path(failure) / "tarnu-checktables-XXXXXX").string();
    if (failure || !mkdtemp(&pattern[0]))
    {
        fprintf(stderr, "tarnu-checktables: cannot make a scratch folder: %s\n", std::strerror(errno));
        return false;
    }
    fs::path copy = pattern;
    fs::copy(folder, copy, failure);
    int watch = failure ? -1 : inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    bool listed = false;
    std::string error;
    gameserver::GameTables tables;
    if (watch < 0 || inotify_add_watch(watch, copy.c_str(), IN_OPEN) < 0)
        fprintf(stderr, "tarnu-checktables: cannot watch a copy of %s: %s\n", folder.c_str(),
                failure ? failure.message().c_str() : std::strerror(errno));
    else if (!tables.Load(copy.string(), error))
        fprintf(stderr, "tarnu-checktables: %s\n", error.c_str());
    else if (!(listed = OpenedFiles(watch, names)))
        fprintf(stderr, "tarnu-checktables: too many files opened in %s to list\n", copy.c_str());
    if (watch >= 0)
        close(watch);
    fs::remove_all(copy, failure);
    return listed;
}

} // namespace

int main(int argc, char** argv)
{
    bool listRead = argc == 3 && std::strcmp(argv[1], "--list-read") == 0;
    if (argc != 2 && !listRead)
    {
        fprintf(stderr, "usage: tarnu-checktables [--list-read] <tables folder>\n");
        return 2;
    }
    std::string folder = argv[argc - 1];
    gameserver::GameTables tables;
    std::string error;
    if (!tables.Load(folder, error))
    {
        fprintf(stderr, "tarnu-checktables: %s\n", error.c_str());
        return 1;
    }
    std::set<std::string> opened;
    if (listRead && !TablesRead(folder, opened))
        return 1;
    for (const std::string& name : opened)
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0)
            printf("%s\n", name.substr(0, name.size() - 4).c_str());
    return 0;
}
