// Writes the bytes of the builder's fixture tiles into a folder, one file per tile: the seeds of
// the tile-reading fuzz target (navmesh-tile-seeds <folder>).
#include <cstdio>
#include <string>

#include "Tests/Native/NavMesh/NavTestMeshes.h"

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    struct Fixture
    {
        const char* name;
        std::unique_ptr<NavTestMesh> mesh;
    } fixtures[] = {{"two-quads", MakeTwoQuadMesh()}, {"l-corridor", MakeLCorridorMesh()},
                    {"two-by-two", MakeTwoByTwoMesh()}, {"bridge", MakeBridgeMesh()}};
    for (const Fixture& f : fixtures)
        for (size_t i = 0; i < f.mesh->tileBytes.size(); ++i)
        {
            std::string path = std::string(argv[1]) + "/" + f.name + "-" + std::to_string(i);
            FILE* file = std::fopen(path.c_str(), "wb");
            if (!file || std::fwrite(f.mesh->tileBytes[i].data(), 1, f.mesh->tileBytes[i].size(), file) !=
                             f.mesh->tileBytes[i].size())
            {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 1;
            }
            std::fclose(file);
        }
    return 0;
}
