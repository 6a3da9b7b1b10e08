// A short notice made of interface widgets: Show makes them fully visible, holds them for 2 seconds
// and fades them out over 3; a Show while visible restarts the hold. When every widget has faded
// out, the done message goes to the notice's own object for its owner.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Effects
{
    public class StartOnce : MonoBehaviour
    {
        public const string DoneMessage = "OnNoticeDone";

        public int fadingCount;
        public float holdTimer;
        public bool visible;
        public float fadeOutDuration = 3.0f;
        public float fadeInDuration = 1.0f;
        public float holdDuration = 2.0f;

        public void Show()
        {
            if (!visible)
                FadeAll(1f, 1f, fadeInDuration);
            visible = true;
            holdTimer = holdDuration;
        }

        // Every widget of the active children set to fromAlpha and tweened to toAlpha.
        public void FadeAll(float fromAlpha, float toAlpha, float duration)
        {
            GameObject self = GameObjectGetter();
            var widgets = new System.Collections.Generic.List<UIWidget>();
            Transform own = TransformGetter();
            for (int i = 0; i < own.childCount; ++i)
            {
                GameObject child = own.GetChild(i).GameObjectGetter();
                var widget = child.activeSelf ? child.GetComponent(typeof(UIWidget)) as UIWidget : null;
                if (widget != null)
                    widgets.Add(widget);
            }
            fadingCount = widgets.Count;
            foreach (UIWidget widget in widgets)
            {
                widget.SetColor(WithAlpha(widget.GetColor(), fromAlpha));
                UIColorTransition.Begin(widget.GameObjectGetter(), duration, WithAlpha(widget.GetColor(), toAlpha), self, "OnFadeFinished");
            }
        }

        // Only fades that end below full alpha count down.
        public void OnFadeFinished(UITransition tween)
        {
            var fade = tween as UIColorTransition;
            if (fade != null && fade.toValue.a != 1f)
                fadingCount -= 1;
            if (fadingCount <= 0)
                GameObjectGetter().SendMessage(DoneMessage, null, UIMessages.DontRequireReceiver);
        }

        void Update()
        {
            if (!visible)
                return;
            holdTimer -= Time.deltaTime;
            if (holdTimer > 0f)
                return;
            FadeAll(1f, 0f, fadeOutDuration);
            visible = false;
        }

        static Color WithAlpha(Color color, float alpha) { return new Color(color.r, color.g, color.b, alpha); }
    }
}
