#pragma once
// A test with a fresh data folder as the working folder and its own persistent manager, written
// through the data writer's text format; every object made during the test is deleted and the
// manager slots are cleared afterwards.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Runtime/Serialize/PathNamePersistentManager.h"
#include "Tests/Native/Support/TempFolder.h"

class DataFolderTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file of the data writer's text format into the data folder.
    void WriteDataFile(const std::string& name, const std::string& text);
    std::string DataPath(const std::string& name) const;
    PersistentManager& Manager() { return *m_Manager; }

private:
    std::unique_ptr<TempFolder> m_Folder;
    std::unique_ptr<PathNamePersistentManager> m_Manager;
};

// Destroys every root game object (with its hierarchy), deletes every other object and empties
// the manager slots.
void DeleteEveryObject();
