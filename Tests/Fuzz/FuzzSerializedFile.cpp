// Opens arbitrary bytes as a serialized file over memory through the persistent manager (header,
// metadata, external references), then reads every listed object with the file's references
// translated relative to it. Seeds are files written by the data writer.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Serialize/PathNamePersistentManager.h"
#include "Runtime/Serialize/TransferFunctions/TransferNameConversions.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/Thread.h"
#include "Tools/DataWriter/SerializedFileLayout.h"

namespace
{
const char* const kPath = "fuzz.assets";
PathNamePersistentManager* gManager = nullptr;

bool DropLogEntry(const char*, const char*, int, int) { return false; }
void DropConsole(int, const char*, va_list) {}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SetLogEntryHook(DropLogEntry);
    SetConsoleHook(DropConsole);
    RecordMainThread();
    CreateTransferNameConversions();
    RegisterAllNativeClasses();
    InitializeClassRegistry();
    RunClassInitializeCallbacks();
    gManager = new PathNamePersistentManager(2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    std::vector<uint8_t> copy(bytes, bytes + size);
    std::vector<uint8_t*> blocks = MemoryFileBlocks(copy);
    if (!gManager->LoadExternalStream(kPath, blocks.data(), 0, static_cast<uint32_t>(copy.size())))
        return 0;
    int32_t fileIndex = gManager->InsertPathName(kPath, false);
    SerializedFile* file = gManager->GetStream(fileIndex);
    std::vector<int32_t> localIDs;
    for (const ObjectTableEntry& entry : file->GetObjectTable())
        localIDs.push_back(entry.localID);
    gManager->Lock();
    gManager->PushLoadingFile(fileIndex);
    for (int32_t localID : localIDs)
    {
        Object* object = nullptr;
        file->LoadObjectData(localID, 0, CreationModeDefault, false, object);
        DeleteObject(object);
    }
    gManager->PopLoadingFile();
    gManager->Unlock();
    gManager->UnloadStream(kPath);
    gManager->ForgetFileInstanceIDs(kPath);
    return 0;
}
