// The player's privilege holder: the counter the union browser shows beside the list.
namespace GameScripts.GameState
{
    public class PrivilegeHolder
    {
        public int counter;
    }

    public partial class GameEventHub
    {
        PrivilegeHolder privilegeHolderMade;
        public PrivilegeHolder privilegeHolder { get { return Made(ref privilegeHolderMade); } set { privilegeHolderMade = value; } }
    }
}
