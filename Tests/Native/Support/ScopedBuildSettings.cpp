/*
 * Creates a build settings object, registers it and publishes it in the manager table for the
 * lifetime of the scope.
 */
#include "Tests/Native/Support/ScopedBuildSettings.h"

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/BuildSettings.h"

ScopedBuildSettings::ScopedBuildSettings(bool dynamicBatching)
    : settings(static_cast<BuildSettings*>(ProduceObjectHelper<BuildSettings>(kMemBaseObject, CreationModeDefault)))
{
    RegisterObjectWithNewInstanceID(settings);
    settings->SetEnableDynamicBatching(dynamicBatching);
    ManagerTable::Instance().Set(ManagerContext_BuildSettings, settings);
}

ScopedBuildSettings::~ScopedBuildSettings()
{
    // Emptied before the delete so the table does not point at a destroyed object; an earlier
    // occupant is not restored.
    ManagerTable::Instance().Set(ManagerContext_BuildSettings, nullptr);
    DeleteObject(settings);
}
