// The function an NPC dialog's option line chose last; the dialog reads it when the line reports.
namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public static int SelectedDialogOption;
    }
}
