#pragma once
// What the minimal shell does in place of the game's boot script: once the first level runs, it
// loads the build's second level in the background, and it reports each level as it is loaded
// ("Level <index> (<name>) loaded"). A build with one level just runs it.

class PreloadLevelOperation;

class SampleLevelSequence
{
public:
    SampleLevelSequence();
    ~SampleLevelSequence();
    SampleLevelSequence(const SampleLevelSequence&) = delete;
    SampleLevelSequence& operator=(const SampleLevelSequence&) = delete;

    void AfterFrame();
    // Drops the load operation (the preload manager still owns what it queued).
    void Finish();

private:
    PreloadLevelOperation* m_Operation;
    bool m_Started;
};

// Prints the loaded level's line.
void ReportLoadedLevel();
