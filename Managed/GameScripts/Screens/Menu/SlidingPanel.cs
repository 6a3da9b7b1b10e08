// A small panel of the side menu that slides up and down by one row, or is shown and hidden while
// its blocker (a panel that covers it) is down.
using TarnuEngine;

namespace GameScripts.Screens.Menu
{
    public class SlidingPanel : MonoBehaviour
    {
        public const float SlideStep = 104f;

        public GameObject panel;
        public GameObject blocker;
        public bool atRest = true;

        public void Show() { panel.SetActive(true); }

        public void ShowPanelHideBlocker()
        {
            blocker.SetActive(false);
            panel.SetActive(true);
        }

        public void ToggleSlide()
        {
            Transform moved = panel.transform;
            Vector3 local = moved.LocalPositionGetter();
            moved.LocalPositionSetter(new Vector3(local.x, local.y + (atRest ? SlideStep : -SlideStep), local.z));
            atRest = !atRest;
        }

        // Nothing while the blocker is up or when the panel already is as asked.
        public void SetShown(bool shown)
        {
            if (panel.activeSelf == shown || (blocker != null && blocker.activeSelf))
                return;
            panel.SetActive(shown);
        }

        // The blocker takes the state the panel had.
        public void TogglePanel()
        {
            bool previous = panel.activeSelf;
            panel.SetActive(!previous);
            blocker.SetActive(previous);
        }
    }
}
