// The quality quests of the talk view: the open count the view writes back, and a quality refresh's
// answer, which sets the quest's quality when it succeeded; the talk goal of an NPC.
namespace GameScripts.GameData.Quests
{
    public partial class QuestManager
    {
        public const int QualityRefreshed = 1;

        public int openListedCount;

        // A quest in progress with a talk at the NPC: its pair condition names the NPC and the talk
        // (-1 without one).
        public bool TryGetTalkGoal(int npc, out int talkId) { return TryGetTrackedSubKey(npc, out talkId); }

        public void ApplyQualityResult(int id, int quality, int result)
        {
            QuestPojo_kx record = FindRecordById(id);
            if (record != null && result == QualityRefreshed)
                record.quality = quality;
        }
    }
}
