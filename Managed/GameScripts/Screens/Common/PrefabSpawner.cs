// Adds a new instance of its prefab under its parent each time its spawn message arrives; without a
// parent in the scene the parent is the dialog root.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Common
{
    public class PrefabSpawner : MonoBehaviour
    {
        public GameObject prefab;
        public GameObject parent;

        void Start() { Init(); }

        public void Init()
        {
            if (parent == null)
                parent = GameObject.Find(ScreenNames.DialogRoot);
        }

        public void Spawn() { UIKitTools.AddChild(parent, prefab); }
    }
}
