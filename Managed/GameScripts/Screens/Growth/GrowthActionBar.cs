// The progress bar a slot shows while a place or collect plays (about a third of a second); when
// full it hides itself and tells the board.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Growth
{
    public class GrowthActionBar : MonoBehaviour
    {
        public const float PlaceMode = 0f;
        public const float CollectMode = 1f;

        public GrowthBoard board;
        public UIValueSlider slider;
        public GameObject trigger;
        public float progress;
        public float mode;
        public float active;
        public float speed = 3.0f;
        public int slotIndex;
        public int choice;

        void Start()
        {
            Transform parent = TransformGetter().parent;
            GrowthSlot slot = parent != null ? parent.GameObjectGetter().GetComponent<GrowthSlot>() : null;
            if (slot != null)
                slotIndex = slot.index;
        }

        public void BeginPlace(GameObject placeTrigger)
        {
            trigger = placeTrigger;
            Begin(PlaceMode);
        }

        public void BeginCollect(int collectChoice)
        {
            choice = collectChoice;
            Begin(CollectMode);
        }

        void Begin(float newMode)
        {
            mode = newMode;
            slider = GameObjectGetter().GetComponent<UIValueSlider>();
            active = 1f;
        }

        public void Step(float frameTime)
        {
            if (active != 1f)
                return;
            progress += speed * frameTime;
            if (slider != null && slider.Value < 1f)
            {
                slider.SetValue(progress);
                return;
            }
            GameObjectGetter().SetActive(false);
            progress = 0f;
            active = 0f;
            if (board == null)
                return;
            if (mode == CollectMode)
                board.FinishCollect(slotIndex, choice);
            else if (mode == PlaceMode)
                board.FinishPlace(slotIndex);
        }

        void Update() { Step(Time.deltaTime); }
    }
}
