// A menu panel that slides between three local positions with position tweens, shows or hides
// itself, re-evaluates the main menu's badges whenever it is shown or hidden, and reports its moves
// through three optional callbacks. The slides to A and B finish with SyncShown, the opening slide
// with NotifySecond (both reached by name from the tween).
using System;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Menu
{
    public class SlidingMenuPanel : MonoBehaviour
    {
        public const string MenuObjectName = BadgeMenu.MenuObjectName;
        public const string SlideFinishedMessage = "SyncShown";
        public const string OpenFinishedMessage = "NotifySecond";

        [NonSerialized] public Action onSynced;
        [NonSerialized] public Action onSecond;
        [NonSerialized] public Action onOpened;
        public bool wantShown;
        public Vector3 positionA;
        public Vector3 positionB;
        public Vector3 positionC;
        public float duration = 1.0f;

        public virtual bool IsShown() { return GameObjectGetter().active; }

        public virtual void SetShown(bool shown)
        {
            GameObjectGetter().active = shown;
            BadgeMenu.RefreshBadges();
        }

        public void SlideToA() { Slide(positionA, SlideFinishedMessage); }

        public void SlideToB() { Slide(positionB, SlideFinishedMessage); }

        // onOpened runs at once, before the slide has finished.
        public void Open()
        {
            SetShown(true);
            Slide(positionC, OpenFinishedMessage);
            if (onOpened != null)
                onOpened();
        }

        public void SyncShown()
        {
            if (IsShown() != wantShown)
                SetShown(wantShown);
            if (onSynced != null)
                onSynced();
        }

        public void NotifySecond()
        {
            if (onSecond != null)
                onSecond();
        }

        void Slide(Vector3 target, string finishedMessage)
        {
            UIPositionTransition tween = UIPositionTransition.Begin(GameObjectGetter(), duration, target);
            tween.finishedMessage = finishedMessage;
        }
    }
}
