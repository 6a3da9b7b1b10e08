// Loads a prefab by name through the game's asset manager when it starts and puts it under its
// own object.
using GameScripts.Assets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Small
{
    public class PrefabChildLoader : MonoBehaviour
    {
        public string prefabName;

        void Start()
        {
            AssetBundleManager assets = AssetBundleManager.Instance;
            Object loaded = assets != null ? assets.Load(prefabName, "", true, typeof(GameObject), true) : null;
            var prefab = loaded as GameObject;
            if (prefab == null)
            {
                Debug.LogErrorMessage("The child prefab \"" + prefabName + "\" is " + (assets == null ? "not loadable without the asset manager" : loaded == null ? "missing" : "not a game object"));
                return;
            }
            UIKitTools.AddChild(GameObjectGetter(), prefab);
        }
    }
}
