// The stage operations that goods, drops and scene switches call: a monster dropped at a point, the
// floating number, the local player's skill panel after a scene switch, and the release of the
// stage's monsters and goods before a new map. Each is virtual so that a test registry can record
// the calls.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // A monster of the type at the point, turned along the direction, in the area; it counts
        // towards the kill goals as a summoned one does, and the room is told when reports is set.
        public virtual void SpawnMonsterAt(int typeId, Vector3 position, Vector3 direction, int areaId, bool reports)
        {
            Spawner.SpawnExtraMonster(typeId, position, direction.x, direction.y, areaId, reports);
        }

        // The actor's skill panel (its control pad) takes input again and, when shown, shows its buttons.
        public virtual void ShowSkillButtons(ActorObjectPojo_kx actor, bool shown)
        {
            if (BattleViewEvents.CallPad(actor, PadChange.TakeInput).heard && shown)
                BattleViewEvents.CallPad(actor, PadChange.ShowButtons);
        }

        // Every monster, the monster pool and the goods are released; the next spawns make them anew.
        public virtual void ReleaseMonstersAndGoods()
        {
            SceneRelease.Actors(ref scene.monsterActors);
            ReleaseActorPool();
            mapGoods.Release();
        }
    }
}
