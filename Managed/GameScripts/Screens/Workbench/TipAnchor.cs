// Keeps the owner a shown tip belongs to, with the interface root's transform and camera.
using TarnuEngine;

namespace GameScripts.Screens.Workbench
{
    public class TipAnchor : MonoBehaviour
    {
        public Transform owner;
        public Transform rootTransform;
        public Camera uiCamera;

        public void SetOwner(Transform value)
        {
            owner = value;
            GameObject root = GameObject.Find(ScreenNames.InterfaceRoot);
            if (root == null)
                return;
            rootTransform = root.transform;
            uiCamera = root.SearchComponentInChildren<Camera>();
        }
    }
}
