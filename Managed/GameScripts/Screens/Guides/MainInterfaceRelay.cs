// The main interface object's link to the guide: it routes the guide manager's step events to the
// guide mask and the talk dialog, steps the guide manager and the deferred popup every frame,
// receives the named messages sent to the main interface (badges, strip buttons, an NPC, the unlock
// pass, which it also runs at start and on every quest state change, with the main menu's locks,
// which follow the level too) and opens a stage for other panels. The guide layer (mask, pointer, talk dialog, strip) is
// a prefab of its own, loaded under this object at start-up when guideLayerPrefab names it; a mask
// or talk dialog that is still missing then is logged and its steps are not shown.
using GameScripts.GameData.Copies;
using GameScripts.GameData.Guides;
using GameScripts.GameState;
using GameScripts.Screens.Town;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Guides
{
    public class MainInterfaceRelay : MonoBehaviour
    {
        public const string NpcMessage = "OnNpcRequested";
        public const string ShowBadgeMessage = "ShowBadge";
        public const int StageSelectionMode = 1;
        public const string LogOwner = "MainInterfaceRelay";

        public GuideTalkDialog talkDialog;
        public GuideMask mask;
        public GameObject npcPanelObject;
        public MonoBehaviour firstBar;
        public MonoBehaviour secondBar;
        public GuideButtonStrip buttonStrip;
        public GameObject messageTarget;
        public GameObject stageButton;
        public NpcTalkPanel npcTalkPanel;
        public string guideLayerPrefab;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static GuidePopUpManager Guides { get { return Hub.guidePopUpManager; } }

        void Awake() { LoadGuideLayer(); }

        void OnEnable() { Subscribe(); }

        void OnDisable() { Unsubscribe(); }

        // The unlock pass runs once the bars are found, and again whenever the quest states change;
        // then the main menu's locked buttons get their covers, and lose them once their quest is
        // reached. A cover's tag names the level or the quest it waits for, so a new level refreshes
        // them too.
        void Start()
        {
            FindPanels();
            OnQuestsChanged();
        }

        public void OnQuestsChanged()
        {
            ApplyUnlocks();
            RefreshLocks();
        }

        public void OnLevelChanged(bool changed)
        {
            if (changed)
                RefreshLocks();
        }

        static void RefreshLocks() { Guides.RefreshLockedButtons(GuidePopUpManager.ExtraGroupKey); }

        void Update() { Tick(); }

        // The guide layer under this object; its parts fill what the scene left unset.
        public void LoadGuideLayer()
        {
            if (string.IsNullOrEmpty(guideLayerPrefab))
                return;
            GameObject layer = ScreenResources.AddPrefab(guideLayerPrefab, GameObjectGetter());
            if (layer == null)
                return;
            if (mask == null)
                mask = FindPart<GuideMask>(layer);
            if (talkDialog == null)
                talkDialog = FindPart<GuideTalkDialog>(layer);
            GuideButtonStrip strip = FindPart<GuideButtonStrip>(layer);
            var holder = GetComponent<MenuBarHolder>();
            if (holder != null && holder.buttonStrip == null)
                holder.buttonStrip = strip;
            if (buttonStrip == null)
                buttonStrip = strip;
        }

        static T FindPart<T>(GameObject layer) where T : Component
        {
            T[] parts = layer.ComponentsInChildren<T>(true);
            return parts.Length > 0 ? parts[0] : null;
        }

        public void Subscribe()
        {
            GuidePopUpManager guides = Guides;
            guides.GuidePointRequested += OnNamedTargetStep;
            guides.GuideStepRequested += OnFixedAreaStep;
            guides.GuideSequenceEnded += OnGuideEnd;
            guides.GuideShown += OnTalkStep;
            guides.GuideShown += OnNamedTargetStep;
            Hub.QuestListChanged += OnQuestsChanged;
            Hub.Signal140 += OnLevelChanged;
        }

        // Every handler, whether or not its part was set: Subscribe added them all.
        public void Unsubscribe()
        {
            GuidePopUpManager guides = Guides;
            guides.GuidePointRequested -= OnNamedTargetStep;
            guides.GuideStepRequested -= OnFixedAreaStep;
            guides.GuideSequenceEnded -= OnGuideEnd;
            guides.GuideShown -= OnTalkStep;
            guides.GuideShown -= OnNamedTargetStep;
            Hub.QuestListChanged -= OnQuestsChanged;
            Hub.Signal140 -= OnLevelChanged;
        }

        public void FindPanels()
        {
            var holder = GetComponent<MenuBarHolder>();
            if (holder == null)
                return;
            firstBar = holder.firstBar;
            secondBar = holder.secondBar;
            buttonStrip = holder.buttonStrip;
        }

        public void OnNamedTargetStep(GuidePopUp_kx step)
        {
            if (Missing(mask, "guide mask", step))
                return;
            mask.ShowOnNamedTarget(step);
        }

        public void OnFixedAreaStep(GuidePopUp_kx step)
        {
            if (Missing(mask, "guide mask", step))
                return;
            mask.ShowOnFixedArea(step);
        }

        public void OnGuideEnd()
        {
            if (mask != null)
                mask.Hide();
        }

        public void OnTalkStep(GuidePopUp_kx step)
        {
            if (Missing(talkDialog, "talk dialog", step))
                return;
            talkDialog.Show(step);
        }

        static bool Missing(Object part, string what, GuidePopUp_kx step)
        {
            if (part != null)
                return false;
            Debug.LogWarningMessage(LogOwner + ": no " + what + " is set; guide step " + step.id + " is not shown");
            return true;
        }

        public void ShowFirstBarBadge(string name)
        {
            if (firstBar == null)
                FindPanels();
            ShowBadge(firstBar, name);
        }

        public void ShowSecondBarBadge(string name)
        {
            if (secondBar == null)
                FindPanels();
            ShowBadge(secondBar, name);
        }

        static void ShowBadge(MonoBehaviour bar, string name)
        {
            if (bar != null)
                bar.GameObjectGetter().SendMessage(ShowBadgeMessage, name, UIMessages.DontRequireReceiver);
        }

        public void UnlockStripButton(string name)
        {
            if (buttonStrip == null)
                FindPanels();
            if (buttonStrip != null)
                buttonStrip.Unlock(name);
        }

        public void OpenNpc(int npcId)
        {
            if (npcPanelObject == null)
                return;
            if (npcPanelObject.activeSelf)
            {
                if (npcTalkPanel != null)
                    npcTalkPanel.Open(npcId);
            }
            else if (messageTarget != null)
                messageTarget.SetActive(true);
            if (messageTarget == null)
                return;
            messageTarget.SendMessage(NpcMessage, npcId, 0);
            messageTarget.SetActive(false);
        }

        // The stage chosen in the copy catalog (the stage book) and the stage map opened by its button.
        public void OpenStage(int stageId)
        {
            if (stageButton == null)
                return;
            GameCopyCatalog catalog = Hub.gameCopyCatalog;
            if (catalog != null)
                catalog.ChooseCopy(stageId, StageSelectionMode);
            stageButton.SetActive(true);
            stageButton.SendMessage(UIMessages.ClickMessage, null, 0);
            stageButton.SetActive(false);
        }

        public void ApplyUnlocks() { Guides.ApplyUnlocks(); }

        public void Tick()
        {
            if (mask != null)
                mask.KeepWithWindow();
            Guides.Update();
            Hub.deferredPopup.Update();
        }
    }
}
