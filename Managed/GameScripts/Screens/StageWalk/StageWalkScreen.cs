// The stage walk screen: asks for the walk's data once (11701), steps by tap (11703, 11704) or
// automatically (11702 at the start and at each arrival of the marker), buys actions after a
// confirmation (11706), and follows the hub's walk, count and result events while enabled.
using GameScripts.GameData.StageWalk;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Host;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.StageWalk
{
    public class StageWalkScreen : MonoBehaviour
    {
        public const int NoCountText = 9060;
        public const int ActionText = 9108;
        public const int StateText = 2000;
        public const int GoText = 4047;
        public const int InfoText = 6089;
        public const int BuyText = 9450;
        public const int BuyCost = 150;

        public UIStateButton goButton;
        public UIStateButton actionButton;
        public GameObject noCountObject;
        public UIStateButton continueButton;
        public StageWalkStrip strip;
        public GameObject boardObject;
        public StageWalkStepPanel stepPanel;
        public TextMessagePopup resultPopup;
        public UITextWidget infoLabel;
        public UITextWidget stateLabel;

        static System.Action buyConfirmed;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static StageWalkModel Model { get { return Hub.stageWalkModel; } }
        StageWalkBoard Board { get { return boardObject != null ? boardObject.GetComponent<StageWalkBoard>() : null; } }

        void OnEnable()
        {
            Hub.NoticeFallback += OnResult;
            Hub.StageWalkChanged += OnModelChanged;
            Hub.ActionCountChanged += OnCountChanged;
            SetChildLabel(noCountObject, NoCountText);
            SetChildLabel(actionButton, ActionText);
            SetText(stateLabel, StateText);
            SetChildLabel(goButton, GoText);
            SetText(infoLabel, InfoText);
        }

        void OnDisable()
        {
            Hub.NoticeFallback -= OnResult;
            Hub.StageWalkChanged -= OnModelChanged;
            Hub.ActionCountChanged -= OnCountChanged;
        }

        public void OnCountChanged()
        {
            int count = Hub.walkActionCount;
            WidgetSetters.Active(actionButton, count > 0);
            WidgetSetters.Active(noCountObject, count <= 0);
        }

        public void OnShow()
        {
            Begin();
            WidgetSetters.Active(goButton, true);
            if (resultPopup != null)
                resultPopup.GameObjectGetter().SetActive(false);
            OnCountChanged();
            ResetButtons();
        }

        public void Begin()
        {
            WidgetSetters.Active(continueButton, false);
            if (Model.requested)
                OnModelChanged();
            else
            {
                MsgSender.Send11701();
                Model.requested = true;
            }
        }

        public void ClearPending() { Model.requested = false; }

        public void ResetButtons()
        {
            WidgetSetters.Enabled(continueButton, true);
            WidgetSetters.Enabled(actionButton, true);
            SetStripBlocked(false);
        }

        // While the strip's own collider is on it lies over the stage buttons.
        public void SetStripBlocked(bool flag)
        {
            Collider blocker = strip != null ? strip.GetComponent<Collider>() : null;
            if (blocker != null)
                blocker.enabled = flag;
        }

        public void OnModelChanged()
        {
            if (strip != null)
                strip.Refresh(Model.highestStageId - StageWalkModel.FirstStage + 1);
            if (Board != null)
                Board.Refresh(Model.currentStageId);
            OnCountChanged();
        }

        public void ShowStepDetail()
        {
            StageWalkStep step = Model.FindCurrentStep();
            if (step != null && stepPanel != null)
                stepPanel.Show(step.details[0], step.details[1], step.details[2], step.details[3], step.details[4]);
        }

        public void OnResult(int a, string b, int c)
        {
            if (resultPopup == null)
                return;
            if (!resultPopup.GameObjectGetter().activeSelf)
                resultPopup.GameObjectGetter().SetActive(true);
            resultPopup.ShowAtDefault(a, b, c);
        }

        public void OnAction()
        {
            MsgSender.Send11703(Model.currentStep);
            SetText(stateLabel, StateText);
            WidgetSetters.Enabled(actionButton, false);
        }

        public void OnStep() { MsgSender.Send11704(); }

        public void OnBuyClicked()
        {
            if (buyConfirmed == null)
                buyConfirmed = OnBuyConfirmed;
            string text = GameEventHub.FormatOrRaw(ExlTableSet.GetTextOr(BuyText, ""), new object[] { BuyCost });
            new Toast().ShowWithOptions(text, GameObjectGetter(), buyConfirmed, null, Toast.NoDepth);
        }

        public static void OnBuyConfirmed() { MsgSender.Send11706(); }

        public void ToggleAuto()
        {
            if (Model.autoMode)
            {
                Model.autoMode = false;
                WidgetSetters.Enabled(actionButton, true);
                SetText(stateLabel, StateText);
                return;
            }
            MsgSender.Send11702(Model.currentStepIndex);
            Model.autoMode = true;
            WidgetSetters.Enabled(actionButton, false);
            WidgetSetters.Enabled(continueButton, false);
            SetStripBlocked(true);
        }

        public void OnMarkerArrived()
        {
            if (Model.autoMode)
            {
                MsgSender.Send11702(Model.currentStepIndex);
                WidgetSetters.Enabled(continueButton, false);
            }
            else
                ResetButtons();
        }

        static void SetChildLabel(Component owner, int textId)
        {
            if (owner != null)
                SetChildLabel(owner.GameObjectGetter(), textId);
        }

        static void SetChildLabel(GameObject owner, int textId)
        {
            UITextWidget label = owner != null ? owner.SearchComponentInChildren<UITextWidget>() : null;
            SetText(label, textId);
        }

        public static void SetText(UITextWidget label, int textId)
        {
            if (label != null)
                label.SetText(ExlTableSet.GetTextOr(textId, ""));
        }
    }
}
