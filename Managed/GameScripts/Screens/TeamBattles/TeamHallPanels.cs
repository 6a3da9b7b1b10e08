// The panels the team hall opens and the slots it fills, as far as the hall reaches them: each
// keeps what it was last asked to show (their own displays belong to their screens).
using TarnuEngine;

namespace GameScripts.Screens.TeamBattles
{
    // One hall slot: shows a team; its tap opens the team with the slot's seconds value.
    public class TeamSlotItem : MonoBehaviour
    {
        public TeamInfoContract team;
        public TeamHallScreen hall;
        public float seconds;

        public void Show(TeamInfoContract shown, TeamHallScreen owner)
        {
            team = shown;
            hall = owner;
            seconds = shown != null ? shown.seconds : 0;
        }

        public void OnClick()
        {
            if (hall != null && team != null)
                hall.OpenTeam(team, seconds);
        }
    }

    public class TeamJoinPanel : MonoBehaviour
    {
        public TeamInfoContract team;

        public void Show(TeamInfoContract shown, bool flag) { team = shown; }
    }

    public class TeamIntroPanel : MonoBehaviour
    {
        public int teamId;
        public long value;
        public TeamInfoContract team;

        public void Show(int id, long introValue, TeamInfoContract shown)
        {
            teamId = id;
            value = introValue;
            team = shown;
        }
    }

    public class TeamMemberListPanel : MonoBehaviour
    {
        public TeamInfoContract team;

        public void Show(TeamInfoContract shown) { team = shown; }
    }

    public class TeamMatchPanel : MonoBehaviour
    {
        public long firstId = -1;
        public long secondId = -1;
        public string firstName = "";
        public string secondName = "";
        public int teamId;

        public void Show(long first, long second, string name1, string name2, int id)
        {
            firstId = first;
            secondId = second;
            firstName = name1;
            secondName = name2;
            teamId = id;
        }
    }
}
