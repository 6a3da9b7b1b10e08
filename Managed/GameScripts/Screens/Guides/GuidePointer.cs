// The guide mask's pointer: a frame, an arrow with a finger that follows its anchor by the step's
// offsets, and one of three text bubbles by the step's bubble style (0 shows none).
using GameScripts.GameData.Guides;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Guides
{
    public class GuidePointer : MonoBehaviour
    {
        public const float ArrowZ = -20f;

        public Transform anchor;
        public GuidePopUp_kx step;
        public UITextWidget text3;
        public UITextWidget text1;
        public UITextWidget text2;
        public GameObject bubble3;
        public GameObject bubble1;
        public GameObject bubble2;
        public Transform arrow;
        public GameObject finger;
        public GameObject frame;

        void Update() { FollowAnchor(); }

        public void Show(GuidePopUp_kx shown, Transform anchorTransform)
        {
            WidgetSetters.ActiveTree(frame, true);
            switch (shown.key)
            {
            case 1: ShowBubble(bubble1, text1, shown); break;
            case 2: ShowBubble(bubble2, text2, shown); break;
            case 3: ShowBubble(bubble3, text3, shown); break;
            }
            anchor = anchorTransform;
            step = shown;
        }

        void ShowBubble(GameObject bubble, UITextWidget label, GuidePopUp_kx shown)
        {
            GameObjectGetter().SetActive(true);
            if (finger != null)
            {
                finger.SetActive(true);
                if (arrow != null)
                    arrow.GameObjectGetter().SetActive(true);
            }
            WidgetSetters.ActiveTree(bubble, true);
            if (label != null)
                label.SetText(shown.extra ?? "");
        }

        public void HideFrame() { WidgetSetters.ActiveTree(frame, false); }

        public void HideBubbles()
        {
            WidgetSetters.ActiveTree(bubble3, false);
            WidgetSetters.ActiveTree(bubble1, false);
            WidgetSetters.ActiveTree(bubble2, false);
        }

        public void ShowFinger()
        {
            WidgetSetters.Active(finger, true);
        }

        public void FollowAnchor()
        {
            if (anchor == null || arrow == null || step == null)
                return;
            arrow.PositionSetter(anchor.PositionGetter());
            Vector3 p = arrow.LocalPositionGetter();
            arrow.LocalPositionSetter(new Vector3(p.x + step.value6 + step.value7, p.y + step.value8, ArrowZ));
        }
    }
}
