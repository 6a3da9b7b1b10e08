#pragma once
// Set-up shared by the fuzz targets: the engine's log kept quiet, the native classes registered,
// one persistent manager, a scratch folder of the process for targets that read from disk, and
// the read of every object a serialized file lists.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class PathNamePersistentManager;

// Drops log entries and console output: refusals of bad input are expected by the thousand.
void SilenceEngineLog();
// SilenceEngineLog, the main thread, the transfer names and the registered native classes.
void InitializeEngineClasses();
// The engine's start-up order for objects read alone: quiet log, main thread, start-up callbacks,
// classes and their post-initialize step, manager class ids and message handler tables.
void InitializeEngineStartup();
// InitializeEngineClasses and the persistent manager.
void InitializeSerializedFileFuzzing();
PathNamePersistentManager& FuzzPersistentManager();
// A folder of this process under /tmp, made on first use and removed at exit.
const std::string& FuzzScratchFolder();
bool WriteScratchFile(const std::string& path, const uint8_t* bytes, size_t size);

// Bytes registered with the persistent manager as a serialized file over memory; they stay (and
// stay registered) until Unload. False when the manager refuses them.
class MemoryFile
{
public:
    MemoryFile(const char* path, const uint8_t* bytes, size_t size);
    bool Load();
    void Unload();

private:
    const char* m_Path;
    std::vector<uint8_t> m_Bytes;
    std::vector<uint8_t*> m_Blocks;
};

// Reads every object the registered file lists into a fresh object (its references translated
// relative to the file) and deletes it again.
void ReadEveryObject(int32_t fileIndex);
