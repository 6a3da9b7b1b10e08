// Makes its panel under its object when the hub has rebuilt the item list, and shows it one frame
// step later.
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Common
{
    public class LazyAttachment : MonoBehaviour
    {
        public GameObject instance;
        public string prefabName = ScreenNames.LazyPanelPrefab;
        public bool pending;
        public float depth = -30f;

        void OnEnable() { Open(); }

        void OnDisable() { Close(); }

        void Update() { ShowPending(); }

        public void Open() { Singleton<GameEventHub>.instance.Signal180 += Attach; }

        public void Close() { Singleton<GameEventHub>.instance.Signal180 -= Attach; }

        public void Attach()
        {
            if (instance == null)
            {
                GameObject prefab = ScreenResources.LoadPrefab(prefabName);
                if (prefab != null)
                {
                    instance = UIKitTools.AddChild(GameObjectGetter(), prefab);
                    Transform placed = instance.transform;
                    Vector3 local = placed.LocalPositionGetter();
                    placed.LocalPositionSetter(new Vector3(local.x, local.y, depth));
                }
            }
            pending = true;
        }

        public void ShowPending()
        {
            if (!pending || instance == null)
                return;
            instance.SendMessageNoArg(ScreenNames.PanelShowMessage, UIMessages.DontRequireReceiver);
            pending = false;
        }

        public void Idle() {}
    }
}
