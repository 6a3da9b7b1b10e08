// Carries the quest tracker's hint name: set while the open-quest hint shows, empty otherwise.
using TarnuEngine;

namespace GameScripts.Screens.Quests
{
    public class QuestHintName : MonoBehaviour
    {
        public string hintName = "";
    }
}
