// The quality quests of the talk view: the open count the view writes back, and a quality refresh's
// answer, which sets the quest's quality when it succeeded.
namespace GameScripts.GameData.Quests
{
    public partial class QuestManager
    {
        public const int QualityRefreshed = 1;

        public int openListedCount;

        public void ApplyQualityResult(int id, int quality, int result)
        {
            QuestPojo_kx record = FindRecordById(id);
            if (record != null && result == QualityRefreshed)
                record.quality = quality;
        }
    }
}
