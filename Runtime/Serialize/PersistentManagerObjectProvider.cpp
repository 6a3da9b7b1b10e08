/*
 * Forwards every call to the manager passed at construction and keeps no state beyond that
 * reference, so the manager must outlive this object. Only the two translation calls add work,
 * repacking between the manager's identifier and FileAndPathID.
 */
#include "Runtime/Serialize/PersistentManagerObjectProvider.h"

#include "Runtime/Serialize/PersistentManager.h"

bool PersistentManagerObjectProvider::IsObjectAvailable(int instanceID)
{
    return m_Manager.IsObjectAvailable(instanceID);
}

Object* PersistentManagerObjectProvider::LoadObjectOnCallingThread(int instanceID)
{
    return m_Manager.LoadObjectOnCallingThread(instanceID);
}

Object* PersistentManagerObjectProvider::LoadObjectOnLoadingThread(int instanceID)
{
    return m_Manager.LoadObjectOnLoadingThread(instanceID);
}

void PersistentManagerObjectProvider::DetachObjectFromFile(int instanceID, bool markDestroyed)
{
    m_Manager.DetachObjectFromFile(instanceID, markDestroyed);
}

FileAndPathID PersistentManagerObjectProvider::InstanceIDToFileAndPathID(int instanceID)
{
    LocalSerializedObjectIdentifier local = m_Manager.InstanceIDToLocalID(instanceID);
    return { local.localSerializedFileIndex, local.localIdentifierInFile };
}

int PersistentManagerObjectProvider::FileAndPathIDToInstanceID(FileAndPathID id)
{
    // Filled by position: the file index first, then the identifier within that file.
    return m_Manager.LocalIDToInstanceID({ id.fileID, id.pathID });
}
