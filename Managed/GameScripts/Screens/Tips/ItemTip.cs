// Puts the item tip on screen under a parent, replacing the one already shown.
using TarnuEngine;

namespace GameScripts.Screens.Tips
{
    public class ItemTip
    {
        public static int DefaultDepth = -10;

        public void CloseExisting() { TipPrefabs.CloseTagged(TipPrefabs.ItemTipTag); }

        // The spare argument is not read; the popup gets the first two values swapped. Returns the
        // tip, or none when its prefab is missing.
        public GameObject ShowAt(object a1, object a2, object a3, object b1, object b2, GameObject parent, object spare, int depth, object b3)
        {
            CloseExisting();
            GameObject tip = ScreenResources.AddPrefab(TipPrefabs.ItemTipPath, parent);
            if (tip == null)
                return null;
            Transform placed = tip.transform;
            placed.LocalPositionSetter(new Vector3(placed.LocalPositionGetter().x, 0f, depth));
            var popup = tip.GetComponent(typeof(ItemTipPopup)) as ItemTipPopup;
            if (popup != null)
                popup.Setup(a2, a1, a3, b1, b2, b3);
            return tip;
        }

        public GameObject Show(object a1, object a2, object a3, object b1, GameObject parent, object spare, object b3)
        {
            return ShowAt(a1, a2, a3, b1, 0, parent, spare, DefaultDepth, b3);
        }

        public GameObject ShowShort(object a1, object a2, object a3, object b1, GameObject parent, object b3)
        {
            return ShowAt(a1, a2, a3, b1, 0, parent, 0, DefaultDepth, b3);
        }

        public GameObject ShowWithExtra(object a1, object a2, object a3, object b1, object b2, GameObject parent, object spare, object b3)
        {
            return ShowAt(a1, a2, a3, b1, b2, parent, 0, DefaultDepth, b3);
        }
    }
}
