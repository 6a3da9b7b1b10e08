#pragma once
// Set-up shared by the fuzz targets: the engine's log kept quiet, the native classes registered,
// one persistent manager, a scratch folder of the process for targets that read from disk, and
// the read of every object a serialized file lists.

#include <cstddef>
#include <cstdint>
#include <string>

class PathNamePersistentManager;

// Drops log entries and console output: refusals of bad input are expected by the thousand.
void SilenceEngineLog();
// SilenceEngineLog, the main thread, the transfer names and the registered native classes.
void InitializeEngineClasses();
// InitializeEngineClasses and the persistent manager.
void InitializeSerializedFileFuzzing();
PathNamePersistentManager& FuzzPersistentManager();
// A folder of this process under /tmp, made on first use and removed at exit.
const std::string& FuzzScratchFolder();
bool WriteScratchFile(const std::string& path, const uint8_t* bytes, size_t size);

// Reads every object the registered file lists into a fresh object (its references translated
// relative to the file) and deletes it again.
void ReadEveryObject(int32_t fileIndex);
