// One face-down card of the team reward cards: its face hides when the reward shows.
using TarnuEngine;

namespace GameScripts.Screens.Rooms
{
    public class TeamRewardCard : MonoBehaviour
    {
        public GameObject face;
    }
}
