// A fighter of a team battle as its effects see it: the display component the effect hangs under
// and the fighter's configuration id.
using TarnuEngine;

namespace GameScripts.Screens.TeamBattles
{
    public class TeamFighter
    {
        public Component display;
        public int configId;
    }
}
