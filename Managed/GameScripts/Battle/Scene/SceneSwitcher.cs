// The loading scene's script: loads the scene that the hub's last scene change named, then has the
// engine release the assets nothing references any more and collects the garbage.
using System;
using System.Collections;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public class SceneSwitcher : MonoBehaviour
    {
        // The load of the named scene while it runs.
        public AsyncOperation loadOperation;

        void Start() { StartCoroutine(SwitchLevel()); }

        public IEnumerator SwitchLevel()
        {
            string next = Singleton<GameEventHub>.instance.targetSceneName;
            if (!string.IsNullOrEmpty(next))
            {
                loadOperation = Application.LoadLevelAsyncByName(next);
                yield return loadOperation;
            }
            Resources.UnloadUnusedAssets();
            GC.Collect();
        }
    }
}
