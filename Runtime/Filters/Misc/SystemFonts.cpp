/*
 * Finds the system's font files and builds the registry that maps a family and style to a file and
 * face. The folders, a table of known files and the fallback names sit in gPaths, which is created
 * on first use. BuildSystemFontRegistry lists the folders recursively, asks GetFontFileInfo about
 * the faces and settles between faces with the same key. The getters hand out references and
 * pointers into gPaths, which end with CleanupFontPaths or another InitializeFontPaths.
 */
#include "Runtime/Filters/Misc/SystemFonts.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "Runtime/Filters/Misc/DynamicFontFreeType.h"
#include "Runtime/Utilities/FileUtilities.h"

namespace
{
struct FontPaths
{
    std::vector<std::string> folders;
    std::map<std::string, FontFileInfo> knownFiles;
    std::vector<std::string> fallbackNames;
};
std::unique_ptr<FontPaths> gPaths;

// DejaVu's scalable TrueType faces. The book faces are listed as "Regular" so that the
// canonical-style rule prefers them over the light and condensed faces of the same family.
const long kDejaVuFaceFlags = 2649;
const long kDejaVuMonoFaceFlags = 2589;
// The style flags are in FreeType's order, 1 italic and 2 bold, as a face would report them. The
// face flags need FT_FACE_FLAG_SCALABLE, or the registry skips the file.
struct KnownRow
{
    const char* key;
    const char* family;
    const char* style;
    long styleFlags;
    long faceFlags;
};
const KnownRow kKnownFiles[] = {
    {"DejaVuMathTeXGyre", "DejaVu Math TeX Gyre", "Regular", 0, 2585},
    {"DejaVuSans", "DejaVu Sans", "Regular", 0, kDejaVuFaceFlags},
    {"DejaVuSans-Bold", "DejaVu Sans", "Bold", 2, kDejaVuFaceFlags},
    {"DejaVuSans-BoldOblique", "DejaVu Sans", "Bold Oblique", 3, kDejaVuFaceFlags},
    {"DejaVuSans-ExtraLight", "DejaVu Sans", "ExtraLight", 0, kDejaVuFaceFlags},
    {"DejaVuSans-Oblique", "DejaVu Sans", "Oblique", 1, kDejaVuFaceFlags},
    {"DejaVuSansCondensed", "DejaVu Sans", "Condensed", 0, kDejaVuFaceFlags},
    {"DejaVuSansCondensed-Bold", "DejaVu Sans", "Condensed Bold", 2, kDejaVuFaceFlags},
    {"DejaVuSansCondensed-BoldOblique", "DejaVu Sans", "Condensed Bold Oblique", 3, kDejaVuFaceFlags},
    {"DejaVuSansCondensed-Oblique", "DejaVu Sans", "Condensed Oblique", 1, kDejaVuFaceFlags},
    {"DejaVuSansMono", "DejaVu Sans Mono", "Regular", 0, kDejaVuMonoFaceFlags},
    {"DejaVuSansMono-Bold", "DejaVu Sans Mono", "Bold", 2, kDejaVuMonoFaceFlags},
    {"DejaVuSansMono-BoldOblique", "DejaVu Sans Mono", "Bold Oblique", 3, kDejaVuMonoFaceFlags},
    {"DejaVuSansMono-Oblique", "DejaVu Sans Mono", "Oblique", 1, kDejaVuMonoFaceFlags},
    {"DejaVuSerif", "DejaVu Serif", "Regular", 0, kDejaVuFaceFlags},
    {"DejaVuSerif-Bold", "DejaVu Serif", "Bold", 2, kDejaVuFaceFlags},
    {"DejaVuSerif-BoldItalic", "DejaVu Serif", "Bold Italic", 3, kDejaVuFaceFlags},
    {"DejaVuSerif-Italic", "DejaVu Serif", "Italic", 1, kDejaVuFaceFlags},
    {"DejaVuSerifCondensed", "DejaVu Serif", "Condensed", 0, kDejaVuFaceFlags},
    {"DejaVuSerifCondensed-Bold", "DejaVu Serif", "Condensed Bold", 2, kDejaVuFaceFlags},
    {"DejaVuSerifCondensed-BoldItalic", "DejaVu Serif", "Condensed Bold Italic", 3, kDejaVuFaceFlags},
    {"DejaVuSerifCondensed-Italic", "DejaVu Serif", "Condensed Italic", 1, kDejaVuFaceFlags},
};

// The eleven families of the original device, then the one this platform ships.
const char* const kFallbackNames[] = {"Arial", "Arial Unicode MS", "Microsoft Sans Serif", "Microsoft YaHei",
                                      "Gulim", "MS Gothic", "Hiragino Kaku Gothic ProN", "Heiti TC",
                                      "AppleGothic", ".LastResort", "LastResort", "DejaVu Sans"};

// A call after CleanupFontPaths builds the default paths again, without the folders given to
// SetFontFolders before.
FontPaths& Paths()
{
    if (!gPaths)
        InitializeFontPaths();
    return *gPaths;
}

// The user's folder comes first, then one per data directory. XDG_DATA_HOME takes precedence over
// the folder under HOME, and with neither there is no user folder. An empty variable counts as
// unset.
std::vector<std::string> XDGFontFolders()
{
    std::vector<std::string> folders;
    const char* home = std::getenv("HOME");
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && *dataHome != '\0')
        folders.push_back(std::string(dataHome) + "/fonts");
    else if (home != nullptr && *home != '\0')
        folders.push_back(std::string(home) + "/.local/share/fonts");
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    std::string dirs = (dataDirs != nullptr && *dataDirs != '\0') ? dataDirs : "/usr/local/share:/usr/share";
    size_t start = 0;
    // An empty part gives no folder: "/a::/b" yields /a/fonts and /b/fonts. After the last part
    // start is size + 1, which ends the loop.
    while (start <= dirs.size())
    {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        if (end > start)
            folders.push_back(dirs.substr(start, end - start) + "/fonts");
        start = end + 1;
    }
    return folders;
}

bool EndsWith(const std::string& text, const char* suffix)
{
    size_t length = std::char_traits<char>::length(suffix);
    // The length test comes first because the subtraction would wrap around for a text shorter
    // than the suffix.
    return text.size() >= length && text.compare(text.size() - length, length, suffix) == 0;
}

bool IsFontFileName(const std::string& name)
{
    return EndsWith(name, "ttf") || EndsWith(name, "ttc") || EndsWith(name, "otf") || EndsWith(name, "dfont");
}

void ListFolder(const std::string& folder, std::vector<std::string>& files, int depth)
{
    // The set yields its entries in sorted order, which decides which of two faces in a folder the
    // registry meets first.
    std::set<std::string> entries;
    // The depth limit ends the descent when links lead a folder back into itself.
    if (depth > 16 || !ListDirectory(folder, entries))
        return;
    for (const std::string& entry : entries)
    {
        if (IsDirectory(entry))
            ListFolder(entry, files, depth + 1);
        else if (IsFontFileName(entry))
            files.push_back(entry);
    }
}

std::string BaseNameWithoutExtension(const std::string& path)
{
    size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The dot is sought behind the last slash, so one in a folder name does not count:
    // "/a.b/DejaVuSans-Bold.ttf" gives "DejaVuSans-Bold".
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Indexed by the engine's bits, not FreeType's: 1 is bold and 2 italic. The mask keeps the index
// inside the table.
const char* CanonicalStyleName(int style)
{
    static const char* const kNames[] = {"Regular", "Bold", "Italic", "Bold Italic"};
    return kNames[style & 3];
}
}

void InitializeFontPaths()
{
    gPaths.reset(new FontPaths);
    gPaths->folders = XDGFontFolders();
    for (const KnownRow& row : kKnownFiles)
        gPaths->knownFiles[row.key] = FontFileInfo{row.family, row.style, row.styleFlags, row.faceFlags};
    gPaths->fallbackNames.assign(std::begin(kFallbackNames), std::end(kFallbackNames));
}

void CleanupFontPaths()
{
    gPaths.reset();
}

const std::vector<std::string>& GetFontFolders()
{
    return Paths().folders;
}

void SetFontFolders(const std::vector<std::string>& folders)
{
    Paths().folders = folders;
}

// A file can be listed twice when one folder lies inside another, so the registry compares path
// and face before it replaces an entry.
void ListFontFiles(std::vector<std::string>& files)
{
    files.clear();
    for (const std::string& folder : Paths().folders)
        ListFolder(folder, files, 0);
}

const FontFileInfo* LookupKnownFontFile(const std::string& baseName)
{
    const std::map<std::string, FontFileInfo>& known = Paths().knownFiles;
    auto found = known.find(baseName);
    return found == known.end() ? nullptr : &found->second;
}

bool GetFontFileInfo(const std::string& path, int faceIndex, FontFileInfo& info, int& faceCount)
{
    // A known file is described without opening it, and faceCount stays as the caller set it.
    if (const FontFileInfo* known = LookupKnownFontFile(BaseNameWithoutExtension(path)))
    {
        info = *known;
        return true;
    }
    FT_Library library = GetFreeTypeLibrary();
    FT_Face face = nullptr;
    if (library == nullptr || FT_New_Face(library, path.c_str(), faceIndex, &face) != 0)
        return false;
    // A face can lack a family name, and without one it has no registry key, so it counts as a
    // failure. The names belong to the face and are read before FT_Done_Face.
    bool named = face->family_name != nullptr;
    if (named)
    {
        info.familyName = face->family_name;
        info.styleName = face->style_name != nullptr ? face->style_name : "";
        info.styleFlags = face->style_flags;
        info.faceFlags = face->face_flags;
        faceCount = int(face->num_faces);
    }
    FT_Done_Face(face);
    return named;
}

void BuildSystemFontRegistry(SystemFontRegistry& registry)
{
    std::vector<std::string> files;
    ListFontFiles(files);
    for (const std::string& path : files)
    {
        // Starts at 1 so that face 0 is tried; reading that face sets the real count, so in a
        // collection of three j runs to 2.
        int faceCount = 1;
        for (int j = 0; j < faceCount; ++j)
        {
            FontFileInfo info;
            if (!GetFontFileInfo(path, j, info, faceCount) || (info.faceFlags & FT_FACE_FLAG_SCALABLE) == 0)
                continue;
            FontRef key{info.familyName, StyleBitsFromFreeTypeFlags(info.styleFlags)};
            auto found = registry.find(key);
            // The first face met holds the key until one with the canonical style name takes it.
            // In one folder DejaVuSans-ExtraLight.ttf sorts before DejaVuSans.ttf and both have
            // style 0; the second, listed as "Regular", replaces the first, and
            // DejaVuSansCondensed.ttf then changes nothing.
            if (found == registry.end())
                registry[key] = SystemFontLocation{path, j};
            else if ((found->second.path != path || found->second.faceIndex != j) &&
                     info.styleName == CanonicalStyleName(key.style))
                found->second = SystemFontLocation{path, j};
        }
    }
}

const std::vector<std::string>& GetFallbackFontNames()
{
    return Paths().fallbackNames;
}
