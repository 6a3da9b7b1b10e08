#pragma once
// Everything the generator writes, file by file (see ArtGenMain.cpp).

#include <string>

// False (the reason on stderr) when the folder or a file could not be written.
bool WriteArtBook(const std::string& folder);
// Writes text into the file only when it differs, so that the build sees unchanged outputs as such.
bool WriteTextFile(const std::string& path, const std::string& text);
