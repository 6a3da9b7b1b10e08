/*
 * Turns player and quality settings into the values the shell starts with. The functions are
 * independent except that MarkPlayerLoaded switches GetDesiredMSAASamples from the caller's
 * default to the quality level.
 */
#include "Classes/Shell/ShellSettings.h"

#include <algorithm>

#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Misc/QualitySettings.h"

namespace
{
// Set once by MarkPlayerLoaded and not reset here.
bool gPlayerLoaded = false;
}

bool IsGLESAPIAllowed(int api)
{
    PlayerSettings* settings = PlayerSettingsInstance();
    // Without player settings the target counts as 1, so only API 2 is allowed.
    int target = settings != nullptr ? settings->targetGlesGraphics : 1;
    return (api == 2 && target == 1) || (api == 1 && target == 0);
}

int ClampMSAASamples(int antiAliasing)
{
    // For example -1 gives 0 and 8 gives 4, while 3 passes unchanged.
    return std::min(std::max(antiAliasing, 0), 4);
}

int GetDesiredMSAASamples(int defaultSamples)
{
    QualitySettings* quality = QualitySettingsInstance();
    if (!gPlayerLoaded || quality == nullptr || quality->m_QualitySettings.empty())
        return defaultSamples;
    return ClampMSAASamples(quality->GetCurrentLevel().antiAliasing);
}

void MarkPlayerLoaded()
{
    gPlayerLoaded = true;
}

void ChooseRenderSize(int targetResolution, int generation, int screenW, int screenH, int& renderW, int& renderH)
{
    float scale = 1.0f;
    switch (targetResolution)
    {
    case 3: scale = generation == 8 ? 0.6f : generation == 7 ? 0.5f : 0.75f; break;
    case 4: scale = generation == 8 ? 0.8f : generation == 7 ? 0.75f : 1.0f; break;
    case 5: renderW = 320, renderH = 480; return;
    case 6: renderW = 640, renderH = 960; return;
    case 7: renderW = 768, renderH = 1024; return;
    default: break;
    }
    // On generation 8 with setting 3, 2048x1536 gives 1228.8 x 921.6, cut to 1228x921.
    renderW = static_cast<int>(screenW * scale);
    renderH = static_cast<int>(screenH * scale);
}
