#pragma once
// The system's own fonts: the font folders (the "fonts" folders of the XDG data directories, with
// their sub-folders), a table of the font files known without opening them, the fallback families
// searched last, and the registry that maps a family and style to a file and face index.

#include <string>
#include <vector>

#include "Runtime/Filters/Misc/FontRef.h"

struct FontFileInfo
{
    std::string familyName;
    std::string styleName;
    long styleFlags = 0; // FreeType's: bit 0 italic, bit 1 bold
    long faceFlags = 0;  // FreeType's: bit 0 scalable
};

// Creates and frees the folder list, the known-files table and the fallback list.
void InitializeFontPaths();
void CleanupFontPaths();
// The folders searched for font files.
const std::vector<std::string>& GetFontFolders();
// Replaces the folder list (the player sets it from the XDG directories; tests point it elsewhere).
void SetFontFolders(const std::vector<std::string>& folders);
// Every file under the folders (sub-folders included) whose name ends in "ttf", "ttc", "otf" or
// "dfont" (a plain suffix comparison, no dot required).
void ListFontFiles(std::vector<std::string>& files);
// The row of a file known by its base name (no folder, no extension), or null.
const FontFileInfo* LookupKnownFontFile(const std::string& baseName);
// A known file's row (faceCount untouched), else the face's own data and the file's face count;
// false when the face does not open or has no family name.
bool GetFontFileInfo(const std::string& path, int faceIndex, FontFileInfo& info, int& faceCount);
// Fills the registry from every scalable face of the listed files.
void BuildSystemFontRegistry(SystemFontRegistry& registry);
// The families searched after a font's own names.
const std::vector<std::string>& GetFallbackFontNames();
