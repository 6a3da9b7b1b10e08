// Prefabs of the screens, loaded from the resources by path: a path that holds no game object is
// logged and gives none.
using TarnuEngine;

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
    }
}
