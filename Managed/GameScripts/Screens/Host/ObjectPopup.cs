// The popup that points at a world object: bound to the popup host for its camera and the main
// root, it shows an item (the first variant) or a text (the second) at a point. An item is laid out
// by the item tip panel below the popup's object, when it has one.
using GameScripts.GameData.Items;
using GameScripts.Screens.Items;
using TarnuEngine;

namespace GameScripts.Screens.Host
{
    public class ObjectPopup : MonoBehaviour
    {
        public Camera viewCamera;
        public Transform mainRoot;
        public ClientItemSeed item;
        public string text;
        public Vector3 point;
        public float offset;
        public int variant;

        // Takes the camera and the main root of the host on the main interface root.
        public void Bind()
        {
            MainScreenPopupHost host = MainScreenPopupHost.Find();
            if (host == null)
                return;
            viewCamera = host.viewCamera;
            mainRoot = host.mainRoot != null ? host.mainRoot.transform : null;
        }

        public void Show(ClientItemSeed shownItem, Vector3 at, float shownOffset)
        {
            item = shownItem;
            text = null;
            Place(1, at, shownOffset);
            var tip = SearchComponentInChildren<ItemTipPanel>();
            if (tip != null && shownItem != null)
                tip.Show(shownItem, 0f, 0f, 0f, shownOffset);
        }

        public void ShowAlt(string shownText, Vector3 at, float shownOffset)
        {
            item = null;
            text = shownText;
            Place(2, at, shownOffset);
        }

        void Place(int shownVariant, Vector3 at, float shownOffset)
        {
            variant = shownVariant;
            point = at;
            offset = shownOffset;
        }
    }
}
