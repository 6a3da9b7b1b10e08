// tarnu-checktables: reads a folder of text tables with the game server's own table readers, as
// the server does when it starts, and names the first fault (file, line and column where the cell
// is at fault). The build runs it over the sample's tables, so such a fault stops the build.

#include <cstdio>

#include "Tools/GameServer/GameTables.h"

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        fprintf(stderr, "usage: tarnu-checktables <tables folder>\n");
        return 2;
    }
    gameserver::GameTables tables;
    std::string error;
    if (!tables.Load(argv[1], error))
    {
        fprintf(stderr, "tarnu-checktables: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
