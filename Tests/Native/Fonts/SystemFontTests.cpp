// The system font registry over a temporary folder of DejaVu copies.
#include <gtest/gtest.h>

#include <cstring>

#include "Runtime/Filters/Misc/SystemFonts.h"
#include "Tests/Native/Fonts/FontTestSupport.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Native/Support/TempFolder.h"

namespace
{
// Needs four bytes from the given position on; there is no range check. The bytes are widened
// before the shift so that the top one does not land in the sign bit of an int.
uint32_t ReadBE32(const std::vector<uint8_t>& bytes, size_t at)
{
    return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
}

void WriteBE32(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + size_t(i)] = uint8_t(value >> (24 - 8 * i));
}

// A font collection of the given TrueType files: each font's tables move by its offset in the
// collection.
std::vector<uint8_t> MakeCollection(const std::vector<std::vector<uint8_t>>& fonts)
{
    // Twelve fixed bytes, then one 4-byte offset for each font: 20 bytes for a pair.
    size_t header = 12 + 4 * fonts.size();
    std::vector<uint8_t> collection(header, 0);
    std::memcpy(collection.data(), "ttcf", 4);
    WriteBE32(collection, 4, 0x00010000);
    WriteBE32(collection, 8, uint32_t(fonts.size()));
    for (size_t i = 0; i < fonts.size(); ++i)
    {
        // Each font starts on a multiple of 4, so its tables keep the alignment they had in their
        // own file.
        while (collection.size() % 4)
            collection.push_back(0);
        size_t base = collection.size();
        WriteBE32(collection, 12 + 4 * i, uint32_t(base));
        // A copy, because the table offsets are rewritten below and the input is const.
        std::vector<uint8_t> font = fonts[i];
        uint16_t tables = uint16_t(font[4] << 8 | font[5]);
        // Table records are 16 bytes each and start at byte 12, with the offset 8 bytes in. In a
        // single file offsets count from the start of that file, but in a collection from the
        // start of the collection, so each one grows by base.
        for (size_t t = 0; t < tables; ++t)
            WriteBE32(font, 12 + 16 * t + 8, ReadBE32(font, 12 + 16 * t + 8) + uint32_t(base));
        collection.insert(collection.end(), font.begin(), font.end());
    }
    return collection;
}

// A missing entry gives a default location, so a test fails on the comparison and does not
// dereference end().
SystemFontLocation At(const SystemFontRegistry& registry, const char* family, int style)
{
    auto found = registry.find(FontRef{family, style});
    return found != registry.end() ? found->second : SystemFontLocation{};
}

class SystemFontTest : public ::testing::Test
{
protected:
    // The folder list is shared by the whole process, so each test puts back the one it found.
    void SetUp() override { m_Saved = GetFontFolders(); }
    void TearDown() override { SetFontFolders(m_Saved); }

    // Replaces the folder list with the one temporary folder, so fonts installed on the machine
    // stay out of the counts. The registry filled is a local one, not the shared one from
    // GetSystemFontRegistry.
    SystemFontRegistry Build(const TempFolder& folder)
    {
        SetFontFolders({folder.Path()});
        SystemFontRegistry registry;
        BuildSystemFontRegistry(registry);
        return registry;
    }

private:
    std::vector<std::string> m_Saved;
};

TEST_F(SystemFontTest, KnownFilesAreRegisteredWithoutOpening)
{
    TempFolder folder;
    // The content is no font, so the family and style can only have come from the file name.
    std::string path = folder.Write("DejaVuSans-Bold.ttf", {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'});
    SystemFontRegistry registry = Build(folder);
    ASSERT_EQ(1u, registry.size());
    auto found = registry.find(FontRef{"DejaVu Sans", kFontStyleBold});
    ASSERT_NE(registry.end(), found);
    EXPECT_EQ(path, found->second.path);
    EXPECT_EQ(0, found->second.faceIndex);
}

TEST_F(SystemFontTest, SuffixesSubFoldersAndUnreadableFiles)
{
    TempFolder folder;
    // The name has no dot: the bare ending "otf" is enough.
    folder.Write("monootf", ReadDejaVuFile("DejaVuSansMono.ttf"));
    // A valid font passed over for its ending. The next file has the right ending but cannot be
    // read as a font, so neither adds an entry, which leaves two.
    folder.Write("notes.txt", ReadDejaVuFile("DejaVuSerif.ttf"));
    folder.Write("broken.ttf", {1, 2, 3});
    ASSERT_TRUE(CreateDirectoryIfMissing(folder.Path() + "/deeper"));
    folder.Write("deeper/serif.ttf", ReadDejaVuFile("DejaVuSerif-Italic.ttf"));
    SystemFontRegistry registry = Build(folder);
    ASSERT_EQ(2u, registry.size());
    EXPECT_EQ(folder.Path() + "/monootf", At(registry, "DejaVu Sans Mono", 0).path);
    EXPECT_EQ(folder.Path() + "/deeper/serif.ttf", At(registry, "DejaVu Serif", kFontStyleItalic).path);
}

TEST_F(SystemFontTest, TheCanonicalStyleNameReplacesAnEarlierFace)
{
    TempFolder folder;
    // Listed in name order: a before b, c before d.
    folder.Write("a.ttf", ReadDejaVuFile("DejaVuSerifCondensed-Italic.ttf")); // "Condensed Italic"
    // Shares family and style with a.ttf, and its plain style name wins although it is listed
    // later.
    folder.Write("b.ttf", ReadDejaVuFile("DejaVuSerif-Italic.ttf"));          // "Italic": canonical
    folder.Write("c.ttf", ReadDejaVuFile("DejaVuSans-ExtraLight.ttf"));       // "ExtraLight"
    // Competes with c.ttf for the same family and style 0. Neither style name is canonical, so the
    // face found first stays.
    folder.Write("d.ttf", ReadDejaVuFile("DejaVuSansCondensed.ttf"));         // "Condensed"
    SystemFontRegistry registry = Build(folder);
    EXPECT_EQ(folder.Path() + "/b.ttf", At(registry, "DejaVu Serif", kFontStyleItalic).path);
    EXPECT_EQ(folder.Path() + "/c.ttf", At(registry, "DejaVu Sans", 0).path);
}

TEST_F(SystemFontTest, ACollectionContributesEveryFace)
{
    TempFolder folder;
    // The face index follows the order of this list. The oblique face is registered under the
    // italic style.
    folder.Write("pair.ttc", MakeCollection({ReadDejaVuFile("DejaVuSerif-Bold.ttf"), ReadDejaVuFile("DejaVuSansMono-Oblique.ttf")}));
    SystemFontRegistry registry = Build(folder);
    ASSERT_EQ(2u, registry.size());
    EXPECT_EQ(0, At(registry, "DejaVu Serif", kFontStyleBold).faceIndex);
    EXPECT_EQ(1, At(registry, "DejaVu Sans Mono", kFontStyleItalic).faceIndex);
}

TEST(SystemFonts, TheFallbacksEndWithThePlatformFamily)
{
    const std::vector<std::string>& names = GetFallbackFontNames();
    // Checked fatally first, because names[10] below would be out of range in a shorter list.
    ASSERT_EQ(12u, names.size());
    EXPECT_EQ("Arial", names.front());
    EXPECT_EQ("LastResort", names[10]);
    EXPECT_EQ("DejaVu Sans", names.back());
    // The platform's own fonts are found at start-up.
    EXPECT_EQ(std::string(kDejaVuFolder) + "/DejaVuSans.ttf", At(GetSystemFontRegistry(), "DejaVu Sans", 0).path);
}
}
