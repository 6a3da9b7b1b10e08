#pragma once
// Achievements for the managed GameCenterPlatform: their descriptions with images, the player's
// achievements, progress reports (against a cache of the player's achievements, filled on the
// first report or load) and the service's achievements screen. The cache is guarded by its own
// lock: completions come on any thread.

#include <string>

class AchievementWrapper
{
public:
    static void loadAchievementDescriptions();
    static void loadAchievements();
    // Reports the percent unless the cache already has as much; answers "ProgressCallbackWrapper".
    static void reportProgress(double percent, const std::string& identifier);

    // Presents the screen; the wrapper lives until the screen is finished.
    void showAchievementsUI();
    void achievementViewControllerDidFinish();
};

// Forgets the cache (a new service is installed).
void ResetAchievementCache();
