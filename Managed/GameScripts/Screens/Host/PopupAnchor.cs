// Keeps a popup with the transform it follows, and the popup host's camera and main root.
using TarnuEngine;

namespace GameScripts.Screens.Host
{
    public class PopupAnchor : MonoBehaviour
    {
        public Transform target;
        public Camera viewCamera;
        public Transform mainRoot;

        public void SetTarget(Transform followed)
        {
            target = followed;
            MainScreenPopupHost host = MainScreenPopupHost.Find();
            if (host == null)
                return;
            viewCamera = host.viewCamera;
            mainRoot = host.mainRoot != null ? host.mainRoot.transform : null;
        }
    }
}
