// Scene changes: every change records the previous and the current scene number; EnterScene also
// names the wanted scene for the loading scene, settles the home-scene flags of a battle's return,
// releases the battle's scene objects and loads the loading scene, which then loads the wanted one.
using System;
using GameScripts.Battle;
using TarnuEngine;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public const string HomeSceneName = "MainCity";
        public const string BattleRootName = "BattleRoot";
        public const string LoadingSceneName = "Loading";
        public const int HomeEntryKind = 1;

        // Starts the level load by name; the engine switches scenes by the next frame.
        public static Action<string> levelLoader = name => Application.LoadLevelAsyncByName(name);

        // The level that was loaded when the last scene change through the loading scene began.
        public string previousSceneName;

        // Every scene load of the game goes through here: the depths held by the old scene's head
        // bars are given back first.
        public static void LoadLevel(string sceneName)
        {
            DepthRegistry.Reset();
            levelLoader(sceneName);
        }

        public void EnterScene(string sceneName, int sceneId)
        {
            if (string.IsNullOrEmpty(sceneName))
            {
                HubLog.Warning("A scene change without a scene name is refused (scene number " + sceneId + ")");
                return;
            }
            previousScene = currentScene;
            currentScene = sceneId;
            previousSceneName = Application.loadedLevelName;
            Singleton<GameEventHub>.instance.targetSceneName = sceneName;
            if (IsHomeScene(sceneName))
                SettleHomeEntry();
            if (GameObject.Find(BattleRootName) != null && ActorRegistry.current != null)
                ActorRegistry.current.ReleaseSceneObjects();
            LoadLevel(LoadingSceneName);
        }

        // Loads the named scene itself; neither names it for the loading scene nor runs the clean-up.
        public void EnterSceneDirect(string sceneName, int sceneId)
        {
            previousScene = currentScene;
            currentScene = sceneId;
            LoadLevel(sceneName);
        }

        // Letter case aside, whatever the culture.
        public static bool IsHomeScene(string sceneName) { return string.Equals(sceneName, HomeSceneName, StringComparison.OrdinalIgnoreCase); }

        // A home entry of a copy with an unlocked entry: the first after a battle only disarms the
        // battle's return, later ones mark the entry as pending.
        void SettleHomeEntry()
        {
            int copyId = currentCopy != null ? currentCopy.copyId : 0;
            if (BattleEntries.FindUnlockedEntryValue(HomeEntryKind, copyId) == -1)
                return;
            if (battleReturnArmed)
            {
                homeEntryPending = false;
                battleReturnArmed = false;
            }
            else
                homeEntryPending = true;
        }

        public int GetCurrentScene() { return currentScene; }
        public void SetCurrentScene(int scene) { currentScene = scene; }
        public int GetPreviousScene() { return previousScene; }
    }
}
