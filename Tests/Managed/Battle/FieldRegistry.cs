// A test registry for what flies and lies on the battle field: it stands in for the actors' combat
// and move components (records per actor, a hit-area test that touches whoever the test says, the
// gauges' hits and the holds recorded; with standIns cleared the components and the hit-area
// tester themselves answer and the calls are still recorded) and records the stage calls that goods and scene switches
// make, in order, while its own goods, area-effect and position operations run. Actors are made on
// the ActorStage and registered on a side.
using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.GameState;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace BattleTests
{
    public class FieldRegistry : ActorRegistry
    {
        public readonly List<string> calls = new List<string>();
        public const string LabelPrefabPath = "battle/hit label";

        public readonly Dictionary<ActorObjectPojo_kx, PlayerPojo_kx> records = new Dictionary<ActorObjectPojo_kx, PlayerPojo_kx>();
        // Whether a bullet at the point touches the target at the position (default: always).
        public System.Func<Vector3, Vector3, bool> touches = (attacker, target) => true;
        public readonly List<string> hits = new List<string>();
        public bool holdActive;
        public int holdRoom = int.MaxValue;
        public readonly Dictionary<long, ActorObjectPojo_kx> holdTargets = new Dictionary<long, ActorObjectPojo_kx>();
        public bool withMovers;
        public readonly List<string> moves = new List<string>();
        // Cleared, the registry's own operations reach the actors' components instead of these stand-ins.
        public bool standIns = true;

        public override PlayerPojo_kx GetActorRecord(ActorObjectPojo_kx actor)
        {
            if (!standIns)
                return base.GetActorRecord(actor);
            PlayerPojo_kx record;
            return actor != null && records.TryGetValue(actor, out record) ? record : null;
        }

        public override bool HitAreaTest(int areaId, int dir, Vector3 attacker, Vector3 target, float width, float height, float scale)
        {
            return standIns ? touches(attacker, target) : base.HitAreaTest(areaId, dir, attacker, target, width, height, scale);
        }

        public override void DeliverBulletHit(ActorObjectPojo_kx target, long casterId, int attackKind, float amount, float defenceFactor,
            float attackPower, int facing, int reactionParam, float hitParam, int reaction, bool hitFlag, HitEffectEntry[] effects, bool special)
        {
            if (!standIns)
                base.DeliverBulletHit(target, casterId, attackKind, amount, defenceFactor, attackPower, facing, reactionParam, hitParam,
                    reaction, hitFlag, effects, special);
            hits.Add(target.id + " " + amount + " " + defenceFactor + " " + special);
        }

        public override bool IsHoldActive(ActorObjectPojo_kx caster) { return holdActive; }

        public override Dictionary<long, ActorObjectPojo_kx> GetHoldTargets(ActorObjectPojo_kx caster) { return holdTargets; }

        public override bool OfferHeldTarget(ActorObjectPojo_kx caster, long targetId, ActorObjectPojo_kx target)
        {
            if (!holdActive || holdTargets.Count >= holdRoom)
                return false;
            holdTargets[targetId] = target;
            return true;
        }

        public override bool HasObjectMover(GameObject holder) { return standIns ? withMovers : base.HasObjectMover(holder); }

        public override void MoveObjectTo(GameObject holder, float x, float y, float z, int actionValue)
        {
            if (!standIns)
                base.MoveObjectTo(holder, x, y, z, actionValue);
            moves.Add("MoveTo " + x + " " + y + " " + actionValue);
        }

        public override void LaunchObjectToward(GameObject holder, Vector3 target, float speed, int moveId)
        {
            if (!standIns)
                base.LaunchObjectToward(holder, target, speed, moveId);
            moves.Add("LaunchToward " + target.x + " " + speed);
        }

        public override void ResetStage() { calls.Add("ResetStage"); }
        public override void StartArea(int index) { calls.Add("StartArea " + index); }
        public override void PauseOpponentsAndLocal() { calls.Add("PauseOpponentsAndLocal"); }
        public override void ShowWaitingText() { calls.Add("ShowWaitingText"); }
        public override void SendAreaReached(long roomId, int area, int scene) { calls.Add("SendAreaReached " + roomId + " " + area + " " + scene); }
        public override void WinBattle() { calls.Add("WinBattle"); }
        public override void ReleaseMonstersAndGoods() { calls.Add("ReleaseMonstersAndGoods"); }
        public override void WalkActorTo(ActorObjectPojo_kx actor, Vector3 point) { calls.Add("WalkActorTo " + actor.id + " " + point.x); }
        public override Vector3 GetFormationPosition(int count, int index, int side) { calls.Add("Formation " + count + " " + index); return new Vector3(100f * (index + 1), 200f, 0f); }
        public override bool HasCameraFollow(ActorObjectPojo_kx actor) { return actor.id == cameraActorId; }
        public override void SpawnInitialWaves() { calls.Add("SpawnInitialWaves"); }
        public override void StartAllActors() { calls.Add("StartAllActors"); }
        public override void StopActorMove(ActorObjectPojo_kx actor)
        {
            if (!standIns)
                base.StopActorMove(actor);
            calls.Add("StopActorMove " + actor.id);
        }
        public override void ShowFloatingNumber(ActorObjectPojo_kx actor, int amount, Color first, Color second) { calls.Add("Floating " + amount); }
        public override void HealActorPercent(ActorObjectPojo_kx actor, float percent, int healKind)
        {
            if (!standIns)
                base.HealActorPercent(actor, percent, healKind);
            calls.Add("Heal " + actor.id + " " + percent);
        }
        public override int RollGoodsDrop() { return moneyRoll; }

        public long cameraActorId;
        public int moneyRoll;

        // An actor of the side (2 players, 1 monsters) at the point, alive, with its record.
        public ActorObjectPojo_kx AddActor(ActorStage stage, int side, long id, float x, float y, PlayerPojo_kx record = null)
        {
            ActorBehaviour behaviour = stage.Actor(x, y);
            var actor = new ActorObjectPojo_kx { rootObject = behaviour.GameObjectGetter(), behaviour = behaviour, alive = true };
            actor.SetActorId(id);
            Dictionary<long, ActorObjectPojo_kx> table = side == 2 ? scene.playerActors : scene.monsterActors;
            if (table == null)
            {
                table = new Dictionary<long, ActorObjectPojo_kx>();
                if (side == 2)
                    scene.playerActors = table;
                else
                    scene.monsterActors = table;
            }
            table[id] = actor;
            records[actor] = record ?? new PlayerPojo_kx();
            return actor;
        }

        public void UseLabelPrefab() { ui.labelPrefab = Resources.LoadByPath(LabelPrefabPath) as GameObject; }
    }
}

namespace BattleTests
{
    // The fixture battle scene with a started FieldRegistry on the fixture stage (its map loaded);
    // the bullets, effects, labels, goods and area effects the registry made go with it.
    public sealed class BattleField : System.IDisposable
    {
        public readonly BattleScene scene;
        public readonly FieldRegistry registry;

        public BattleField(int battleType = 0, LocalPlayerInfo player = null, bool roomHost = false)
        {
            scene = new BattleScene(battleType, BattleScene.FixtureStage, player ?? BattleScene.Player(2), roomHost);
            registry = scene.Open<FieldRegistry>();
            scene.Frames(1);
            StartScene.ReleaseSetUpActors(registry);
            registry.calls.Clear();
        }

        public ActorStage stage { get { return scene.stage; } }

        public void At(long ms) { scene.SetServerTimeMs(ms); }

        public void Dispose()
        {
            DestroyMade(registry);
            BattleClipLoader.Install(null);
            scene.Dispose();
        }

        // The bullets, effects, labels, goods and area effects the registry made.
        public static void DestroyMade(ActorRegistry registry)
        {
            var made = new List<Object>();
            if (registry.scene.bulletManagers != null)
                foreach (BulletMgr_kx bullet in registry.scene.bulletManagers.Values)
                    made.Add(bullet.GameObjectGetter());
            foreach (ActorEffect effect in registry.pooledItems.Live())
                made.Add(effect.GameObjectGetter());
            foreach (HitLabel label in registry.labelPool.Live())
                made.Add(label.GameObjectGetter());
            if (registry.mapGoods.goodsList != null)
                registry.mapGoods.goodsList.ForEach(g => made.Add(g.GameObjectGetter()));
            foreach (AreaEffect effect in registry.effectPool.Live())
                made.Add(effect.GameObjectGetter());
            foreach (Object o in made)
                if (o != null)
                    Object.DestroyImmediateDefault(o);
        }
    }
}
