/*
 * Checks which texts reach the system's opener and in what shape. The fixture puts its own
 * xdg-open first on PATH, the tests call OpenURLWithSystem, and Opened() reads back what the
 * script wrote down. That read comes straight after the calls, so the opener must have finished by
 * the time they return.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Classes/Platform/OpenURL.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/TempFolder.h"

namespace
{
// A stand-in "xdg-open" first on PATH that records its arguments, one a line.
class RecordingOpener : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Record = m_Folder.Path() + "/opened.txt";
        // "$@" keeps an argument whole whatever it contains, so a URL with a space gives one line,
        // and two lines would mean it had been split on the way.
        std::string script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + m_Record + "'; done\n";
        std::string opener = m_Folder.Write("xdg-open", std::vector<uint8_t>(script.begin(), script.end()));
        // The PATH search passes over a file without execute permission.
        chmod(opener.c_str(), 0755);
        const char* path = getenv("PATH");
        m_SavedPath = path != nullptr ? path : "";
        setenv("PATH", (m_Folder.Path() + ":" + m_SavedPath).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", m_SavedPath.c_str(), 1); }

    std::string Opened() const
    {
        // When the script never ran there is no file, and the result is an empty string.
        std::ifstream file(m_Record);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    TempFolder m_Folder;
    std::string m_Record;
    std::string m_SavedPath;
};
}

TEST_F(RecordingOpener, WebURLsReachTheOpenerAsOneArgument)
{
    EXPECT_TRUE(OpenURLWithSystem("https://example.org/a b;$(touch x)"));
    EXPECT_TRUE(OpenURLWithSystem("HTTP://example.org/"));
    EXPECT_EQ("https://example.org/a b;$(touch x)\nHTTP://example.org/\n", Opened());
}

TEST_F(RecordingOpener, OtherTextsOpenNothing)
{
    LogCapture log;
    EXPECT_FALSE(OpenURLWithSystem(""));
    EXPECT_FALSE(OpenURLWithSystem(nullptr));
    EXPECT_FALSE(OpenURLWithSystem("https://example.org/\xFF"));
    EXPECT_EQ(0u, log.Entries().size()); // empty and invalid texts are dropped silently
    EXPECT_FALSE(OpenURLWithSystem("file:///etc/passwd"));
    EXPECT_FALSE(OpenURLWithSystem("-https://example.org/"));
    EXPECT_EQ(2u, log.Entries().size());
    EXPECT_EQ("", Opened());
}
