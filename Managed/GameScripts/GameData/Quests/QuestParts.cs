// The small parts of a quest record: one condition or requirement, one reward, one dialogue line,
// and the two server records the quest manager consumes.
namespace GameScripts.GameData.Quests
{
    // Type -1 is an empty slot, which always counts as met. Target is an id, a level, a number of
    // seconds or a count, by type.
    public class QuestCondition
    {
        public const int EmptyType = -1;

        public int type = EmptyType;
        public int target;
        public int subKey;
        public int count;

        public QuestCondition() {}

        public QuestCondition(int type, int target, int subKey, int count)
        {
            this.type = type;
            this.target = target;
            this.subKey = subKey;
            this.count = count;
        }
    }

    public class QuestReward
    {
        public string text;
        public int firstValue;
        public int secondValue;
    }

    public class QuestDialogueLine
    {
        public string text;
        public int speaker;
    }

    // One quest of the server's quest list or state update.
    public class QuestStateEntry
    {
        public int questId;
        public int state;
        public int progress;

        public QuestStateEntry(int questId, int state, int progress = 0)
        {
            this.questId = questId;
            this.state = state;
            this.progress = progress;
        }
    }

    // One progress counter of the server; only the low 32 bits of target are used.
    public class QuestCounterEntry
    {
        public int type;
        public long target;
        public int firstValue;
        public int secondValue;

        public QuestCounterEntry(int type, long target, int firstValue = 0, int secondValue = 0)
        {
            this.type = type;
            this.target = target;
            this.firstValue = firstValue;
            this.secondValue = secondValue;
        }
    }
}
