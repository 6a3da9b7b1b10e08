/*
 * Brings up enough of the engine to load serialized objects from bytes in memory, and gives the
 * process a scratch folder. InitializeSerializedFileFuzzing creates the one persistent manager
 * that MemoryFile and ReadEveryObject share through a global, so it must run before either is
 * used. A target then loads a MemoryFile, reads its objects by file index and unloads it.
 */
#include "Tests/Fuzz/Support/FuzzEngine.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Serialize/PathNamePersistentManager.h"
#include "Runtime/Serialize/TransferFunctions/TransferNameConversions.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/RuntimeInitCleanup.h"
#include "Runtime/Utilities/Thread.h"
#include "Tools/DataWriter/SerializedFileLayout.h"

namespace
{
// Null until InitializeSerializedFileFuzzing; its users dereference it without a check.
PathNamePersistentManager* gManager = nullptr;

bool DropLogEntry(const char*, const char*, int, int) { return false; }
void DropConsole(int, const char*, va_list) {}

void RemoveScratchFolder() { RemovePathRecursive(FuzzScratchFolder()); }
}

void SilenceEngineLog()
{
    SetLogEntryHook(DropLogEntry);
    SetConsoleHook(DropConsole);
}

void InitializeEngineClasses()
{
    // Comes first so that messages from the registration steps are dropped too.
    SilenceEngineLog();
    RecordMainThread();
    CreateTransferNameConversions();
    RegisterAllNativeClasses();
    InitializeClassRegistry();
    RunClassInitializeCallbacks();
}

void InitializeEngineStartup()
{
    SilenceEngineLog();
    RecordMainThread();
    RunRuntimeInitCallbacks();
    RegisterAllNativeClasses();
    InitializeClassRegistry();
    CreateMessageRegistry();
    ManagerTable::Instance().ResolveClassIDs();
    RunClassInitializeCallbacks();
    RunClassPostInitializeCallbacks();
    BuildMessageHandlerTables();
}

void InitializeSerializedFileFuzzing()
{
    InitializeEngineClasses();
    gManager = new PathNamePersistentManager(2);
}

PathNamePersistentManager& FuzzPersistentManager() { return *gManager; }

const std::string& FuzzScratchFolder()
{
    static const std::string folder = [] {
        // The process id keeps fuzzers running side by side out of each other's files.
        std::string path = "/tmp/tarnu-fuzz-" + std::to_string(getpid());
        CreateDirectoryIfMissing(path);
        std::atexit(RemoveScratchFolder);
        return path;
    }();
    return folder;
}

bool WriteScratchFile(const std::string& path, const uint8_t* bytes, size_t size)
{
    return WriteBufferToFile(bytes, size, path);
}

// The bytes are copied, so the caller's buffer may go afterwards, but the path is kept as a bare
// pointer and must outlive this object's use.
MemoryFile::MemoryFile(const char* path, const uint8_t* bytes, size_t size) : m_Path(path), m_Bytes(bytes, bytes + size)
{
    m_Blocks = MemoryFileBlocks(m_Bytes);
}

// Hands over pointers held by this object, so call Unload before it is destroyed; no destructor
// does that.
bool MemoryFile::Load() { return gManager->LoadExternalStream(m_Path, m_Blocks.data(), 0, static_cast<uint32_t>(m_Bytes.size())); }

void MemoryFile::Unload() { gManager->UnloadStream(m_Path); }

void ReadEveryObject(int32_t fileIndex)
{
    SerializedFile* file = gManager->GetStream(fileIndex);
    if (file == nullptr)
        return;
    // The ids are copied out first, so the loop below does not walk the file's table while objects
    // load.
    std::vector<int32_t> localIDs;
    for (const ObjectTableEntry& entry : file->GetObjectTable())
        localIDs.push_back(entry.localID);
    gManager->Lock();
    gManager->PushLoadingFile(fileIndex);
    for (int32_t localID : localIDs)
    {
        // Null again for each id, so a load that sets nothing cannot pass the previous, already
        // deleted object to DeleteObject.
        Object* object = nullptr;
        file->LoadObjectData(localID, 0, CreationModeDefault, false, object);
        DeleteObject(object);
    }
    gManager->PopLoadingFile();
    gManager->Unlock();
}
