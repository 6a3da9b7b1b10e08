// Where the quest screens send the player's character: to an NPC or to the copy portal. Only the
// walk's goal is kept here; the path finding of the walk itself is not part of the roster yet.
namespace GameScripts.Battle
{
    public partial class PlayerRoster
    {
        public const int NoWalkTarget = 0;

        public int walkNpcId = NoWalkTarget;
        public bool walkingToPortal;

        public void WalkToNpc(int npcId)
        {
            walkNpcId = npcId;
            walkingToPortal = false;
        }

        public void WalkToCopyPortal()
        {
            walkNpcId = NoWalkTarget;
            walkingToPortal = true;
        }
    }
}
