// The player's privilege holder: the counter the union browser shows beside the list.
namespace GameScripts.GameState
{
    public class PrivilegeHolder
    {
        public int counter;
    }

    public partial class GameEventHub
    {
        public PrivilegeHolder privilegeHolder = new PrivilegeHolder();
    }
}
