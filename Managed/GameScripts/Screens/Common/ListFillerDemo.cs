// A demo list that fills its grid with 16 rows of one text, each row dragging the list.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Common
{
    public class ListFillerDemo : MonoBehaviour
    {
        public const int RowCount = 16;
        public static string rowPrefab = ScreenNames.DemoRowPrefab;

        public GameObject list;

        public void Fill()
        {
            Transform listTransform = list.transform;
            UIKitTools.DestroyChildrenImmediate(listTransform);
            GameObject prefab = ScreenResources.LoadPrefab(rowPrefab);
            if (prefab == null)
                return;
            for (int i = 0; i < RowCount; i++)
            {
                GameObject row = UIKitTools.AddChild(list, prefab);
                var drag = row.GetComponent<UIDragObject>();
                if (drag != null)
                    drag.target = listTransform;
                var label = row.GetComponent<DemoRowLabel>();
                if (label != null)
                    label.SetText(ScreenNames.DemoRowText);
            }
            list.GetComponent<UIGridLayout>().Reposition();
        }

        public void Refill() { Fill(); }
    }
}
