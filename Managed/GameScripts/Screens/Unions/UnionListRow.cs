// One union of the browser: number, name, level, second name and two values, with a mark while the
// player has applied to it; a tap asks the browser to apply or withdraw, a drag moves the list.
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class UnionListRow : MonoBehaviour
    {
        public const string TapMessage = "ToggleApply";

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
                UnionScreens.Show(labels[i], texts[i]);
            SetApplied(appliedState);
            this.target = target;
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
