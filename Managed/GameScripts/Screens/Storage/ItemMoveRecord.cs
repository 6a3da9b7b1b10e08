// The five values of a drag move between storage cells, as the move request carries them; all -1
// while no move is filled in.
namespace GameScripts.Screens.Storage
{
    public class ItemMoveRecord
    {
        public int sourceFlag = -1;
        public int targetFlag = -1;
        public int sourceSlotId = -1;
        public int targetSlotId = -1;
        public int modeValue = -1;

        public void Reset() { sourceFlag = targetFlag = sourceSlotId = targetSlotId = modeValue = -1; }
    }
}
