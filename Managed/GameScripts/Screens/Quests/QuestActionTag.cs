// The action of a quest talk view button: -1 asks to refresh the quality, 0 and 1 accept with that
// choice, 2 takes the further option, 3 claims the reward.
using TarnuEngine;

namespace GameScripts.Screens.Quests
{
    public class QuestActionTag : MonoBehaviour
    {
        public int action;
    }
}
