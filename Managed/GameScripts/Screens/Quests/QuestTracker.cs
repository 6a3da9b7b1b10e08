// The one-line tracker of the player's current quest: the icon of the NPC to talk to (or the copy
// icon) and the quest's goal; a tap walks the player there or leads on to the quest window. With
// nothing tracked it shows the open-quest hint or nothing, and a tap tells at which level the next
// main quest opens.
using GameScripts.Battle;
using GameScripts.GameData.Copies;
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using GameScripts.Screens.Windows;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Quests
{
    public class QuestTracker : MonoBehaviour
    {
        public const string ShaderName = "UI/Sprite";
        public const string CopyIconPath = "ui/quests/copy icon";
        public const string HintName = "quest hint";
        public const string EmptyLine = "";
        public const string SuffixSeparator = " ";
        public const string QuestWindowName = "quest window";
        public const string UnknownStatusLine = "quest tracker: the tracked quest has no tap action";
        public const int CountHintText = 9065, LevelHintText = 3024, NoQuestText = 3025;
        public const int IconDepth = 4;
        public const int HintShown = 0, HintHidden = -1;
        public const int MessageBoxKind = 0, MessageBoxStyle = 4;

        public SceneTargetPanel targetPanel;
        public GameObject content;
        public UIWidget icon;
        public UITextWidget label;
        public int hintState = HintHidden;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static QuestManager Quests { get { return Hub.questManager; } }

        void Start() { SetUp(); }
        void OnDestroy() { TearDown(); }

        // QuestAccepted and QuestClosed are the hub's events 114 and 115 (after 10701 and 10702).
        public void SetUp()
        {
            Hub.Signal114 += OnQuestIdEvent;
            Hub.Signal115 += OnQuestIdEvent;
            Hub.QuestIdNotice += OnQuestIdEvent;
            Hub.QuestTrackRestored += OnQuestEvent;
            Hub.QuestProgressChanged += OnQuestEvent;
            Refresh();
        }

        public void TearDown()
        {
            Hub.Signal114 -= OnQuestIdEvent;
            Hub.Signal115 -= OnQuestIdEvent;
            Hub.QuestIdNotice -= OnQuestIdEvent;
            Hub.QuestTrackRestored -= OnQuestEvent;
            Hub.QuestProgressChanged -= OnQuestEvent;
            if (icon != null && icon.GetMaterial() != null)
                icon.GetMaterial().MainTextureSetter(null);
            icon = null;
            label = null;
        }

        public void OnQuestIdEvent(int questId) { Refresh(); }
        public void OnQuestEvent() { Refresh(); }

        public static bool IsOpenQuest(QuestPojo_kx quest) { return quest != null && QuestManager.IsOpenState(quest.state); }

        public bool FirstQuestIsOpen()
        {
            return Quests.listedQuests.Count == 0 || IsOpenQuest(Quests.FindRecordById(Quests.listedQuests[0]));
        }

        public void Refresh()
        {
            if (label == null)
                return;
            if (Quests.trackedQuestId == 0)
            {
                RefreshUntracked();
                return;
            }
            QuestPojo_kx quest = Quests.FindRecordById(Quests.trackedQuestId);
            if (quest == null)
            {
                label.SetText("");
                return;
            }
            SetHintName("");
            if (content != null && !content.activeSelf)
                content.SetActive(true);
            switch (quest.state)
            {
                case QuestManager.Acceptable: SetIcon(NpcIcon(quest.giver)); label.SetText(quest.goalText); break;
                case QuestManager.Completed: SetIcon(NpcIcon(quest.turnInGiver)); label.SetText(quest.goalText); break;
                case QuestManager.InProgress: ShowTarget(quest); break;
            }
        }

        void RefreshUntracked()
        {
            SetIcon(FirstQuestIsOpen() ? SuggestedIcon() : CopyIconPath);
            if (Quests.CountOpenListed() == 0)
            {
                label.SetText(EmptyLine);
                if (content != null && content.activeSelf)
                    content.SetActive(false);
                return;
            }
            label.SetText(ExlTableSet.GetText(CountHintText));
            SetHintName(HintName);
            hintState = HintShown;
            if (content != null)
                content.SetActive(true);
        }

        void ShowTarget(QuestPojo_kx quest)
        {
            int target = quest.targetId;
            if (target == -1)
            {
                SetIcon(NpcIcon(quest.giver));
                label.SetText(quest.goalText);
            }
            else if (target == -2 || target == -3)
                return;
            else if (target < QuestPojo_kx.CopyTargetStart)
                label.SetText(quest.goalText);
            else
            {
                SetIcon(CopyIconPath);
                int linked = Hub.gameCopyCatalog.FindLinked(target);
                if (linked != -1)
                    label.SetText(CopyName(linked));
                else if (quest.kind == 2)
                    label.SetText(CopyName(target) + SuffixSeparator + quest.copySuffix);
                else
                    label.SetText(CopyName(target));
            }
        }

        string SuggestedIcon()
        {
            QuestPojo_kx suggested = Quests.FindRecordById(Quests.guideQuest);
            return suggested == null || suggested.giver == -1 ? CopyIconPath : NpcIcon(suggested.giver);
        }

        static string NpcIcon(int npc) { return QuestTables.NpcIcon(npc); }

        static string CopyName(int copy)
        {
            GameCopy_kx record = Hub.gameCopyCatalog.GetCopy(copy);
            return record != null ? record.GetTextA() : "";
        }

        void SetHintName(string name)
        {
            var holder = GetComponent<QuestHintName>();
            if (holder != null)
                holder.hintName = name;
        }

        public void SetIcon(string path)
        {
            if (icon == null)
                return;
            var texture = (path != null ? Resources.LoadByPath(path) : null) as Texture;
            var material = new Material(Shader.Find(ShaderName));
            material.MainTextureSetter(texture);
            icon.SetMaterial(material);
            icon.SnapToPixels();
            icon.SetDepth(IconDepth);
            icon.SetAnchorPoint(AnchorPoint.Bottom);
        }

        public void HideCountHint()
        {
            if (hintState != HintShown || Quests.CountOpenListed() != 0)
                return;
            WidgetSetters.TextOrKeep(label, EmptyLine);
            if (content != null && content.activeSelf)
                content.SetActive(false);
            SetHintName("");
            hintState = HintHidden;
        }

        public void OnTap()
        {
            if (Quests.trackedQuestId == 0)
            {
                SuggestNextQuest();
                return;
            }
            QuestPojo_kx quest = Quests.FindRecordById(Quests.trackedQuestId);
            PlayerRoster roster = PlayerRoster.current;
            if (quest == null)
                return;
            switch (quest.state)
            {
                case QuestManager.Acceptable:
                    if (roster != null) roster.SendToTableActor(quest.giver);
                    break;
                case QuestManager.Completed:
                    if (roster != null) roster.SendToTableActor(quest.turnInGiver);
                    break;
                case QuestManager.InProgress:
                    TapTarget(quest, roster);
                    break;
                default:
                    Debug.LogMessage(UnknownStatusLine);
                    break;
            }
        }

        void TapTarget(QuestPojo_kx quest, PlayerRoster roster)
        {
            int target = quest.targetId;
            if (target == -1 || target == -2 || target == -3)
                return;
            if (target < QuestPojo_kx.CopyTargetStart)
            {
                if (targetPanel != null)
                    targetPanel.ShowTarget(target);
                return;
            }
            Quests.copyQuestId = Quests.trackedQuestId;
            if (roster != null)
                roster.WalkToKindOneLink();
        }

        public void SuggestNextQuest()
        {
            int level = 0;
            string goal = null;
            foreach (int id in Quests.lockedSet)
            {
                QuestPojo_kx quest = Quests.FindRecordById(id);
                if (quest == null || quest.kind != 1 || quest.GetMissingLevel() == 0)
                    continue;
                level = quest.GetMissingLevel();
                goal = quest.goalText;
                break;
            }
            if (Quests.CountOpenListed() > 0)
            {
                UIWindowManager manager = UIWindowManager.Find();
                if (manager != null)
                    manager.pendingNotifyName = QuestWindowName;
            }
            else if (level != 0)
                GameEventHub.RaiseMessageBox(string.Format(ExlTableSet.GetText(LevelHintText), level, goal), MessageBoxKind, MessageBoxStyle);
            else
                GameEventHub.RaiseTextMessage(NoQuestText, new object[0]);
        }
    }
}
