// tarnu-content-digest <dump folder> <digest file> [--write]
// Compares the objects of a data folder's files (their dumps by the data writer's --dump, see
// Tools/DataWriter/ObjectDump.h) with a recorded digest: one line per file, its name, its number
// of objects and a 64-bit FNV-1a hash of its normalized dump. --write records the digest instead.
// Exit status 0 when they match, 1 when any file differs, is missing or is new, 2 on bad use.

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "Tools/DataWriter/ObjectDump.h"

namespace
{
std::string Digest(const std::string& normalized)
{
    uint64_t hash = 1469598103934665603ULL;
    size_t objects = 0;
    for (size_t i = 0; i < normalized.size(); ++i)
    {
        hash = (hash ^ static_cast<unsigned char>(normalized[i])) * 1099511628211ULL;
        objects += normalized.compare(i, 7, "object ") == 0 && (i == 0 || normalized[i - 1] == '\n') ? 1 : 0;
    }
    char text[64];
    std::snprintf(text, sizeof(text), "%zu %016" PRIx64, objects, hash);
    return text;
}
}

int main(int argc, char** argv)
{
    const bool write = argc == 4 && std::string(argv[3]) == "--write";
    if (argc != 3 && !write)
    {
        std::fprintf(stderr, "usage: %s <dump folder> <digest file> [--write]\n", argv[0]);
        return 2;
    }
    std::map<std::string, std::string> dumps;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1], error))
        if (entry.path().extension() == ".dump")
        {
            std::ifstream input(entry.path(), std::ios::binary);
            dumps[entry.path().stem().string()].assign(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
        }
    if (error || dumps.empty())
    {
        std::fprintf(stderr, "%s: no dumps to read\n", argv[1]);
        return 2;
    }
    std::map<std::string, std::string> digests;
    for (const auto& file : NormalizeObjectDumps(dumps))
        digests[file.first] = Digest(file.second);
    if (write)
    {
        std::ofstream output(argv[2], std::ios::binary);
        for (const auto& file : digests)
            output << file.first << " " << file.second << "\n";
        return output ? 0 : 2;
    }
    std::map<std::string, std::string> recorded;
    std::ifstream input(argv[2]);
    std::string line;
    while (std::getline(input, line))
        if (line.find(' ') != std::string::npos)
            recorded[line.substr(0, line.find(' '))] = line.substr(line.find(' ') + 1);
    int differences = 0;
    for (const auto& file : recorded)
    {
        auto found = digests.find(file.first);
        if (found == digests.end())
            std::printf("%s: not written any more\n", file.first.c_str());
        else if (found->second != file.second)
            std::printf("%s: objects differ (%s, recorded %s)\n", file.first.c_str(), found->second.c_str(), file.second.c_str());
        differences += found == digests.end() || found->second != file.second ? 1 : 0;
    }
    for (const auto& file : digests)
        if (recorded.count(file.first) == 0)
        {
            std::printf("%s: not recorded\n", file.first.c_str());
            ++differences;
        }
    std::printf("%zu files compared, %d differ\n", recorded.size(), differences);
    return differences == 0 ? 0 : 1;
}
