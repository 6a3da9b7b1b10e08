// A quest-table row copied into typed fields when the record is made, with the texts the quest
// window shows: the rewards' summary and the dialogue, both built on first use.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Text;
using GameScripts.GameState;
using GameScripts.Tables;
using socket_struct;
using C = GameScripts.Tables.ExlColumnIndex033;

namespace GameScripts.GameData.Quests
{
    public class QuestRecord
    {
        public const int SlotCount = 3;
        public const int RewardLinkTextId = 3016;
        public const string PlayerNamePlaceholder = "[player]";
        public static readonly string[] SectionSeparator = { "||" };
        public static readonly char[] LineSeparators = { '{', '}' };
        // Removed from the dialogue text before it is split into sections.
        public static readonly string[] DialogueMarkers = { "\r", "\n" };
        // By reward kind 1 to 5: {0} the amount (second value), {1} the reward's text.
        public static readonly string[] RewardPhrases = { "EXP +{0} ", "Gold +{0} ", "{1} x{0} ", "Diamonds +{0} ", "Honour +{0} " };

        public QuestCondition[] conditions = new QuestCondition[SlotCount];
        public QuestCondition[] requirements = new QuestCondition[SlotCount];
        public QuestReward[] rewards = new QuestReward[SlotCount];
        public string progressText;
        public string summaryText;
        public string descriptionTemplate;
        public string description;
        public string goalText;
        public string turnInGiverName;
        public string giverName;
        public string name;
        public string rewardText;
        public string[] dialogueSections;
        public List<QuestDialogueLine> firstDialogue;
        public List<QuestDialogueLine> secondDialogue;
        public List<QuestDialogueLine> thirdDialogue;
        public int valueA;
        public int dialogueId;
        public int turnInGiver;
        public int giver;
        public int valueB;
        public int kind;
        public int progress;
        public int id;

        // Without a row every field keeps its default.
        public void Load(int id)
        {
            ExlRow_kx row = QuestTables.Quests != null ? QuestTables.Quests.GetRow(id) : null;
            if (row == null)
                return;
            this.id = id;
            for (int slot = SlotCount - 1; slot >= 0; slot--)
            {
                conditions[slot] = ReadCondition(row, C.conditions, slot);
                requirements[slot] = ReadCondition(row, C.requirements, slot);
                int first = (SlotCount - 1 - slot) * QuestTables.RewardWidth;
                rewards[slot] = new QuestReward
                {
                    firstValue = (int)row.GetCell(C.rewards[first]),
                    text = (string)row.GetCell(C.rewards[first + 1]),
                    secondValue = (int)row.GetCell(C.rewards[first + 2]),
                };
            }
            name = (string)row.GetCell(C.name);
            goalText = (string)row.GetCell(C.text);
            summaryText = goalText;
            descriptionTemplate = (string)row.GetCell(C.description);
            giver = (int)row.GetCell(C.giver);
            turnInGiver = (int)row.GetCell(C.turnInGiver);
            giverName = QuestTables.NpcName(giver);
            turnInGiverName = QuestTables.NpcName(turnInGiver);
            kind = (int)row.GetCell(C.kind);
            valueA = (int)row.GetCell(C.valueA);
            valueB = (int)row.GetCell(C.valueB);
            dialogueId = (int)row.GetCell(C.dialogueId);
        }

        // The first column group fills slot 2, the last slot 0.
        static QuestCondition ReadCondition(ExlRow_kx row, int[] columns, int slot)
        {
            int first = (SlotCount - 1 - slot) * QuestTables.ConditionWidth;
            return new QuestCondition((int)row.GetCell(columns[first]), (int)row.GetCell(columns[first + 1]),
                                      (int)row.GetCell(columns[first + 2]), (int)row.GetCell(columns[first + 3]));
        }

        public QuestCondition[] GetConditions() { return conditions; }
        public QuestCondition[] GetRequirements() { return requirements; }
        public QuestReward[] GetRewards() { return rewards; }
        public string GetProgressText() { return progressText; }
        public string GetSummaryText() { return summaryText; }
        public string GetDescriptionTemplate() { return descriptionTemplate; }
        public string GetDescription() { return description; }
        public string GetGoalText() { return goalText; }
        public string GetTurnInGiverName() { return turnInGiverName; }
        public string GetGiverName() { return giverName; }
        public string GetName() { return name; }
        public int GetValueA() { return valueA; }
        public int GetDialogueId() { return dialogueId; }
        public int GetTurnInGiver() { return turnInGiver; }
        public int GetGiver() { return giver; }
        public int GetValueB() { return valueB; }
        public int GetKind() { return kind; }
        public int GetProgress() { return progress; }
        public void SetProgress(int value) { progress = value; }
        public int GetId() { return id; }

        // The reward phrases of the kinds 1 to 5 in slot order; other kinds add nothing.
        public string GetRewardText()
        {
            if (rewardText != null)
                return rewardText;
            var text = new StringBuilder();
            foreach (QuestReward reward in rewards)
                if (reward != null && reward.firstValue >= 1 && reward.firstValue <= RewardPhrases.Length)
                    text.AppendFormat(CultureInfo.InvariantCulture, RewardPhrases[reward.firstValue - 1], reward.secondValue, reward.text);
            rewardText = text.ToString();
            return rewardText;
        }

        // The sections of the dialogue text; empty when the dialogue has no row or no text.
        public string[] GetDialogueSections()
        {
            if (dialogueSections != null)
                return dialogueSections;
            ExlTable table = QuestTables.Dialogues;
            string text = table != null ? table.GetCell(dialogueId, QuestTables.DialogueTextColumn) as string : null;
            if (text == null)
                return dialogueSections = new string[0];
            foreach (string marker in DialogueMarkers)
                text = text.Replace(marker, "");
            dialogueSections = text.Split(SectionSeparator, StringSplitOptions.None);
            return dialogueSections;
        }

        // The parts alternate speaker number and line text; a speaker that is no number reads as 0
        // and a trailing speaker without text is dropped.
        public static List<QuestDialogueLine> ParseDialogue(string text)
        {
            var lines = new List<QuestDialogueLine>();
            if (text == null)
                return lines;
            string[] parts = text.Split(LineSeparators, StringSplitOptions.RemoveEmptyEntries);
            string playerName = PlayerName();
            for (int i = 0; i + 1 < parts.Length; i += 2)
            {
                int speaker;
                int.TryParse(parts[i], NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out speaker);
                string line = parts[i + 1];
                if (playerName != null)
                    line = line.Replace(PlayerNamePlaceholder, playerName);
                lines.Add(new QuestDialogueLine { speaker = speaker, text = line });
            }
            return lines;
        }

        public static string PlayerName()
        {
            var self = Singleton<GameEventHub>.instance.selfInfo as SocketStruct102;
            return self != null ? self.Field2 : null;
        }

        // A dialogue with fewer sections than asked for is empty.
        List<QuestDialogueLine> Section(int index)
        {
            string[] sections = GetDialogueSections();
            return ParseDialogue(index < sections.Length ? sections[index] : null);
        }

        // The last-but-one line names the rewards.
        public List<QuestDialogueLine> GetFirstDialogue()
        {
            if (firstDialogue != null)
                return firstDialogue;
            firstDialogue = Section(0);
            if (firstDialogue.Count >= 2)
            {
                QuestDialogueLine line = firstDialogue[firstDialogue.Count - 2];
                if (!string.IsNullOrEmpty(line.text))
                    line.text += ExlTableSet.GetTextOr(RewardLinkTextId, "") + GetRewardText();
            }
            return firstDialogue;
        }

        public List<QuestDialogueLine> GetSecondDialogue() { return secondDialogue ?? (secondDialogue = Section(1)); }
        public List<QuestDialogueLine> GetThirdDialogue() { return thirdDialogue ?? (thirdDialogue = Section(2)); }
    }
}
