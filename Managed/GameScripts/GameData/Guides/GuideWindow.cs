// The guide's interface on the main screen: the window of window guides, the pointer with its
// hint bubble over the target of pointer and step guides, and the highlight shown while a guide
// sequence runs outside the window. While enabled it listens to the guide manager's four events
// and runs the manager's scheduler once a frame. The window's close button and the pointer's tap
// call Close and Continue, which go on with the guide's next record.
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.GameData.Guides
{
    public class GuideWindow : MonoBehaviour
    {
        // Shown for a window guide. Named "GuideWindow" in the prefab, so the scheduler waits while it is up.
        public GameObject windowPanel;
        public UITextWidget windowText;
        // Placed on the target of a pointer or step guide; the guide's key picks one of the three bubbles.
        public GameObject pointer;
        public GameObject[] hintBubbles;
        public UITextWidget hintText;
        public GameObject highlight;
        public GuidePopUp_kx current;

        // The scheduler runs once a frame however many windows are enabled.
        static int lastScheduledFrame = -1;

        static GuidePopUpManager Guides { get { return GameEventHub.GetGuidePopUpManager(); } }

        void OnEnable()
        {
            GuidePopUpManager guides = Guides;
            guides.GuideShown += OnGuideShown;
            guides.GuidePointRequested += OnPointRequested;
            guides.GuideStepRequested += OnPointRequested;
            guides.GuideSequenceEnded += OnSequenceEnded;
        }

        void OnDisable()
        {
            GuidePopUpManager guides = Guides;
            guides.GuideShown -= OnGuideShown;
            guides.GuidePointRequested -= OnPointRequested;
            guides.GuideStepRequested -= OnPointRequested;
            guides.GuideSequenceEnded -= OnSequenceEnded;
            HideAll();
            current = null;
        }

        void Update()
        {
            GuidePopUpManager guides = Guides;
            int frame = GameDataClock.frameCount();
            if (frame != lastScheduledFrame)
            {
                lastScheduledFrame = frame;
                guides.Update();
            }
            if (highlight != null)
                highlight.SetActive(guides.highlightValue > 0 && !guides.guideWindowOpen);
        }

        // The window shows the main text of the guide text its key names.
        void OnGuideShown(GuidePopUp_kx record)
        {
            current = record;
            SetActive(pointer, false);
            SetActive(windowPanel, true);
            if (windowText != null)
                windowText.SetText(Guides.GetGuideTexts(record.key)[1] ?? "");
        }

        // The pointer goes to the target; a missing target shows no pointer and the guide waits
        // for its Continue.
        void OnPointRequested(GuidePopUp_kx record)
        {
            current = record;
            SetActive(windowPanel, false);
            GameObject target = string.IsNullOrEmpty(record.targetPath) ? null : GameObject.Find(record.targetPath);
            SetActive(pointer, target != null);
            if (target != null && pointer != null)
                pointer.transform.PositionSetter(target.transform.PositionGetter());
            if (hintBubbles != null)
                for (int i = 0; i < hintBubbles.Length; i++)
                    SetActive(hintBubbles[i], record.key == i + 1);
            if (hintText != null)
                hintText.SetText(record.extra ?? "");
        }

        void OnSequenceEnded()
        {
            HideAll();
            current = null;
        }

        // The window's close button: the window closes and the sequence goes on.
        public void Close()
        {
            Guides.guideWindowOpen = false;
            Continue();
        }

        // The pointer's tap, or the end of the window: the guide's next record is presented.
        public void Continue()
        {
            GuidePopUp_kx finished = current;
            if (finished == null)
                return;
            current = null;
            HideAll();
            Guides.ShowGuide(finished.nextId);
        }

        void HideAll()
        {
            SetActive(windowPanel, false);
            SetActive(pointer, false);
            SetActive(highlight, false);
        }

        static void SetActive(GameObject target, bool active)
        {
            if (target != null)
                target.SetActive(active);
        }
    }
}
