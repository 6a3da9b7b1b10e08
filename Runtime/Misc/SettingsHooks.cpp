#include "Runtime/Misc/SettingsHooks.h"

SettingsHooks& GetSettingsHooks()
{
    static SettingsHooks hooks;
    return hooks;
}
