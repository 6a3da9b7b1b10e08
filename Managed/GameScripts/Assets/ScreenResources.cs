// Prefabs of the screens, loaded from the resources by path: a path that holds no game object is
// logged and gives none. A screen's clean-up on the server's request (result code 4) names itself
// in the string event and lets go of the assets nothing uses any more.
using TarnuEngine;

namespace GameScripts.Assets
{
    public static class ScreenResources
    {
        public static GameObject LoadPrefab(string path)
        {
            Object loaded = Resources.LoadByPath(path);
            var prefab = loaded as GameObject;
            if (prefab == null)
                Debug.LogErrorMessage("The screen prefab \"" + path + "\" is " + (loaded == null ? "missing" : "not a game object"));
            return prefab;
        }

        public static void CleanUp(string screenEventName)
        {
            GameState.GameEventHub.RaiseStringEvent(0, screenEventName);
            Resources.UnloadUnusedAssets();
        }
    }
}
