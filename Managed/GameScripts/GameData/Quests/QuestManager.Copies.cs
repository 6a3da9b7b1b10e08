// The quest whose copy the player walks to, kept for the copy screens.
namespace GameScripts.GameData.Quests
{
    public partial class QuestManager
    {
        public int copyQuestId;
    }
}
