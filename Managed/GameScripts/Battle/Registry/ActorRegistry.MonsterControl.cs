// What the monsters' computer control and placement read of the registry: the two reference
// numbers an actor's gauge group is compared with and the battle value a placed monster is
// announced with.
namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public int referenceNumber1;
        public int referenceNumber2;
        public int battleValue;
    }
}
