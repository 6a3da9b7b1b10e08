// Closes the reward screen: its flying icons and markers go, the object to show (the equipment
// screen) comes back.
using GameScripts.Widgets;
using TarnuEngine;

namespace GameScripts.Screens.Storage
{
    public class RewardPanelCloser : MonoBehaviour
    {
        public RewardRecordScreen screen;
        public GameObject objectToShow;

        public void SetObjectToShow(GameObject value) { objectToShow = value; }

        public void Close()
        {
            if (screen != null)
                screen.DestroyIcons();
            WidgetSetters.ActiveTree(objectToShow, true);
            if (screen != null)
                screen.GameObjectGetter().SetActiveRecursively(false);
        }

        void OnClick() { Close(); }
    }
}
