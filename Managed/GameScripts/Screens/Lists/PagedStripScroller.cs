// Moves a horizontal strip of grid cells step by step when its back or forward arrow is pressed;
// each arrow is enabled only while a step in its direction is possible. Each arrow carries a copy
// of the script whose direction names it.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Lists
{
    public class PagedStripScroller : MonoBehaviour
    {
        public const string Back = "back";
        public const string Forward = "forward";

        public Transform strip;
        public string direction;
        public UIStateButton backButton;
        public UIStateButton forwardButton;
        public float targetX;
        public float startX;
        public float startWidth;
        public float currentX;
        public float forwardStep = 140f;
        public float backStep = 150f;

        // The strip may move left by one cell per child.
        public float GetLowerLimit()
        {
            var grid = strip.GetComponent(typeof(UIGridLayout)) as UIGridLayout;
            float cellWidth = grid != null ? grid.cellWidth : 0f;
            return startX - cellWidth * strip.childCount;
        }

        public void Init()
        {
            startX = strip.LocalPositionGetter().x;
            startWidth = startX - GetLowerLimit();
            backButton.SetEnabled(false);
        }

        public void UpdateButtons()
        {
            currentX = strip.LocalPositionGetter().x;
            forwardButton.SetEnabled(currentX >= GetLowerLimit() + forwardStep + 10f);
            backButton.SetEnabled(!(currentX > startX - 30f));
        }

        public void OnClick()
        {
            if (direction == Back)
                StepBack();
            else if (direction == Forward)
                StepForward();
        }

        void StepBack()
        {
            forwardButton.SetEnabled(true);
            targetX = strip.LocalPositionGetter().x;
            if (targetX >= startX)
            {
                backButton.SetEnabled(false);
                return;
            }
            backButton.SetEnabled(true);
            targetX = Mathf.Min(targetX + backStep, startX);
            MoveTo(targetX);
        }

        void StepForward()
        {
            backButton.SetEnabled(true);
            targetX = strip.LocalPositionGetter().x;
            float lower = GetLowerLimit();
            if (lower >= targetX)
            {
                forwardButton.SetEnabled(false);
                return;
            }
            forwardButton.SetEnabled(true);
            targetX = Mathf.Max(targetX - forwardStep, lower + forwardStep);
            MoveTo(targetX);
        }

        void MoveTo(float x)
        {
            Vector3 local = strip.LocalPositionGetter();
            strip.LocalPositionSetter(new Vector3(x, local.y, local.z));
        }

        void Start() { Init(); }

        void Update() { UpdateButtons(); }
    }
}
