#pragma once
// Paths named by data (the external references of serialized files) may only lead into the data
// folder: relative, and no ".." component that climbs above the folder.

#include <string>

bool IsPathConfinedToDataFolder(const std::string& path);
