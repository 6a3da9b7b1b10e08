// What the union screens share: the hub's union model and the player's own id, the row lists they
// rebuild (a row prefab per record under a grid whose drag moves the list), the pop-ups they put in
// front of themselves and their confirmation notices.
using System;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Notices;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public static class UnionScreens
    {
        // How far a pop-up opened by a panel is moved towards the camera.
        public const float PopupLift = 20f;

        public static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        public static UnionModel Union { get { return Hub.unionModel; } }

        public static long OwnId()
        {
            SocketStruct102 player = Hub.Player;
            return player != null ? player.Field1 : 0;
        }

        // The rows go at once from the list (hidden, then destroyed at the frame's end), so the
        // grid's layout and the row searches see only the new rows.
        public static void ClearRows(GameObject grid)
        {
            if (grid == null)
                return;
            var children = new System.Collections.Generic.List<GameObject>();
            foreach (Transform child in grid.transform)
                children.Add(child.GameObjectGetter());
            foreach (GameObject child in children)
            {
                child.SetActiveRecursively(false);
                UIKitTools.Destroy(child);
            }
        }

        // A new row of the prefab under the grid, dragging the grid; none without prefab or grid.
        public static T AddRow<T>(GameObject grid, GameObject prefab) where T : Component
        {
            if (grid == null || prefab == null)
                return null;
            GameObject row = UIKitTools.AddChild(grid, prefab);
            if (row == null)
                return null;
            var drag = row.GetComponent<UIDragObject>();
            if (drag != null)
                drag.target = grid.transform;
            return row.GetComponent<T>();
        }

        // The rows now in the list.
        public static T[] Rows<T>(GameObject grid) where T : Component
        {
            return grid != null ? grid.ComponentsInChildren<T>(false) : new T[0];
        }

        public static void Reposition(GameObject grid)
        {
            UIGridLayout layout = grid != null ? grid.GetComponent<UIGridLayout>() : null;
            if (layout != null)
                layout.Reposition();
        }

        // A pop-up of the prefab under the owner, in front of it.
        public static GameObject OpenAbove(GameObject owner, GameObject prefab)
        {
            if (owner == null || prefab == null)
                return null;
            GameObject popup = UIKitTools.AddChild(owner, prefab);
            if (popup != null)
            {
                Vector3 local = popup.transform.LocalPositionGetter();
                popup.transform.LocalPositionSetter(new Vector3(local.x, local.y, local.z - PopupLift));
            }
            return popup;
        }

        // A confirmation under the owner whose confirming button runs the callback.
        public static void Confirm(string text, GameObject owner, Action confirmed)
        {
            new Toast().ShowWithOptions(text, owner, confirmed, null, Toast.NoDepth);
        }

        public static GameObject Load(string assetName) { return ScreenResources.LoadPrefab(assetName); }

        public static void Show(UITextWidget label, string text)
        {
            if (label != null)
                label.SetText(text ?? "");
        }

        public static void Show(UITextSetter caption, string text)
        {
            if (caption != null)
                caption.SetText(text ?? "");
        }

        // The state button on the caption's object.
        public static void Enable(Component caption, bool enabled)
        {
            UIStateButton button = caption != null ? caption.GetComponent<UIStateButton>() : null;
            WidgetSetters.Enabled(button, enabled);
        }

        public static bool IsEnabled(Component caption)
        {
            UIStateButton button = caption != null ? caption.GetComponent<UIStateButton>() : null;
            return button != null && button.IsEnabled;
        }
    }
}
