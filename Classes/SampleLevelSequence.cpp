#include "Classes/SampleLevelSequence.h"

#include <string>

#include "Runtime/Misc/LevelSwitching.h"
#include "Runtime/Misc/PreloadLevelOperation.h"
#include "Runtime/Utilities/Log.h"

namespace
{
constexpr int kSecondLevel = 1;
}

SampleLevelSequence::SampleLevelSequence() : m_Operation(nullptr), m_Started(false) {}

SampleLevelSequence::~SampleLevelSequence()
{
    Finish();
}

void SampleLevelSequence::AfterFrame()
{
    if (!m_Started)
    {
        m_Started = true;
        std::string levelPath, assetsPath;
        int index = -1;
        if (GetLevelCount() > kSecondLevel && ResolveLevelFiles("", kSecondLevel, levelPath, assetsPath, index))
            m_Operation = StartLevelLoad(levelPath, assetsPath, index, kLoadLevelSingle, false);
        return;
    }
    if (m_Operation != nullptr && m_Operation->IsDone())
    {
        // A failed load has logged its error and kept the level before it.
        if (!m_Operation->HasFailed())
            ReportLoadedLevel();
        Finish();
    }
}

void SampleLevelSequence::Finish()
{
    if (m_Operation != nullptr)
        m_Operation->Release();
    m_Operation = nullptr;
}

void ReportLoadedLevel()
{
    PrintToConsole("Level %d (%s) loaded\n", GetLoadedLevelIndex(), GetLoadedLevelName().c_str());
}
