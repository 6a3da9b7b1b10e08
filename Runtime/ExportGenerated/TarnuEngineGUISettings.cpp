// Internal call of TarnuEngine.GUISettings: the engine's default blink period of the text cursor.
#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/ExportGenerated/InternalCallRegistry.h"

namespace
{
float GUISettings_Internal_GetCursorFlashSpeed() { return 2.0f; }
} // namespace

void RegisterTarnuEngineGUISettingsBindings()
{
    RegisterInternalCall("TarnuEngine.GUISettings::Internal_GetCursorFlashSpeed",
                         reinterpret_cast<const void*>(GUISettings_Internal_GetCursorFlashSpeed));
}
