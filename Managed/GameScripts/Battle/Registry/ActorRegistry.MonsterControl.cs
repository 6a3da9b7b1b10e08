// What the monsters' computer control and placement read of the registry besides the fight group
// (the current area, which a monster's gauge group is compared with): the battle value a placed
// monster is announced with.
namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public int battleValue;
    }
}
