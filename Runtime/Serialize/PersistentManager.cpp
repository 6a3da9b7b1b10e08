/*
 * Opens serialized files by file index when they are first needed and translates between the ids
 * stored in them and run-time instance ids. A path becomes an index through InsertPathName,
 * GetStream opens that slot's file, and PostLoadStream registers the files it refers to, which can
 * lengthen the tables. m_Streams, m_GlobalToLocal and m_LocalToGlobal run in parallel, one element
 * per file index, and closing a file empties its two id tables but keeps its index. Translation
 * without an explicit file index works relative to the top of the loading stack, so a file has to
 * be pushed before its objects are read or written.
 */
#include "Runtime/Serialize/PersistentManager.h"

#include <algorithm>
#include <new>
#include <set>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Serialize/DataFolderPath.h"
#include "Runtime/Serialize/SerializeLog.h"
#include "Runtime/Serialize/TransferFunctions/TransferNameConversions.h"
#include "Runtime/Serialize/UnreadableDataFile.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Runtime/Utilities/StringUtilities.h"

const char* const kDefaultResourcesPath = "library/tarnu default resources";

namespace
{
PersistentManager* gPersistentManager = nullptr;

constexpr int32_t kLowestPersistentInstanceID = 10000;

bool PathLessIgnoringCase(const std::string& a, const std::string& b)
{
    return CompareIgnoringCase(a.c_str(), b.c_str()) < 0;
}

bool IsDefaultResourcesPath(const std::string& path)
{
    return CompareIgnoringCase(path.c_str(), kDefaultResourcesPath) == 0;
}

// Raw labelled memory plus placement new, null when the allocation fails. The result has to go
// through DeleteSerializedFile, which undoes both steps; a plain delete would not match the
// allocation.
SerializedFile* NewSerializedFile()
{
    void* memory = LabeledAlloc(sizeof(SerializedFile), kMemSerialization, false, __FILE__, __LINE__);
    return memory != nullptr ? new (memory) SerializedFile() : nullptr;
}

void DeleteSerializedFile(SerializedFile* file)
{
    if (file == nullptr)
        return;
    file->~SerializedFile();
    LabeledFree(file, kMemSerialization);
}
}

PersistentManager* PersistentManagerInstance()
{
    return gPersistentManager;
}

// Makes this manager the global instance and its provider the global object provider. A manager
// constructed later replaces both, which is why the destructor compares before it clears them.
PersistentManager::PersistentManager(int cachedBlockCount)
    : m_CachedBlockCount(cachedBlockCount), m_ObjectProvider(*this)
{
    gPersistentManager = this;
    SetPersistentObjectProvider(&m_ObjectProvider);
    RegisterSerializedTypeNameConversions();
}

PersistentManager::~PersistentManager()
{
    RecursiveMutex::AutoLock lock(m_MainLock);
    for (SerializedFileSlot& slot : m_Streams)
    {
        // The file is deleted before the images it was opened with.
        DeleteSerializedFile(slot.stream);
        slot.stream = nullptr;
        for (ResourceImage*& image : slot.images)
        {
            delete image;
            image = nullptr;
        }
    }
    // Cleared only while they still point here, so destroying an older manager leaves a newer one
    // registered.
    if (GetPersistentObjectProvider() == &m_ObjectProvider)
        SetPersistentObjectProvider(nullptr);
    if (gPersistentManager == this)
        gPersistentManager = nullptr;
}

// ---- Files ----

SerializedFile* PersistentManager::GetStream(int32_t fileIndex)
{
    if (fileIndex < 0 || static_cast<size_t>(fileIndex) >= m_Streams.size())
        return nullptr;
    SerializedFileSlot& slot = m_Streams[fileIndex];
    // After a failed open the stream is null, so this line also returns null for openFailed and
    // the disk is not touched again.
    if (slot.stream != nullptr || slot.openFailed)
        return slot.stream;

    std::string path = PathIDToPathName(fileIndex);
    if (path.empty())
        return nullptr;
    std::string absolutePath = RemapToAbsolutePath(path);
    // A path with no regular file does not set openFailed, so a file that appears later is found
    // by the next call. A directory of that name is reported as unreadable, while a plain absence
    // is silent here.
    if (!IsRegularFile(absolutePath))
    {
        if (IsDirectory(absolutePath))
            ReportUnreadableDataFile(path);
        return nullptr;
    }

    slot.stream = NewSerializedFile();
    if (slot.stream == nullptr)
        return nullptr;
    // The flag survives CloseStream, so a reopened file is given the images already in the slot
    // instead of a second set being loaded over the first pointers.
    if (!slot.imagesLoaded)
    {
        LoadResourceImages(absolutePath, slot.images);
        slot.imagesLoaded = true;
    }
    uint32_t options = IsDefaultResourcesPath(path) ? uint32_t(kSerializedFileOptionBuiltinResources) : 0u;
    if (!slot.stream->OpenFile(absolutePath, slot.images, kDiskSerializedFileBlockSize, static_cast<uint32_t>(m_CachedBlockCount), options, 0))
    {
        ReportUnreadableDataFile(path);
        // Deletes the file object that did not open and returns the slot to its closed state; the
        // flag set next makes later calls return null at once.
        CloseStream(fileIndex);
        m_Streams[fileIndex].openFailed = true;
        return nullptr;
    }
    slot.stream->SetDataFileName(path);
    // Registering the external references may add slots, which moves the slot table.
    PostLoadStream(fileIndex);
    return m_Streams[fileIndex].stream;
}

SerializedFile* PersistentManager::GetSerializedFile(const std::string& path)
{
    // Asking for a file registers its path even when nothing can be opened there, and the index
    // stays taken.
    return GetStream(InsertPathName(path, true));
}

bool PersistentManager::IsStreamLoaded(const std::string& path)
{
    RecursiveMutex::AutoLock lock(m_MainLock);
    // Looked up without create, so that a mere question adds no path and no slot.
    int32_t fileIndex = InsertPathName(path, false);
    return fileIndex != -1 && m_Streams[fileIndex].stream != nullptr;
}

namespace
{
// The folder holds a regular file of the path's name, compared ignoring case.
bool IsRegularFileIgnoringCase(const std::string& path)
{
    // The exact spelling is tried first; the folder is listed only when that fails. A folder that
    // cannot be listed counts as not holding the file.
    if (IsRegularFile(path))
        return true;
    std::set<std::string> entries;
    if (!ListDirectory(ParentPath(path), entries))
        return false;
    const std::string name = LastPathComponent(path);
    for (const std::string& entry : entries)
        if (CompareIgnoringCase(LastPathComponent(entry).c_str(), name.c_str()) == 0 && IsRegularFile(entry))
            return true;
    return false;
}
}

bool PersistentManager::IsGameFilePath(const std::string& path)
{
    RecursiveMutex::AutoLock lock(m_MainLock);
    if (IsDefaultResourcesPath(path))
        return true;
    // The path table ignores case: a known path is looked up under its first spelling as well.
    const int32_t fileIndex = InsertPathName(path, false);
    const std::string known = fileIndex != -1 ? PathIDToPathName(fileIndex) : path;
    // A known path that is held over memory is not a game file, so its name does not lead to a
    // search of the disk.
    if (IsMemoryStream(known))
        return false;
    // Both spellings are tried because a remap or the disk may know either: for a path registered
    // as "Data/A" and asked for as "data/a", each is resolved and searched for on its own.
    return IsRegularFileIgnoringCase(RemapToAbsolutePath(path)) || IsRegularFileIgnoringCase(RemapToAbsolutePath(known));
}

bool PersistentManager::LoadExternalStream(const std::string& path, uint8_t** blocks, uint32_t startOffset, uint32_t endOffset)
{
    RecursiveMutex::AutoLock lock(m_MainLock);
    ERROR_RETURN_IF(IsGameFilePath(path), FormatSerializeMessage("The serialized file '%s' would take the place of a file of the game's data and is not loaded.", path.c_str()),
                    false);
    int32_t fileIndex = InsertPathName(path, true);
    if (fileIndex == -1)
        return false;
    SerializedFileSlot& slot = m_Streams[fileIndex];
    ERROR_RETURN_IF(slot.stream != nullptr, FormatSerializeMessage("The serialized file '%s' is already loaded.", path.c_str()), false);
    slot.openFailed = false;
    slot.stream = NewSerializedFile();
    if (slot.stream == nullptr)
        return false;
    uint32_t options = IsDefaultResourcesPath(path) ? (kSerializedFileOptionBuiltinResources | kSerializedFileOptionRead) : kSerializedFileOptionRead;
    if (!slot.stream->OpenMemory(RemapToAbsolutePath(path), blocks, endOffset, startOffset, options))
    {
        // Only the stream goes: the path keeps its index and an empty slot, so a later attempt can
        // reuse them.
        CloseStream(fileIndex);
        return false;
    }
    // The slot reference may dangle after this call, as new external references can lengthen
    // m_Streams. Nothing below uses it.
    PostLoadStream(fileIndex);
    RecursiveMutex::AutoLock memoryLock(m_MemoryFilesLock);
    // Entered only once the file is open, so a failed open leaves no memory-file entry behind.
    m_MemoryFiles.insert(path);
    return true;
}

bool PersistentManager::IsMemoryStream(const std::string& path)
{
    RecursiveMutex::AutoLock lock(m_MemoryFilesLock);
    return m_MemoryFiles.count(path) != 0;
}

void PersistentManager::UnloadStream(const std::string& path)
{
    RecursiveMutex::AutoLock lock(m_MainLock);
    int32_t fileIndex = InsertPathName(path, false);
    // Unknown paths and files that are not open are left alone, so a second unload does nothing.
    if (fileIndex == -1 || m_Streams[fileIndex].stream == nullptr)
        return;
    CloseStream(fileIndex);
    RecursiveMutex::AutoLock memoryLock(m_MemoryFilesLock);
    m_MemoryFiles.erase(path);
}

void PersistentManager::UnloadUnusedStreams()
{
    RecursiveMutex::AutoLock lock(m_MainLock);
    int unloaded = 0;
    int kept = 0;
    for (size_t i = 0; i < m_Streams.size(); ++i)
    {
        // A file that did not open gets another try, as the closed ones do.
        m_Streams[i].openFailed = false;
        SerializedFile* file = m_Streams[i].stream;
        if (file == nullptr)
            continue;
        // A file on disk can be opened again by GetStream when next needed. One held over memory
        // has no such source, so it stays open and is counted as kept.
        if (file->IsMemoryFile())
        {
            ++kept;
            continue;
        }
        CloseStream(static_cast<int32_t>(i));
        ++unloaded;
    }
    PrintToConsole("Unloading %d Unused Serialized files (Serialized files now loaded: %d / Dirty serialized files: %d)\n", unloaded, kept, 0);
}

// Accepts a slot that is already closed. The id tables are emptied with the file because they
// mirror its external references, and PostLoadStream fills them again on the next open. The
// Remapper is not touched, so the objects' instance ids still lead to this file index.
void PersistentManager::CloseStream(int32_t fileIndex)
{
    SerializedFileSlot& slot = m_Streams[fileIndex];
    DeleteSerializedFile(slot.stream);
    slot.stream = nullptr;
    m_GlobalToLocal[fileIndex].clear();
    m_LocalToGlobal[fileIndex].clear();
}

void PersistentManager::SetPathRemap(const std::string& path, const std::string& replacement)
{
    // The same search serves look-up and insertion: lower_bound gives the first entry not less
    // than the path, so inserting there keeps the order. With entries "a" and "c", the path "B"
    // stops at "c" and goes in before it.
    auto found = std::lower_bound(m_PathRemaps.begin(), m_PathRemaps.end(), path,
                                  [](const PathRemap& entry, const std::string& key) { return PathLessIgnoringCase(entry.first, key); });
    // lower_bound alone does not mean a match; it may have stopped at the next greater entry or at
    // the end.
    bool present = found != m_PathRemaps.end() && CompareIgnoringCase(found->first.c_str(), path.c_str()) == 0;
    if (replacement.empty())
    {
        if (present)
            m_PathRemaps.erase(found);
    }
    else if (present)
        found->second = replacement;
    else
        m_PathRemaps.insert(found, PathRemap(path, replacement));
}

std::string PersistentManager::RemapToAbsolutePath(const std::string& path) const
{
    // The comparison has to be the one SetPathRemap sorts by, or the binary search would miss
    // entries.
    auto found = std::lower_bound(m_PathRemaps.begin(), m_PathRemaps.end(), path,
                                  [](const PathRemap& entry, const std::string& key) { return PathLessIgnoringCase(entry.first, key); });
    if (found != m_PathRemaps.end() && CompareIgnoringCase(found->first.c_str(), path.c_str()) == 0)
        return found->second;
    return ResolvePath(path);
}

// The three tables grow together, so that one file index is valid in all of them. Growing may move
// their elements: a reference to a slot must not be used after a call that can register a path.
void PersistentManager::AddStreamSlot()
{
    m_Streams.emplace_back();
    m_GlobalToLocal.emplace_back();
    m_LocalToGlobal.emplace_back();
}

void PersistentManager::PostLoadStream(int32_t fileIndex)
{
    // Refers to the file object itself, not to the slot, so it stays valid when
    // InsertFileIdentifier lengthens m_Streams below. The stream must be open.
    SerializedFile& file = *m_Streams[fileIndex].stream;
    for (size_t i = 0; i < file.GetExternalReferenceCount(); ++i)
    {
        const ExternalReference& reference = file.GetExternalReference(i);
        // The path comes from the data: it may name files inside the data folder only.
        if (!IsPathConfinedToDataFolder(reference.path))
        {
            LogErrorString(FormatSerializeMessage("The serialized file '%s' refers to '%s', which lies outside the data folder. The reference is ignored.",
                                                  PathIDToPathName(fileIndex).c_str(), reference.path.c_str()));
            // The skipped reference gets no table entry, so object references through its file id
            // translate to 0, the null reference.
            continue;
        }
        int32_t globalIndex = InsertFileIdentifier(reference, true);
        if (globalIndex == -1)
            continue;
        // A file the data names has to be there, as much as it has to be readable.
        const std::string external = PathIDToPathName(globalIndex);
        // A missing file is reported but still registered, so its ids translate as usual. Memory
        // files and the built-in resources are exempt, and so is a directory, which GetStream
        // reports when it is asked for.
        if (!IsMemoryStream(external) && !IsDefaultResourcesPath(external) && !IsRegularFileIgnoringCase(RemapToAbsolutePath(external)) &&
            !IsDirectory(RemapToAbsolutePath(external)))
            ReportMissingDataFile(external);
        // Ids count from 1 because 0 stands for the file itself: the reference at position 0 gets
        // 1, the next gets 2. A skipped reference still uses up its number, since the file's data
        // counts it.
        int32_t localFileID = static_cast<int32_t>(i + 1);
        m_GlobalToLocal[fileIndex].Set(globalIndex, localFileID);
        m_LocalToGlobal[fileIndex].Set(localFileID, globalIndex);
    }
    m_GlobalToLocal[fileIndex].Set(fileIndex, 0);
    m_LocalToGlobal[fileIndex].Set(0, fileIndex);
}

// ---- Identifiers ----

int32_t PersistentManager::ResolveInstanceIDInFile(const std::string& path, int32_t localID)
{
    RecursiveMutex::AutoLock lock(m_MainLock);
    // The file is not opened and the local id is not checked against it, so an instance id says
    // nothing about whether the object exists. An unknown path is registered.
    return m_Remapper.SerializedObjectIdentifierToInstanceID({ InsertPathName(path, true), localID });
}

int PersistentManager::GetClassIDInFile(const std::string& path, int32_t localID)
{
    RecursiveMutex::AutoLock lock(m_MainLock);
    // Opens the file if need be, since the class is read from its object list; the object itself
    // is not created.
    SerializedFile* file = GetSerializedFile(path);
    if (file == nullptr || !file->IsAvailable(localID))
        return -1;
    return file->GetClassID(localID);
}

int PersistentManager::GetClassIDOfInstance(int32_t instanceID)
{
    RecursiveMutex::AutoLock lock(m_MainLock);
    SerializedObjectIdentifier identifier;
    if (instanceID == 0 || !m_Remapper.InstanceIDToSerializedObjectIdentifier(instanceID, identifier))
        return -1;
    // Goes back through the path, which leads to the same index. The main lock is taken a second
    // time inside, which its being recursive allows.
    return GetClassIDInFile(PathIDToPathName(identifier.serializedFileIndex), identifier.localIdentifierInFile);
}

bool PersistentManager::ForgetFileInstanceIDs(const std::string& path)
{
    RecursiveMutex::AutoLock lock(m_MainLock);
    int32_t fileIndex = InsertPathName(path, false);
    if (fileIndex == -1)
        return false;
    // Only the id mappings go; the path keeps its file index and an open file stays open.
    m_Remapper.RemoveFile(fileIndex);
    return true;
}

void PersistentManager::GetLoadedInstanceIDsOfFile(const std::string& path, std::set<int32_t>& instanceIDs)
{
    RecursiveMutex::AutoLock lock(m_MainLock);
    int32_t fileIndex = InsertPathName(path, false);
    if (fileIndex != -1)
        m_Remapper.GetLoadedInstanceIDsOfFile(fileIndex, instanceIDs);
}

void PersistentManager::DetachObjectFromFile(int32_t instanceID, bool markDestroyed)
{
    Object* object = FindObjectWithInstanceID(instanceID);
    if (object != nullptr && !object->IsPersistent())
        return;
    RecursiveMutex::AutoLock lock(m_MainLock);
    // Has to come before RemoveInstanceID: marking finds the file and local id through the very
    // mapping that call removes.
    if (markDestroyed)
        MarkObjectDestroyedInFile(instanceID);
    m_Remapper.RemoveInstanceID(instanceID);
    if (object != nullptr)
        object->SetPersistentFlag(false);
}

void PersistentManager::MarkObjectDestroyedInFile(int32_t instanceID)
{
    SerializedObjectIdentifier identifier;
    if (!m_Remapper.InstanceIDToSerializedObjectIdentifier(instanceID, identifier))
        return;
    // May open the file just to mark the object in it. If it cannot be opened, nothing is marked.
    SerializedFile* file = GetStream(identifier.serializedFileIndex);
    if (file != nullptr)
        file->MarkObjectDestroyed(identifier.localIdentifierInFile);
}

void PersistentManager::ReserveLowInstanceIDs()
{
    // Raises the highest id but never lowers it: 250 becomes 10000, while 12000 stays.
    if (m_Remapper.GetHighestInstanceID() < kLowestPersistentInstanceID)
        m_Remapper.SetHighestInstanceID(kLowestPersistentInstanceID);
    AdvanceRuntimeInstanceIDCounter();
}

// ---- Reference translation ----

int32_t PersistentManager::LocalIDToInstanceID(LocalSerializedObjectIdentifier localIdentifier)
{
    // Without a file on the stack a local file id has no meaning, so the result is the null
    // reference.
    if (m_LoadingStack.empty())
        return 0;
    return LocalIDToInstanceIDInFile(m_LoadingStack.back(), localIdentifier);
}

int32_t PersistentManager::LocalIDToInstanceIDInFile(int32_t fileIndex, LocalSerializedObjectIdentifier localIdentifier)
{
    if (localIdentifier.localIdentifierInFile == 0)
        return 0;
    int32_t globalIndex = fileIndex;
    // File id 0 needs no table, as it is the given file itself. Otherwise the table decides: if
    // the second external reference of file 4 is file 7, then (2, 15) read from file 4 becomes (7,
    // 15). An id that is not in the table gives 0.
    if (localIdentifier.localSerializedFileIndex != 0)
    {
        if (fileIndex < 0 || static_cast<size_t>(fileIndex) >= m_LocalToGlobal.size()
            || !m_LocalToGlobal[fileIndex].Find(localIdentifier.localSerializedFileIndex, globalIndex))
            return 0;
    }
    return m_Remapper.SerializedObjectIdentifierToInstanceID({ globalIndex, localIdentifier.localIdentifierInFile });
}

LocalSerializedObjectIdentifier PersistentManager::InstanceIDToLocalID(int32_t instanceID)
{
    SerializedObjectIdentifier identifier;
    // The null reference and objects that belong to no file are both stored as (0, 0).
    if (instanceID == 0 || !m_Remapper.InstanceIDToSerializedObjectIdentifier(instanceID, identifier))
        return { 0, 0 };
    return GlobalToLocalIdentifier(identifier);
}

LocalSerializedObjectIdentifier PersistentManager::GlobalToLocalIdentifier(const SerializedObjectIdentifier& identifier)
{
    if (m_LoadingStack.empty())
        return { 0, 0 };
    int32_t top = m_LoadingStack.back();
    int32_t localFileID = 0;
    // A hit costs one look-up. A miss means that the file on top of the stack does not refer to
    // the target file yet, and it is made to do so here.
    if (!m_GlobalToLocal[top].Find(identifier.serializedFileIndex, localFileID))
    {
        SerializedFile* file = m_Streams[top].stream;
        if (file == nullptr)
            return { 0, 0 };
        // Translating can therefore change the open file's list of external references. Both
        // tables take the new id, so the next reference to the same file finds it and adds
        // nothing.
        localFileID = static_cast<int32_t>(file->AddExternalReference(PathIDToFileIdentifier(identifier.serializedFileIndex)));
        m_GlobalToLocal[top].Set(identifier.serializedFileIndex, localFileID);
        m_LocalToGlobal[top].Set(localFileID, identifier.serializedFileIndex);
    }
    return { localFileID, identifier.localIdentifierInFile };
}
