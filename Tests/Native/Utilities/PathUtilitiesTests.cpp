/*
 * Feeds literal inputs to the path helpers, the command-line queries and the yes/no preferences,
 * and compares what comes back. The path cases sit in tables, and a failing row prints its input.
 * The working folder, the command line and the preference store are shared by the whole program,
 * so a test that sets one empties it again at its end. The checks are EXPECT ones, which carry on
 * after a failure, so that last step still runs.
 */
#include <gtest/gtest.h>

#include "Runtime/Utilities/CommandLine.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Runtime/Utilities/PrefsYesNo.h"

#include <map>

TEST(PathUtilitiesTest, JoinPath)
{
    struct Case
    {
        const char* a;
        const char* b;
        const char* joined;
    };
    // One slash joins the parts whether neither, one or both bring their own. An empty part adds
    // no slash, and a lone "/" stays the root.
    const Case cases[] = {
        {"a/", "/b", "a/b"}, {"a", "b", "a/b"}, {"", "b", "b"}, {"a", "", "a"}, {"a/", "b", "a/b"}, {"a", "/b", "a/b"},
        {"/", "b", "/b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.joined, JoinPath(c.a, c.b)) << c.a << " + " << c.b;
}

TEST(PathUtilitiesTest, ComponentsAndExtensions)
{
    struct Case
    {
        const char* path;
        const char* extension;
        const char* stripped;
        const char* parent;
        const char* last;
    };
    // A dot counts only in the last component, so "dir.x/file" has no extension, and only the last
    // dot counts, so "archive.tar.gz" gives "gz". A trailing slash ends the parent and leaves an
    // empty last component.
    const Case cases[] = {
        {"dir.x/file", "", "dir.x/file", "dir.x", "file"},
        {"Data/mainData.resS", "resS", "Data/mainData", "Data", "mainData.resS"},
        {"archive.tar.gz", "gz", "archive.tar", "", "archive.tar.gz"},
        {"/abs/", "", "/abs/", "/abs", ""},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.extension, FileExtensionOf(c.path)) << c.path;
        EXPECT_EQ(c.stripped, StripFileExtension(c.path)) << c.path;
        EXPECT_EQ(c.parent, ParentPath(c.path)) << c.path;
        EXPECT_EQ(c.last, LastPathComponent(c.path)) << c.path;
    }
    EXPECT_EQ("sharedassets0.assets.resS", AddFileExtension("sharedassets0.assets", "resS"));
    // An empty extension adds no dot either.
    EXPECT_EQ("mainData", AddFileExtension("mainData", ""));
}

TEST(PathUtilitiesTest, IsSameOrChildPath)
{
    EXPECT_TRUE(IsSameOrChildPath("Textures/Hero", "textures"));
    EXPECT_TRUE(IsSameOrChildPath("textures", "TEXTURES"));
    EXPECT_TRUE(IsSameOrChildPath("anything", ""));
    // A shared prefix is not enough: the match must end at a component boundary, and here
    // "textures" is followed by an "e".
    EXPECT_FALSE(IsSameOrChildPath("texturesets/a", "textures"));
    EXPECT_FALSE(IsSameOrChildPath("tex", "textures"));
}

TEST(PathUtilitiesTest, RelativePathsResolveAgainstTheWorkingFolder)
{
    SetWorkingFolder("/data/app");
    EXPECT_EQ("/data/app/Data/mainData", ResolvePath("Data/mainData"));
    EXPECT_EQ("/etc/x", ResolvePath("/etc/x"));
    EXPECT_FALSE(IsAbsolutePath(""));
    ClearWorkingFolder();
    EXPECT_EQ("Data", ResolvePath("Data"));
}

TEST(CommandLineTest, FlagsMatchIgnoringCase)
{
    // "batchmode" lacks its dash, so it is no flag and the run stays interactive.
    const char* interactive[] = {"tarnu", "batchmode", "-data", "/opt/game/Data"};
    StoreCommandLine(4, interactive);
    EXPECT_TRUE(IsInteractiveRun());
    EXPECT_STREQ("/opt/game/Data", GetCommandLineOption("DATA"));
    EXPECT_EQ(nullptr, GetCommandLineOption("missing"));

    const char* batch[] = {"tarnu", "-BatchMode"};
    StoreCommandLine(2, batch);
    EXPECT_TRUE(IsBatchMode());
    EXPECT_FALSE(IsAutomatedRun());
    EXPECT_FALSE(IsInteractiveRun());

    // "-batchmodes" must not pass for "-batchmode": the whole name has to match.
    const char* automated[] = {"tarnu", "-AUTOMATED", "-batchmodes"};
    StoreCommandLine(3, automated);
    EXPECT_TRUE(IsAutomatedRun());
    EXPECT_FALSE(IsBatchMode());
    StoreCommandLine(0, nullptr);
}

namespace
{
class FakePrefs : public PlayerPrefsStore
{
public:
    std::string GetString(const std::string& key, const std::string& defaultValue) override
    {
        auto it = values.find(key);
        return it == values.end() ? defaultValue : it->second;
    }
    void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
    std::map<std::string, std::string> values;
};
}

TEST(PrefsYesNoTest, StoredAsYesAndNo)
{
    FakePrefs prefs;
    EXPECT_TRUE(GetPrefsYesNo("flag", true));
    // The store is a local object, so it has to be unset before the test returns.
    SetPlayerPrefsStore(&prefs);
    SetPrefsYesNo("on", true);
    SetPrefsYesNo("off", false);
    prefs.values["odd"] = "Yes";
    EXPECT_EQ("yes", prefs.values["on"]);
    EXPECT_EQ("no", prefs.values["off"]);
    EXPECT_TRUE(GetPrefsYesNo("on", false));
    EXPECT_FALSE(GetPrefsYesNo("off", true));
    EXPECT_TRUE(GetPrefsYesNo("odd", true));
    EXPECT_FALSE(GetPrefsYesNo("absent", false));
    SetPlayerPrefsStore(nullptr);
}
