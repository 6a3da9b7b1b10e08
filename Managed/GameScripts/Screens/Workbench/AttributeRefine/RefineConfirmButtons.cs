// The attribute refine screen's confirmation buttons. RefineConfirmAccept works in one of three
// modes: "watch" (it re-arms its one click while its watched object is away and, once the roll was
// accepted, clears the arrows, its two components' objects and the differences), "accept" (marks
// the roll accepted and hides the arrows) and "keep" (sends the keep request 10207, closes the popup
// and shows the kept text). RefineConfirmCancel puts the panel back and closes the popup.
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class RefineConfirmAccept : MonoBehaviour
    {
        public const string WatchMode = "watch";
        public const string AcceptMode = "accept";
        public const string KeepMode = "keep";

        public Component hiddenA;
        public Component hiddenB;
        public GameObject[] arrows;
        public UITextWidget[] differenceTexts;
        public string mode;
        public GameObject anchor;
        public GameObject watched;
        public int onceCounter;

        static RefineRecord Record { get { return Singleton<GameEventHub>.instance.refineRecord; } }

        void Update() { Check(); }

        public void Check()
        {
            if (mode == WatchMode && (watched == null || !watched.activeSelf))
                onceCounter = 0;
        }

        public void OnClick()
        {
            if (mode == AcceptMode)
            {
                Record.acceptFlag = true;
                AttributeRefinePanel.SetAllActive(arrows, false);
            }
            else if (mode == WatchMode)
            {
                if (onceCounter != 0 || watched == null || !Record.acceptFlag)
                    return;
                AttributeRefinePanel.SetAllActive(arrows, false);
                if (hiddenA != null)
                    hiddenA.GameObjectGetter().SetActiveRecursively(false);
                if (hiddenB != null)
                    hiddenB.GameObjectGetter().SetActiveRecursively(false);
                AttributeRefinePanel.EmptyTexts(differenceTexts);
                onceCounter++;
            }
            else if (mode == KeepMode && anchor != null)
            {
                AttributeRefinePanel.SetAllActive(arrows, false);
                MsgSender.Send10207();
                Transform parent = TransformGetter().parent;
                if (parent != null)
                    Object.DestroyImmediateDefault(parent.GameObjectGetter());
                AttributeRefinePanel.SpawnKeptText(anchor);
            }
        }
    }

    public class RefineConfirmCancel : MonoBehaviour
    {
        public GameObject resultGroup;
        public UITextWidget[] differenceTexts;
        public GameObject[] hiddenButtons;
        public GameObject shownObject;
        public GameObject popup;
        public GameObject[] arrows;

        public void OnClick()
        {
            AttributeRefinePanel.SetAllActive(arrows, false);
            AttributeRefinePanel.SetAllActive(hiddenButtons, false);
            WidgetSetters.ActiveTree(shownObject, true);
            WidgetSetters.ActiveTree(resultGroup, true);
            AttributeRefinePanel.EmptyTexts(differenceTexts);
            if (popup != null)
                Object.DestroyImmediateDefault(popup);
        }
    }
}
