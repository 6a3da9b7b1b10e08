// The quest the tracker follows (0 = none): the guide quest, picked again whenever the states change.
namespace GameScripts.GameData.Quests
{
    public partial class QuestManager
    {
        public int trackedQuestId;

        public static bool IsOpenState(int state) { return state >= 2 && state <= 4; }

        // The listed quests that can be accepted, are in progress or are done.
        public int CountOpenListed()
        {
            int count = 0;
            foreach (int id in listedQuests)
            {
                QuestPojo_kx quest = FindRecordById(id);
                if (quest != null && IsOpenState(quest.state))
                    count++;
            }
            return count;
        }
    }
}
