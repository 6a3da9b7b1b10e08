// tarnu-artgen <output folder>: draws and synthesises the sample game's art into the folder: the
// pictures as PNG, the sounds as WAV, the data writer's descriptions of the objects over them and
// the resource lines of the main data (art.resources.txt). The same program always writes the
// same bytes.

#include <cstdio>

#include "ArtBook.h"

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: tarnu-artgen <output folder>\n");
        return 2;
    }
    return WriteArtBook(argv[1]) ? 0 : 1;
}
