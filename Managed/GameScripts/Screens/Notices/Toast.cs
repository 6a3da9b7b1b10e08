// The one helper through which scripts put a notice on screen: the notice prefab under a parent,
// placed at a depth, filled with a text, callbacks or a message target. The primary callback is the
// second (right) button's, the one the single-button form keeps; the secondary is the first's. The
// notice draws above everything its parent's draw panel held before it.
using System;
using System.Linq;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Notices
{
    public class Toast
    {
        public const int NoDepth = GameState.OverlayRequests.NoDepth;

        public static int DefaultDepth = -100;

        // One centred button with the callback; hides the waiting mask.
        public GameObject ShowAt(string text, GameObject parent, Action callback, int depth)
        {
            WaitMask.Hide();
            ToastPopup popup = Create(parent, DepthOrDefault(depth), true);
            if (popup == null)
                return null;
            popup.SetText(text);
            popup.secondCallback = callback;
            popup.KeepOneButton();
            return popup.GameObjectGetter();
        }

        public GameObject Show(string text, GameObject parent) { return ShowAt(text, parent, null, NoDepth); }

        // Both buttons as the prefab has them.
        public GameObject ShowWithOptions(string text, GameObject parent, Action primary, Action secondary, int depth)
        {
            ToastPopup popup = Create(parent, DepthOrDefault(depth), false);
            if (popup == null)
                return null;
            popup.SetText(text);
            popup.secondCallback = primary;
            popup.firstCallback = secondary;
            return popup.GameObjectGetter();
        }

        // The depth is used as given: -99999 is no default here.
        public GameObject ShowForTargetAt(string text, GameObject parent, GameObject target, int depth)
        {
            ToastPopup popup = Create(parent, depth, false);
            if (popup == null)
                return null;
            popup.messageTarget = target;
            popup.SetText(text);
            return popup.GameObjectGetter();
        }

        public GameObject ShowForTarget(string text, GameObject parent, GameObject target) { return ShowForTargetAt(text, parent, target, DefaultDepth); }

        public GameObject ShowPlain(string text, GameObject parent) { return ShowForTargetAt(text, parent, null, DefaultDepth); }

        static int DepthOrDefault(int depth) { return depth == NoDepth ? DefaultDepth : depth; }

        // The popup made under parent at the prefab's local position with z = depth (x 0 when
        // centred); none, logged, when the prefab is missing, no game object or has no popup script.
        internal static ToastPopup Create(GameObject parent, int depth, bool centred)
        {
            GameObject prefab = ScreenResources.LoadPrefab(ScreenNames.NoticePrefab);
            if (prefab == null)
                return null;
            int above = UIKitTools.CalculateNextDepth(DrawRoot(parent));
            GameObject notice = UIKitTools.AddChild(parent, prefab);
            var popup = notice != null ? notice.GetComponent(typeof(ToastPopup)) as ToastPopup : null;
            if (popup == null)
            {
                Debug.LogErrorMessage("The notice prefab \"" + ScreenNames.NoticePrefab + "\" has no popup script");
                if (notice != null)
                    TarnuEngine.Object.DestroyNoDelay(notice);
                return null;
            }
            Vector3 local = prefab.transform.LocalPositionGetter();
            notice.transform.LocalPositionSetter(new Vector3(centred ? 0f : local.x, local.y, depth));
            DrawAbove(notice, above);
            return popup;
        }

        // The object whose widgets share the parent's draw order: its draw panel, else the parent. A
        // cell's question stands there, at its window's centre, rather than over the cell.
        public static GameObject DrawRoot(GameObject parent)
        {
            UIDrawPanel panel = parent != null ? UIDrawPanel.Find(parent.transform) : null;
            return panel != null ? panel.GameObjectGetter() : parent;
        }

        // A draw panel orders its widgets by depth alone: the notice's widgets keep their order among
        // themselves and move above every widget that was there before it.
        static void DrawAbove(GameObject notice, int lowest)
        {
            UIWidget[] widgets = notice.ComponentsInChildren<UIWidget>(true);
            if (widgets.Length == 0)
                return;
            int shift = lowest - widgets.Min(widget => widget.GetDepth());
            if (shift <= 0)
                return;
            foreach (UIWidget widget in widgets)
                widget.SetDepth(widget.GetDepth() + shift);
        }
    }
}
