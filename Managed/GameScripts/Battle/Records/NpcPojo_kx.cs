// One NPC, a row of the NPC table; its two values are read outside the battle, its portrait path by
// the story dialogue.
namespace GameScripts.Battle
{
    public class NpcPojo_kx : PojoBase
    {
        public int npcValue1;
        public int npcValue2;
        public string portrait;
    }
}
