// Moves a strip of cells left and right in 89-unit steps with two arrow buttons; the buttons are
// enabled as far as the strip can still go. The strip spans from its start (0 when unrotated) to
// seven cells short of it.
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class ArrowPager : MonoBehaviour
    {
        public const string TowardsStart = "left";
        public const string TowardsEnd = "right";
        public const float StepWidth = 89f;
        public const int SpanCells = 7;
        // The second button stays on until the strip is this far past its end, the first until
        // this close to its start.
        public const float EndSlack = 687f;
        public const float StartSlack = 52f;
        // Going towards the end the strip stops two steps before the end.
        public const float EndStop = 178f;

        public string direction;
        public Transform strip;
        public GameObject firstButton;
        public GameObject secondButton;
        public float targetX;
        public float currentX;
        public float startX;
        public float endX;

        void Start() { SetUp(); }
        void Update() { UpdateButtons(); }

        public void SetUp()
        {
            if (strip == null)
                return;
            startX = strip.LocalRotationGetter().x;
            var grid = strip.GetComponent<UIGridLayout>();
            endX = startX - SpanCells * (grid != null ? grid.cellWidth : 0f);
            SetButton(secondButton, false);
        }

        public void UpdateButtons()
        {
            if (strip == null)
                return;
            currentX = strip.LocalPositionGetter().x;
            SetButton(secondButton, currentX < endX + EndSlack);
            SetButton(firstButton, currentX > startX - StartSlack);
        }

        public void OnArrow()
        {
            if (strip == null)
                return;
            Vector3 position = strip.LocalPositionGetter();
            if (direction == TowardsStart)
            {
                SetButton(secondButton, true);
                if (position.x < startX)
                {
                    SetButton(firstButton, true);
                    targetX = System.Math.Min(position.x + StepWidth, startX);
                    strip.LocalPositionSetter(new Vector3(targetX, position.y, position.z));
                }
                else
                    SetButton(firstButton, false);
            }
            else if (direction == TowardsEnd)
            {
                SetButton(firstButton, true);
                if (position.x > endX)
                {
                    SetButton(secondButton, true);
                    targetX = position.x - StepWidth;
                    if (targetX <= endX + EndStop)
                        targetX = endX + EndStop;
                    strip.LocalPositionSetter(new Vector3(targetX, position.y, position.z));
                }
                else
                    SetButton(secondButton, false);
            }
        }

        static void SetButton(GameObject button, bool enabled)
        {
            var state = button != null ? button.GetComponent<UIStateButton>() : null;
            WidgetSetters.Enabled(state, enabled);
        }
    }
}
