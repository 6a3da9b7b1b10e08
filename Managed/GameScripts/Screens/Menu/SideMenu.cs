// The main screen's folding side menu: each entry's badge bar slides between its home position and
// its fold point (the bar's size) and its badge jumps to the matching place; the three guide buttons
// stand above the background while the menu is open and the guide has an entry for them.
using GameScripts.GameState;
using GameScripts.Screens.Rewards;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Menu
{
    public class SideMenu : MonoBehaviour
    {
        public const string FoldFinishedMessage = "SyncPanel";
        public const float GuideButtonMargin = 30f;
        public const float GuideButtonOffsetB = 115f;
        public const float GuideButtonOffsetC = 220f;

        public SlidingPanel slidingPanel;
        public GameObject guideButtonA;
        public GameObject guideButtonC;
        public GameObject guideButtonB;
        public TimedTaskPanel taskPanel;
        public MenuEntry[] entries = new MenuEntry[0];
        public GameObject background;
        public bool expanded = true;
        public float tweenDuration = 0.3f;

        public bool Expanded { get { return expanded; } }

        void Start()
        {
            if (background == null)
                return;
            Vector3 size = background.transform.LocalScaleGetter();
            float y0 = Mathf.Abs(size.x) + Mathf.Abs(size.y) + GuideButtonMargin;
            PlaceGuideButton(guideButtonA, y0);
            PlaceGuideButton(guideButtonB, y0 + GuideButtonOffsetB);
            if (!PlaceGuideButton(guideButtonC, y0 + GuideButtonOffsetC))
                return;
            if (taskPanel == null)
                return;
            taskPanel.SetDetailShown(false);
            if (expanded)
                taskPanel.detailShown = true;
        }

        // Folds an open menu, opens a folded one; the tweens end with SyncPanel.
        public void Toggle()
        {
            foreach (GameObject button in new[] { guideButtonA, guideButtonB, guideButtonC })
                if (button != null)
                    button.SetActive(false);
            if (taskPanel != null)
                taskPanel.SetDetailShown(false);
            foreach (MenuEntry entry in entries)
                Slide(entry);
            expanded = !expanded;
        }

        public void SyncPanel()
        {
            if (slidingPanel != null)
                slidingPanel.SetShown(expanded);
        }

        // The bars stand at home while the menu is open, so folding slides them from home to the
        // fold point and opening slides them back; the other way round an open menu's first press
        // would snap its bars to the fold and slide them home again.
        void Slide(MenuEntry entry)
        {
            if (entry.bar == null)
                return;
            Vector3 fold = Vector3.Zero;
            entry.bar.GetSize(ref fold);
            Vector3 from = expanded ? entry.homePosition : fold;
            Vector3 to = expanded ? fold : entry.homePosition;
            GameObject barObject = entry.bar.GameObjectGetter();
            barObject.transform.LocalPositionSetter(from);
            UIPositionTransition tween = UIPositionTransition.Begin(barObject, tweenDuration, to, GameObjectGetter(),
                                                                    FoldFinishedMessage, EasingMethod.Linear);
            tween.style = RepeatStyle.Once;
            if (entry.badge != null)
                entry.badge.transform.LocalPositionSetter(expanded ? entry.badgePositionA : entry.badgePositionB);
        }

        // False when the guide has no entry for the button (or there is no button).
        bool PlaceGuideButton(GameObject button, float y)
        {
            if (button == null || !Singleton<GameEventHub>.instance.guidePopUpManager.HasEntry(button.name))
                return false;
            button.SetActive(expanded);
            button.transform.LocalPositionSetter(new Vector3(0f, y, 0f));
            return true;
        }
    }
}
