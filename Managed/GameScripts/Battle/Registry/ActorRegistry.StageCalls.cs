// The stage operations that goods, drops and scene switches call and that the stage flow, the
// battle end and the player placement build: each does nothing (or answers "none") until they are,
// and each is virtual so that a test registry can record the calls.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // The money a kill drops (0: none).
        public virtual int RollGoodsDrop() { return 0; }
        // A monster of the type at the point, turned along the direction, in the area.
        public virtual void SpawnMonsterAt(int typeId, Vector3 position, Vector3 direction, int areaId, bool reports) {}
        // The battle is won.
        public virtual void WinBattle() {}
        // The floating text panel shows the amount above the actor in two colours.
        public virtual void ShowFloatingNumber(ActorObjectPojo_kx actor, int amount, Color first, Color second) {}
        // The actor walks to the point and then follows the others.
        public virtual void WalkActorTo(ActorObjectPojo_kx actor, Vector3 point) {}
        // The place of member i of a formation of count.
        public virtual Vector3 GetFormationPosition(int count, int index, int side) { return Vector3.Zero; }
        // The first area's waves are spawned and every actor stopped.
        public virtual void SpawnInitialWaves() {}
        // Every actor starts again.
        public virtual void StartAllActors() {}
        // Whether the actor carries the camera-follow script.
        public virtual bool HasCameraFollow(ActorObjectPojo_kx actor) { return false; }
        // The camera-follow script finds the new scene's objects and snaps to the map's start.
        public virtual void SnapCameraToStart(ActorObjectPojo_kx actor) {}
        // The actor's skill panel is made usable and, unless the battle runs by itself, shown.
        public virtual void ShowSkillButtons(ActorObjectPojo_kx actor, bool shown) {}
        // The actor's follower snaps to it.
        public virtual void SnapFollower(ActorObjectPojo_kx actor) {}
        // Every monster, the monster pool and the goods are released.
        public virtual void ReleaseMonstersAndGoods() {}
    }
}
