// Stands in the scene for an interface panel whose content is a prefab of the resources, made as a
// child the first time the panel is shown and handed to the caller as its component of type T.
using System;
using TarnuEngine;
using UIKit;

namespace GameScripts.GameState
{
    public class PrefabPanel<T> : MonoBehaviour where T : Component
    {
        public const string PrefabFolder = "Panels/";
        // The child sits this far towards the viewer from the holder.
        public const float ChildDepth = -10f;

        public GameObject instance;
        public string prefabName;
        public bool destroyOnHide;

        public PrefabPanel() { destroyOnHide = true; }

        public void EnsureLoaded()
        {
            if (instance != null)
            {
                instance.SetActive(true);
                return;
            }
            var prefab = (GameObject)Resources.Load(PrefabFolder + prefabName, typeof(GameObject));
            if (prefab == null)
            {
                HubLog.Warning("The panel prefab \"" + PrefabFolder + prefabName + "\" does not exist");
                return;
            }
            instance = UIKitTools.AddChild(GameObjectGetter(), prefab);
            instance.transform.LocalPositionSetter(new Vector3(0f, 0f, ChildDepth));
        }

        public void Show(Action<T> callback)
        {
            GameObjectGetter().SetActiveRecursively(true);
            EnsureLoaded();
            if (callback != null && instance != null)
                callback(instance.GetComponent<T>());
        }

        public void Hide()
        {
            if (instance != null && destroyOnHide)
                DestroyNoDelay(instance);
        }

        public void Preload() { EnsureLoaded(); }
    }
}
