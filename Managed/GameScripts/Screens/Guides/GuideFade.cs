// The guide windows' fade: every widget under the object (the object's own included) turns
// transparent at once and a short colour transition holds it there, with no one told of its end.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Guides
{
    public static class GuideFade
    {
        public static void FadeOutWidgets(GameObject root, bool includeInactive, float seconds)
        {
            foreach (UIWidget widget in root.ComponentsInChildren<UIWidget>(includeInactive))
            {
                Color clear = widget.GetColor();
                clear.a = 0f;
                widget.SetColor(clear);
                UIColorTransition.Begin(widget.GameObjectGetter(), seconds, clear, null, "");
            }
        }
    }
}
