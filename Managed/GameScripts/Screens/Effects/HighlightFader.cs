// Fades two interface widgets in and out for the kit's tab group: the red, green and blue of each
// fade come from the widget itself, only the alpha is the fader's.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Effects
{
    public class HighlightFader : MonoBehaviour
    {
        public UIWidget firstWidget;
        public UIWidget secondWidget;
        // Kept for other scripts; the fader does not read them.
        public Object pairFirst;
        public Object pairSecond;
        public int index = -1;
        public bool selected;
        public float fadeOutTime = 0.1f;
        public float fadeInTime = 0.5f;
        public Color hiddenColor = new Color(1f, 1f, 1f, 0f);
        public Color shownColor = Color.White;

        public void FadeIn()
        {
            shownColor = Fade(firstWidget, 1f, fadeInTime);
            shownColor = Fade(secondWidget, 1f, fadeInTime);
        }

        public void FadeOut()
        {
            hiddenColor = Fade(firstWidget, 0f, fadeOutTime);
            hiddenColor = Fade(secondWidget, 0f, fadeOutTime);
        }

        public void Reset()
        {
            index = -1;
            selected = false;
        }

        public void SetPair(Object first, Object second)
        {
            pairFirst = first;
            pairSecond = second;
        }

        // The widget's colour with the alpha; a destroyed widget is not tweened.
        static Color Fade(UIWidget widget, float alpha, float duration)
        {
            Color current = widget.GetColor();
            var target = new Color(current.r, current.g, current.b, alpha);
            if (widget != null)
                UIColorTransition.Begin(widget.GameObjectGetter(), duration, target);
            return target;
        }
    }
}
