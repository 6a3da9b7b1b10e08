// A quest record with its run-time state: the state 1-5, the accept time, the tests of its
// requirements and conditions against the hub's quest manager, and the filled description.
using System;
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.GameData.Quests
{
    public class QuestPojo_kx : QuestRecord
    {
        public const int LevelType = 1000;
        public const int ItemType = 4000;
        public const int TimeType = 5000;
        public const string ProgressFormat = "({0}/{1})";
        public const char PlaceholderStart = '{';
        public const int PlaceholderLength = 3;
        // A quest not yet open counts nothing: its placeholder says so ("Locked").
        public const int NotOpenTextId = 9147;
        public const string NotOpenFormat = "({0})";

        public float acceptTime;
        public int state = QuestManager.Locked;
        // Where the quest leads: -1 to -3 nowhere, below CopyTargetStart a scene target, from it on a
        // copy id; the quest table's target column.
        public int targetId = -1;
        public string copySuffix = "";
        public const int CopyTargetStart = 1000;
        // The star quality (1 to 3) of a quality quest; 0 until the server gives one.
        public int quality;
        // The title as shown, built from the table's title by PrepareTitle.
        public string titleText = "";

        public QuestPojo_kx(int id)
        {
            Load(id);
            targetId = QuestTables.QuestTarget(id);
            RefreshDescription();
        }

        static QuestManager Manager { get { return Singleton<GameEventHub>.instance.questManager; } }

        // The display title: the table's title with the player's name in its placeholder.
        public void PrepareTitle()
        {
            string player = PlayerName();
            titleText = name == null ? "" : player != null ? name.Replace(PlayerNamePlaceholder, player) : name;
        }

        public int GetState() { return state; }
        public void SetState(int value) { state = value; }
        public float GetAcceptTime() { return acceptTime; }
        public void SetAcceptTime(float value) { acceptTime = value; }

        // An empty slot (type -1, or nothing for a quest without a row) is met.
        public bool IsConditionMet(QuestCondition c)
        {
            if (c == null || c.type == QuestCondition.EmptyType)
                return true;
            QuestManager manager = Manager;
            if (QuestManager.IsScalarType(c.type))
                return manager.GetScalarCounter(c.type) >= c.target;
            switch (c.type)
            {
            case QuestManager.CountBType: return manager.GetTargetCountB(c.target) > 0;
            case LevelType: return ItemPlayer.Level >= c.target;
            case QuestManager.PairType: return manager.HasPairCount(c.target, c.subKey);
            case QuestManager.CountType: return manager.GetTargetCount(c.target) >= c.subKey;
            case ItemType:
                Inventory inventory = Singleton<GameEventHub>.instance.inventory;
                return inventory != null && inventory.CountItemsById(c.target) >= c.subKey;
            case TimeType: return GameDataClock.time() - acceptTime > c.target;
            default: return false;
            }
        }

        public bool IsComplete() { return AllMet(conditions); }

        public bool MeetsRequirements() { return AllMet(requirements); }

        bool AllMet(QuestCondition[] slots)
        {
            foreach (QuestCondition c in slots)
                if (!IsConditionMet(c))
                    return false;
            return true;
        }

        // The last level requirement above the player's level; 0 when all are met.
        public int GetMissingLevel()
        {
            int missing = 0;
            foreach (QuestCondition c in requirements)
                if (c != null && c.type == LevelType && c.target > ItemPlayer.Level)
                    missing = c.target;
            return missing;
        }

        public void MarkAccepted()
        {
            acceptTime = GameDataClock.time();
            state = QuestManager.InProgress;
            foreach (QuestCondition c in conditions)
                if (c != null)
                    Manager.TrackCondition(c);
            Manager.RefreshDescriptions();
        }

        public void MarkSubmitted()
        {
            state = QuestManager.Submitted;
            foreach (QuestCondition c in conditions)
                if (c != null)
                    Manager.ReleaseCondition(c);
            Manager.RefreshDescriptions();
        }

        public bool TryGetPairSubKey(int target, out int subKey)
        {
            foreach (QuestCondition c in conditions)
                if (c != null && c.type == QuestManager.PairType && c.target == target)
                {
                    subKey = c.subKey;
                    return true;
                }
            subKey = -1;
            return false;
        }

        public bool HasSameCondition(QuestCondition other)
        {
            foreach (QuestCondition c in conditions)
            {
                if (c == null || c.type != other.type)
                    continue;
                switch (c.type)
                {
                case 10: case 20: case QuestManager.CountBType: case 40: case QuestManager.CountType:
                    if (c.target == other.target)
                        return true;
                    break;
                case QuestManager.PairType:
                    if (c.target == other.target && c.subKey == other.subKey)
                        return true;
                    break;
                }
            }
            return false;
        }

        // Fills the placeholder for a condition counted in target counts (types 3000 and 30).
        public void RefreshDescription()
        {
            Fill(c => c.type == QuestManager.CountType || c.type == QuestManager.CountBType);
        }

        // Fills the placeholder for every counted condition type.
        public void RefreshProgressDescription()
        {
            Fill(c => QuestManager.IsScalarType(c.type) || c.type == QuestManager.CountType
                      || c.type == QuestManager.CountBType || c.type == QuestManager.PairType);
        }

        // The description as the quest window shows it: a quest not yet open says so in place of a
        // progress it cannot have made (the filled description counts what the counters hold).
        public string GetShownDescription()
        {
            int at = PlaceholderAt();
            if (state != QuestManager.Locked || at < 0)
                return description;
            return WithPlaceholder(at, string.Format(CultureInfo.InvariantCulture, NotOpenFormat, ExlTableSet.GetTextOr(NotOpenTextId, "")));
        }

        // The placeholder is "{", a slot number 1 to 3 and one more character, at the last brace; -1
        // for a template without a whole placeholder.
        int PlaceholderAt()
        {
            int at = descriptionTemplate != null ? descriptionTemplate.LastIndexOf(PlaceholderStart) : -1;
            return at >= 0 && at + PlaceholderLength <= descriptionTemplate.Length ? at : -1;
        }

        string WithPlaceholder(int at, string text)
        {
            return descriptionTemplate.Substring(0, at) + text + descriptionTemplate.Substring(at + PlaceholderLength);
        }

        // A template without a whole placeholder is the description unchanged.
        void Fill(Func<QuestCondition, bool> counted)
        {
            description = descriptionTemplate;
            int at = PlaceholderAt();
            if (at < 0)
                return;
            int slot = descriptionTemplate[at + 1] - '1';
            QuestCondition c = slot >= 0 && slot < SlotCount ? conditions[slot] : null;
            if (c == null || !counted(c))
                return;
            int required, current;
            Progress(c, out current, out required);
            progressText = string.Format(CultureInfo.InvariantCulture, ProgressFormat, Math.Min(current, required), required);
            description = WithPlaceholder(at, progressText);
        }

        static void Progress(QuestCondition c, out int current, out int required)
        {
            QuestManager manager = Manager;
            switch (c.type)
            {
            case QuestManager.CountType: current = manager.GetTargetCount(c.target); required = c.subKey; break;
            case QuestManager.CountBType: current = manager.GetTargetCountB(c.target); required = c.subKey; break;
            case QuestManager.PairType: current = manager.GetPairCount(c.target, c.subKey); required = c.count; break;
            default: current = manager.GetScalarCounter(c.type); required = c.target; break;
            }
            // A scalar counter not yet tracked has counted nothing.
            current = Math.Max(current, 0);
        }
    }
}
