// One union of the browser: number, name, level, second name and two values, with a mark while the
// player has applied to it; a tap asks the browser to apply or withdraw, a drag moves the list. A
// text longer than its column's width stops after its last whole word that fits, with an ellipsis.
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class UnionListRow : MonoBehaviour
    {
        public const string TapMessage = "ToggleApply";
        public const string Ellipsis = "...";

        public UITextWidget[] labels = new UITextWidget[6];
        public GameObject appliedMark;
        public GameObject target;
        public long unionId;
        public int applied;
        public int number;

        public void Setup(int number, long unionId, string text1, string text2, string text3, string text4, string text5, string text6,
                          int appliedState, GameObject target)
        {
            this.number = number;
            this.unionId = unionId;
            string[] texts = { text1, text2, text3, text4, text5, text6 };
            for (int i = 0; i < labels.Length && i < texts.Length; i++)
                UnionScreens.Show(labels[i], FitToLine(labels[i], texts[i]));
            SetApplied(appliedState);
            this.target = target;
        }

        // The text as it stands when it fits the label's line width (or the label has none); else its
        // words that fit with the ellipsis after them; a first word too long for the line is left for
        // the label to cut.
        public static string FitToLine(UITextWidget label, string text)
        {
            UIBitmapFont font = label != null ? label.GetFont() : null;
            float scale = label != null ? label.GetCachedTransform().LocalScaleGetter().x : 0f;
            if (font == null || label.LineWidth <= 0 || scale <= 0f || string.IsNullOrEmpty(text))
                return text;
            float width = label.LineWidth / scale;
            if (Fits(font, text, width))
                return text;
            string head = text;
            for (int space = head.LastIndexOf(' '); space > 0; space = head.LastIndexOf(' '))
            {
                head = head.Substring(0, space).TrimEnd();
                if (head.Length > 0 && Fits(font, head + Ellipsis, width))
                    return head + Ellipsis;
            }
            return text;
        }

        static bool Fits(UIBitmapFont font, string text, float width)
        {
            return string.Equals(font.WrapText(text, width, false, true), text, System.StringComparison.Ordinal);
        }

        public void SetApplied(int state)
        {
            applied = state > 0 ? 1 : 0;
            WidgetSetters.ActiveTree(appliedMark, applied == 1);
        }

        public void ClearApplied() { SetApplied(0); }

        public int GetApplied() { return applied; }

        public void SetAppliedValue(int value) { applied = value; }

        public void OnTap()
        {
            if (target != null)
                target.SendMessage(TapMessage, unionId, UIMessages.DontRequireReceiver);
        }

        public void OnDrag(Vector2 delta)
        {
            if (target != null)
                target.SendMessage(UIMessages.DragMessage, delta, UIMessages.DontRequireReceiver);
        }

        public void OnPress() {}

        public void OnRelease() {}
    }
}
