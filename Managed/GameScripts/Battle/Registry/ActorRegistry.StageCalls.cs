// The stage operations that goods, drops and scene switches call and that the stage flow, the
// battle end and the player placement build: each does nothing (or answers "none") until they are,
// and each is virtual so that a test registry can record the calls.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // A monster of the type at the point, turned along the direction, in the area.
        public virtual void SpawnMonsterAt(int typeId, Vector3 position, Vector3 direction, int areaId, bool reports) {}
        // The actor's skill panel is made usable and, unless the battle runs by itself, shown.
        public virtual void ShowSkillButtons(ActorObjectPojo_kx actor, bool shown) {}
        // Every monster, the monster pool and the goods are released.
        public virtual void ReleaseMonstersAndGoods() {}
    }
}
