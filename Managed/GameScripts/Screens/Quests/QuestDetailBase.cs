// One quest in full: title, goal line, description, reward text, the reward item of the player's
// class and the action button, whose caption and tap follow the quest's state (go to the giver,
// to the goal, to the hand-in NPC). The two detail scripts differ only in how an accepted quest's
// goal is reached.
using System.Globalization;
using GameScripts.Battle;
using GameScripts.GameData;
using GameScripts.GameData.Items;
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using GameScripts.Screens.Items;
using GameScripts.Screens.Windows;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Quests
{
    public abstract class QuestDetailBase : MonoBehaviour
    {
        public const int ItemRewardType = 3;
        public const string EmptyRewardText = "none";
        public const string GoalColourPrefix = "[ffd800]";
        public const string ColourSuffix = "[-]";
        public const string ReadyMessage = "OnQuestReady";
        public const string ActionMethod = "OnAction";
        public const string UnknownStateLine = "Quest detail: no action for the quest state ";
        public const int RewardIconDepth = 20;
        public const int SecondLineTextId = 3019;
        public const int GoToGiverTextId = 3009;
        public const int GoToGoalTextId = 3007;
        public const int HandInTextId = 3008;
        public const int LockedTextId = 9147;

        public UITextWidget actionLabel;
        public UITextWidget titleLabel;
        public UITextWidget headerLabelA;
        public UITextWidget headerLabelB;
        public UITextWidget descriptionLabel;
        public UITextWidget rewardLabel;
        public UITextWidget goalLabel;
        public GameObject windowRoot;
        public GameObject actionButton;
        public GameObject rewardGroup;
        public UIWidget[] rewardIcons;
        public ItemSlotBase[] rewardSlots;
        public QuestPojo_kx shownQuest;

        protected static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public void Show(int questId)
        {
            UINotifySender button = actionButton != null ? actionButton.GetComponent<UINotifySender>() : null;
            if (button != null)
            {
                button.target = GameObjectGetter();
                button.functionName = ActionMethod;
            }
            WidgetSetters.Active(rewardGroup, false);
            QuestPojo_kx quest = Hub.questManager.FindRecordById(questId);
            if (quest == null)
                return;
            foreach (QuestReward reward in quest.GetRewards())
                if (reward != null && reward.firstValue == ItemRewardType && reward.text != null && reward.text != EmptyRewardText)
                    ShowRewardItems(reward.text);
            WidgetSetters.TextOrKeep(titleLabel, quest.GetName());
            WidgetSetters.TextOrKeep(goalLabel, GoalLine(quest));
            WidgetSetters.TextOrKeep(descriptionLabel, quest.GetShownDescription());
            WidgetSetters.TextOrKeep(rewardLabel, quest.GetRewardText());
            switch (quest.GetState())
            {
            case QuestManager.Acceptable: WidgetSetters.TextOrKeep(actionLabel, ExlTableSet.GetText(GoToGiverTextId)); break;
            case QuestManager.InProgress: WidgetSetters.TextOrKeep(actionLabel, ExlTableSet.GetText(GoToGoalTextId)); break;
            case QuestManager.Completed:
                if (actionButton != null)
                    actionButton.SendMessage(ReadyMessage, null, UIMessages.DontRequireReceiver);
                WidgetSetters.TextOrKeep(actionLabel, ExlTableSet.GetText(HandInTextId));
                break;
            }
            shownQuest = quest;
        }

        // Every item of the player's class overwrites icon 0: the last one stays shown.
        void ShowRewardItems(string itemIds)
        {
            foreach (string part in itemIds.Split(','))
            {
                int itemId;
                if (!int.TryParse(part, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out itemId) || !FitsPlayerClass(itemId))
                    continue;
                WidgetSetters.Active(rewardGroup, true);
                ExlRow_kx row = ItemTables.Items != null ? ItemTables.Items.GetRow(itemId) : null;
                if (row == null)
                    continue;
                if (rewardIcons != null && rewardIcons.Length > 0 && rewardIcons[0] != null)
                {
                    rewardIcons[0].SetMaterial(ItemIcon.Materials.GetMaterial((string)row.GetCell(ExlColumnIndex007.icon), null, false));
                    rewardIcons[0].SetDepth(RewardIconDepth);
                }
                rewardSlots = ComponentsInChildren<ItemSlotBase>(true);
                if (rewardSlots != null && rewardSlots.Length > 0)
                    rewardSlots[0].SetDataById(itemId);
            }
        }

        // A mask of -1 fits every class; otherwise the class's own bit must be set.
        public static bool FitsPlayerClass(int itemId)
        {
            object mask = ItemTables.Items != null ? ItemTables.Items.GetCell(itemId, ExlColumnIndex007.classMask) : null;
            return mask is int && ((int)mask == -1 || ((int)mask & (1 << (ItemPlayer.ClassNumber & 31))) != 0);
        }

        static string GoalLine(QuestPojo_kx quest)
        {
            string goal = quest.GetGoalText();
            if (quest.GetState() == QuestManager.InProgress && (quest.GetKind() == 1 || quest.GetKind() == 2))
                goal += ExlTableSet.GetText(SecondLineTextId);
            return GoalColourPrefix + goal + ColourSuffix;
        }

        public void OnAction()
        {
            QuestPojo_kx quest = shownQuest;
            PlayerRoster roster = PlayerRoster.current;
            switch (quest != null ? quest.GetState() : 0)
            {
            case QuestManager.Locked: GameEventHub.RaiseTextMessage(LockedTextId, new object[0]); break;
            case QuestManager.Acceptable:
                if (roster != null)
                    roster.SendToTableActor(quest.GetGiver());
                break;
            case QuestManager.InProgress: GoToGoal(quest, roster); break;
            case QuestManager.Completed:
                if (roster != null)
                    roster.SendToTableActor(quest.GetTurnInGiver());
                break;
            default: GameDataLog.Info(UnknownStateLine + (quest != null ? quest.GetState() : 0).ToString(CultureInfo.InvariantCulture)); break;
            }
            WindowStack windows = WindowStack.FindOnRoot();
            if (windows != null)
                windows.CloseAll(windowRoot);
        }

        protected abstract void GoToGoal(QuestPojo_kx quest, PlayerRoster roster);
    }
}
