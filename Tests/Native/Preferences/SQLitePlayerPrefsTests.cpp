/*
 * Exercises a preference store that keeps integers, floats and texts in an SQLite file. Each test
 * opens stores on a file in its own temporary folder, changes values through the store's methods
 * and then checks them from outside, by reopening the store or by reading the file over a second
 * SQLite connection. Changes are readable from the store at once but reach the file only with Save
 * or when the store is destroyed, so the order of saves, scopes and file checks matters. The later
 * tests cover a locked file, a file that is no database and a read-only one.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "Classes/Preferences/SQLitePlayerPrefs.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/TempFolder.h"

namespace
{
class SQLitePlayerPrefsTest : public ::testing::Test
{
protected:
    std::string Path() const { return m_Folder.Path() + "/prefs.sqlite"; }
    std::unique_ptr<SQLitePlayerPrefs> Open() { return std::unique_ptr<SQLitePlayerPrefs>(new SQLitePlayerPrefs(Path())); }
    // The SQLite type of the stored value, as another reader of the file sees it.
    std::string StoredType(const std::string& key)
    {
        sqlite3* database = nullptr;
        sqlite3_open(Path().c_str(), &database);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(database, "SELECT typeof(value) FROM prefs WHERE key = ?1", -1, &select, nullptr);
        // The key is bound with its byte length, so it is matched as it stands, whatever quotes it
        // holds.
        sqlite3_bind_text(select, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
        // The text belongs to the statement and is copied into the string before the statement is
        // finalized. No row means the key has not reached the file.
        std::string type = sqlite3_step(select) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(select, 0)) : "absent";
        // The statement goes first, since sqlite3_close refuses a connection that still has one.
        sqlite3_finalize(select);
        sqlite3_close(database);
        return type;
    }
    // As a fixture member it outlives the stores local to a test body, which still write to the
    // file when they are destroyed.
    TempFolder m_Folder;
};
}

TEST_F(SQLitePlayerPrefsTest, EachKindReadsBackOnlyAsItself)
{
    auto prefs = Open();
    ASSERT_TRUE(prefs->IsOpen());
    ASSERT_TRUE(prefs->SetInt("int", 42));
    ASSERT_TRUE(prefs->SetFloat("float", 2.5f));
    ASSERT_TRUE(prefs->SetString("text", "hello"));
    struct Case
    {
        const char* key;
        int asInt;
        float asFloat;
        const char* asText;
    };
    // Every key is read as all three kinds. A kind other than the stored one gives the caller's
    // default, just as an absent key does: 42 read as a float is -1, not 42.
    const Case cases[] = {
        { "int", 42, -1.0f, "default" },
        { "float", -1, 2.5f, "default" },
        { "text", -1, -1.0f, "hello" },
        { "absent", -1, -1.0f, "default" },
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(prefs->GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(prefs->GetFloat(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(prefs->GetString(c.key, "default"), c.asText) << c.key;
        EXPECT_EQ(prefs->HasKey(c.key), std::string(c.key) != "absent") << c.key;
    }
    // The type checks below read the file, which does not have the values before this.
    prefs->Save();
    EXPECT_EQ(StoredType("int"), "integer");
    EXPECT_EQ(StoredType("float"), "real");
    EXPECT_EQ(StoredType("text"), "text");
}

TEST_F(SQLitePlayerPrefsTest, AtSignAndUnderscoreNameOneKey)
{
    auto prefs = Open();
    prefs->SetString("user@name", "first");
    EXPECT_EQ(prefs->GetString("user_name", ""), "first");
    EXPECT_TRUE(prefs->HasKey("user@name"));
    EXPECT_TRUE(prefs->HasKey("user_name"));
    prefs->SetString("user_name", "second");
    EXPECT_EQ(prefs->GetString("user@name", ""), "second");
    prefs->DeleteKey("user@name");
    EXPECT_FALSE(prefs->HasKey("user_name"));
    prefs->DeleteKey("never stored");
    EXPECT_FALSE(prefs->HasKey("never stored"));
}

TEST_F(SQLitePlayerPrefsTest, AwkwardKeysAndTextsSurviveARestart)
{
    const std::string quoted = "it's \"quoted\"; DROP TABLE prefs; --";
    // C3 opens a two-byte UTF-8 sequence that 28 cannot continue, and FF occurs nowhere in UTF-8.
    // The bytes must come back unchanged, as key and as value.
    const std::string notUTF8 = std::string("bytes \xC3\x28 \xFF", 10);
    {
        auto prefs = Open();
        ASSERT_TRUE(prefs->SetString(quoted, quoted));
        ASSERT_TRUE(prefs->SetString(notUTF8, notUTF8));
        ASSERT_TRUE(prefs->SetInt("gone", 1));
        prefs->DeleteKey("gone");
        ASSERT_TRUE(prefs->SetFloat("level", 0.125f));
        prefs->Save();
        ASSERT_TRUE(prefs->SetInt("after save", 7));
        EXPECT_EQ(StoredType("after save"), "absent") << "not before a save";
    }
    auto reopened = Open();
    EXPECT_EQ(reopened->GetString(quoted, ""), quoted);
    EXPECT_EQ(reopened->GetString(notUTF8, ""), notUTF8);
    EXPECT_EQ(reopened->GetFloat("level", 0.0f), 0.125f);
    EXPECT_EQ(reopened->GetInt("after save", 0), 7) << "the store's end saves";
    EXPECT_FALSE(reopened->HasKey("gone"));
}

TEST_F(SQLitePlayerPrefsTest, ASaveThatCannotWriteIsLoggedAndRetriedByTheNext)
{
    auto prefs = Open();
    prefs->SetInt("kept", 1);
    prefs->Save();
    // Another process holds the file's write lock past the wait.
    sqlite3* other = nullptr;
    sqlite3_open(Path().c_str(), &other);
    // The exclusive transaction keeps other connections from writing until the rollback below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Setting succeeds despite the lock, because it does not touch the file yet.
    EXPECT_TRUE(prefs->SetInt("later", 2));
    prefs->DeleteKey("kept");
    {
        LogCapture log;
        prefs->Save();
        EXPECT_EQ(log.CountContaining("PlayerPrefs: cannot save"), 1u);
    }
    EXPECT_EQ(prefs->GetInt("later", 0), 2) << "the values stay readable";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // With the lock gone, this must write both changes the failed save left pending, the new value
    // and the deletion.
    prefs->Save();
    prefs.reset();
    EXPECT_EQ(StoredType("later"), "integer");
    EXPECT_EQ(StoredType("kept"), "absent");
}

TEST_F(SQLitePlayerPrefsTest, AFileThatIsNotAStoreIsRefused)
{
    // The file exists but lacks the header of an SQLite database, so this is not the case of a
    // store yet to be created.
    m_Folder.Write("prefs.sqlite", std::vector<uint8_t>(4096, 0x5A));
    LogCapture log;
    auto prefs = Open();
    EXPECT_FALSE(prefs->IsOpen());
    EXPECT_FALSE(prefs->SetInt("x", 1));
    EXPECT_EQ(prefs->GetInt("x", 3), 3);
    EXPECT_GE(log.CountContaining("PlayerPrefs: cannot"), 1u);
}

TEST_F(SQLitePlayerPrefsTest, AReadOnlyFileIsReadButRefusesWrites)
{
    // The temporary store is destroyed at the end of this statement and so saves, which puts the
    // value in the file before it turns read-only.
    Open()->SetString("kept", "value");
    chmod(Path().c_str(), 0444);
    LogCapture log;
    auto prefs = Open();
    ASSERT_TRUE(prefs->IsOpen());
    EXPECT_EQ(prefs->GetString("kept", ""), "value");
    EXPECT_FALSE(prefs->SetInt("new", 1));
    EXPECT_FALSE(prefs->HasKey("new"));
    prefs->DeleteKey("kept");
    EXPECT_TRUE(prefs->HasKey("kept"));
    prefs->Save();
    // SetInt, DeleteKey and Save were all called on the read-only store, yet exactly two messages
    // are expected.
    EXPECT_EQ(log.CountContaining("PlayerPrefs: cannot write: the preference file is read-only"), 2u);
    chmod(Path().c_str(), 0644);
}
