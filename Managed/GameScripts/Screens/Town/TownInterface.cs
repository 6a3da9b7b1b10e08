// Puts the main interface over the town: the prefab the entry scene loads, from the asset loader or
// the resources, as the top-level object the guide and the screens find by name, where this
// object (the interface root) stands, away from the scene.
using GameScripts.Assets;
using GameScripts.Screens.SignIn;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Screens.Town
{
    public class TownInterface : MonoBehaviour
    {
        public const string MissingText = "Town: the main interface prefab is missing: ";

        public string prefabName = EntryScene.MainPrefabName;

        void Start()
        {
            AssetBundleManager loader = AssetBundleManager.Instance;
            var prefab = (loader != null ? loader.Load(prefabName, null, true, typeof(GameObject), true) : null) as GameObject
                         ?? Resources.LoadByPath(prefabName) as GameObject;
            if (prefab == null)
            {
                Debug.LogErrorMessage(MissingText + prefabName);
                return;
            }
            var instance = (GameObject)Object.Clone(prefab);
            instance.name = EntryScene.MainInstanceName;
            instance.transform.PositionSetter(TransformGetter().PositionGetter());
        }
    }
}
