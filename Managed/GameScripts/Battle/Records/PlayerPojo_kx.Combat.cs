// The plain record fields the actor's combat components read, by what they mean to them.
namespace GameScripts.Battle
{
    public partial class PlayerPojo_kx
    {
        // 3 marks the actors with the single large bar, the kill slow motion and the corpse flag.
        public int ActorType { get { return category; } }
        // 2: hits never move the actor.
        public int ImmovableMode { get { return pushMode; } }
        public int FallFlag { get { return reactSwitch; } }
        // 0 to 3: how the actor resists the special effects of hits.
        public int SpecialResistMode { get { return hitSwitch; } }
        // 0, 1 or 2: the damage this actor deals varies.
        public int DamageVarianceKind { get { return tableValue72; } }
        // The death configuration used when positive.
        public int DeathId { get { return tableValue76; } }
        public int PoseField { get { return tableValue77; } }
        // 4 makes the combo's attack type 2.
        public int AttackMode { get { return tableValue78; } }
        public int DefaultMoveId { get { return moveId; } }
    }
}
