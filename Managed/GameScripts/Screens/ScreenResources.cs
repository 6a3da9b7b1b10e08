// Prefabs of the screens, loaded from the resources by path and, when asked, instantiated under a
// parent: a path that holds no game object is logged and gives none. A screen's clean-up on the server's request (result code 4) names itself
// in the string event and lets go of the assets nothing uses any more.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens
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

        // The prefab instantiated under the parent; none (logged) when the path holds no game object.
        public static GameObject AddPrefab(string path, GameObject parent)
        {
            GameObject prefab = LoadPrefab(path);
            return prefab != null ? UIKitTools.AddChild(parent, prefab) : null;
        }

        public static void CleanUp(string screenEventName)
        {
            GameState.GameEventHub.RaiseStringEvent(0, screenEventName);
            Resources.UnloadUnusedAssets();
        }
    }
}
