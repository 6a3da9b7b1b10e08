// The automatic battle's switch as the on-screen button turns it.
namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // Turns the automatic battle on or off; the least of it, the flag the battle reads.
        public virtual void SetAutoBattle(bool on) { autoBattle = on; }
    }
}
