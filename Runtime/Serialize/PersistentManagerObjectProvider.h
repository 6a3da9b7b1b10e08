#pragma once
// Connects the object model to the persistent manager: PPtr resolution loads objects from their
// files, destroyed objects are detached from them, and references in serialized data translate
// through the file on top of the manager's loading stack. Installed by the manager while it lives.

#include "Runtime/BaseClasses/PersistentObjectProvider.h"

class PersistentManager;

class PersistentManagerObjectProvider : public PersistentObjectProvider
{
public:
    explicit PersistentManagerObjectProvider(PersistentManager& manager) : m_Manager(manager) {}

    bool IsObjectAvailable(int instanceID) override;
    Object* LoadObjectOnCallingThread(int instanceID) override;
    // Parks the object in the activation list until the main thread activates it.
    Object* LoadObjectOnLoadingThread(int instanceID) override;
    void DetachObjectFromFile(int instanceID, bool markDestroyed) override;
    FileAndPathID InstanceIDToFileAndPathID(int instanceID) override;
    int FileAndPathIDToInstanceID(FileAndPathID id) override;

private:
    PersistentManager& m_Manager;
};
