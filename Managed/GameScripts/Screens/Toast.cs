// A notice with a confirm callback, placed under a parent scene object.
using System;
using TarnuEngine;

namespace GameScripts.Screens
{
    public class Toast : MonoBehaviour
    {
        public const string ObjectName = "Toast";

        public string text;
        public Action<object> onConfirm;
        public object extra;
        public int placement;

        // The notice's scene object under parent (at the root without one).
        public static GameObject ShowWithOptions(string noticeText, GameObject parent, Action<object> callback, object extraObject, int placementValue)
        {
            var notice = new GameObject(ObjectName);
            if (parent != null)
                notice.transform.parent = parent.transform;
            Toast shown = notice.AddComponentOfType<Toast>();
            shown.text = noticeText;
            shown.onConfirm = callback;
            shown.extra = extraObject;
            shown.placement = placementValue;
            return notice;
        }

        public void Confirm()
        {
            if (onConfirm != null)
                onConfirm(extra);
        }
    }
}
