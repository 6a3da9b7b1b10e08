/*
 * Keeps the built name in a thread-local string, so the returned pointer outlives the call.
 */
#include "Runtime/BaseClasses/PPtrTransfer.h"

const char* PPtrTypeString(int classID)
{
    thread_local std::string typeName;
    typeName.assign("PPtr<");
    typeName.append(ClassRegistry::ClassIDToName(classID));
    typeName.push_back('>');
    return typeName.c_str();
}
