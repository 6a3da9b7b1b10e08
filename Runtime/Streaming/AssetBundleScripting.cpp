/*
 * Keeps two process-wide pointers, the scripting host and the integration lock; both start null,
 * are replaced by their setters and are not freed here.
 */
#include "Runtime/Streaming/AssetBundleScripting.h"

namespace
{
AssetBundleScripting* s_Scripting;
PreloadIntegrationLock* s_IntegrationLock;
}

void SetAssetBundleScripting(AssetBundleScripting* scripting) { s_Scripting = scripting; }
AssetBundleScripting* GetAssetBundleScripting() { return s_Scripting; }
void SetPreloadIntegrationLock(PreloadIntegrationLock* lock) { s_IntegrationLock = lock; }
PreloadIntegrationLock* GetPreloadIntegrationLock() { return s_IntegrationLock; }
