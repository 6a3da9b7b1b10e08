// The fixture battle scene for the actors' combat components: a started CombatRegistry (a
// FieldRegistry that also records the life bars, numbers, deaths and launches the components ask
// for), fighters with every combat component on their root object, the server clock and the
// gauges' generator seeded. Everything made goes with it.
using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.Tables;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace BattleTests
{
    public class RecordingBar : IActorLifeBar
    {
        public readonly List<string> calls = new List<string>();
        public bool visible;

        public void SetBarValue(float shown, float current) { calls.Add("SetBarValue " + shown + " " + current); }
        public void ShowBar(float shown) { calls.Add("ShowBar " + shown); }
        public void ShowDefeat(float shown) { calls.Add("ShowDefeat " + shown); }
        public bool IsVisible() { return visible; }
        public void SetVisible(bool value) { visible = value; }
        public void SetLabel(int value, string name) { calls.Add("SetLabel " + value + " " + name); }
        public void SetColour(int value) { calls.Add("SetColour " + value); }
        public void SetSegments(int value, int segments) { calls.Add("SetSegments " + value + " " + segments); }
        public void ShowLoss(int amount) { calls.Add("ShowLoss " + amount); }
    }

    public class CombatRegistry : FieldRegistry
    {
        public RecordingBar largeBar, ownBar;
        public readonly Dictionary<long, RecordingBar> bars = new Dictionary<long, RecordingBar>();
        public readonly List<string> combat = new List<string>();
        public readonly List<SkillLaunch> launches = new List<SkillLaunch>();

        public override IActorLifeBar GetLargeBar() { return largeBar; }
        public override IActorLifeBar GetOwnPlayerBar() { return ownBar ?? base.GetOwnPlayerBar(); }

        public override IActorLifeBar FindActorBar(long id, int side)
        {
            RecordingBar bar;
            return bars.TryGetValue(id, out bar) ? bar : base.FindActorBar(id, side);
        }

        public override void ShowDamageNumber(GameObject over, float amount, Color first, Color second, bool flag)
        {
            combat.Add("Damage " + amount + " " + flag);
        }

        public override HitLabel ShowHealNumber(int value, float x, float y, System.Action done)
        {
            combat.Add("Heal " + value);
            return null;
        }

        public override void NotifyActorDied(ActorGaugeComponent gauge) { combat.Add("Died " + gauge.actorId); }
        public override void LaunchSkill(SkillLaunch launch) { launches.Add(launch); }
        public override void RemoveOpponent(long id, bool killed) { combat.Add("RemoveOpponent " + id); }
        public override void MarkActor(ActorObjectPojo_kx actor, bool marked) { combat.Add("Mark " + actor.id + " " + marked); }

        // The effect display's handle of a buff is 40 plus the effect id.
        public override int ShowBuffEffect(GameObject actor, int effectId, int replacedHandle, float durationMs, float scale, float facingX)
        {
            combat.Add("Buff " + effectId + " " + replacedHandle + " " + durationMs + " " + scale + " " + facingX);
            return 40 + effectId;
        }

        public override void ClearActorEffects(GameObject actor) { combat.Add("ClearEffects"); }

        // The ids whose skill effects were made ready in advance.
        public readonly List<int> preloaded = new List<int>();
        public override void PreloadSkill(int skillId) { preloaded.Add(skillId); }
    }

    public sealed class CombatField : System.IDisposable
    {
        public readonly BattleScene scene;
        public readonly CombatRegistry registry;

        // With recordHandlers the registry records the handlers' registry calls; roomHost makes this
        // client the room battle's host.
        public CombatField(int battleType = 2, int gaugeSeed = 11, bool recordHandlers = false, bool roomHost = false)
        {
            scene = new BattleScene(battleType, BattleScene.FixtureStage, BattleScene.Player(2), roomHost);
            registry = recordHandlers ? scene.Open<RecordingHandlersRegistry>() : scene.Open<CombatRegistry>();
            scene.Frames(1);
            registry.calls.Clear();
            ActorGaugeComponent.SeedRandom(gaugeSeed);
            BattleTableSet tables = BattleTableSet.Instance;
            tablesBefore = new[] { tables.moveTable, tables.attackTable, tables.mapTable, tables.deathTable, tables.listEntryTable };
            tables.moveTable = CombatTables.Moves();
            tables.attackTable = CombatTables.Attacks();
            tables.mapTable = CombatTables.Maps();
            tables.deathTable = CombatTables.Deaths();
            tables.listEntryTable = CombatTables.Effects();
        }

        readonly ExlTable[] tablesBefore;
        readonly List<ActorObjectPojo_kx> fighters = new List<ActorObjectPojo_kx>();

        public ActorStage stage { get { return scene.stage; } }

        public void At(long ms) { scene.SetServerTimeMs(ms); }

        public void Frames(int count) { scene.Frames(count); }

        // A fighter of the side with every combat component, started; its record's default move is
        // move 1 (a walk at 200) unless the record says otherwise.
        public ActorObjectPojo_kx Fighter(int side, long id, float x, float y, PlayerPojo_kx record = null, bool reports = false)
        {
            record = record ?? CombatTables.Record(1000);
            ActorObjectPojo_kx actor = registry.AddActor(stage, side, id, x, y, record);
            GameObject root = actor.rootObject;
            root.AddComponentOfType<ActorHitStats>();
            foreach (ActorComponentBase component in new ActorComponentBase[]
                     {
                         root.AddComponentOfType<ScaledAmountComponent>(), root.AddComponentOfType<ActorSkillComponent>(),
                         root.AddComponentOfType<ComboAttackComponent>(), root.AddComponentOfType<ActorGaugeComponent>(),
                         root.AddComponentOfType<ActorListComponent>(), root.AddComponentOfType<ActorCueComponent>()
                     })
            {
                component.record = record;
                component.actorId = id;
                component.side = side;
                component.actorActive = true;
                component.reportsEvents = reports;
            }
            actor.InitComponents(record);
            actor.gauge.AssignRecord(record);
            Frames(1);
            fighters.Add(actor);
            return actor;
        }

        public void Dispose()
        {
            BattleTableSet tables = BattleTableSet.Instance;
            tables.moveTable = tablesBefore[0];
            tables.attackTable = tablesBefore[1];
            tables.mapTable = tablesBefore[2];
            tables.deathTable = tablesBefore[3];
            tables.listEntryTable = tablesBefore[4];
            Time.timeScale = 1f;
            foreach (ActorObjectPojo_kx fighter in fighters)
                if (fighter.gauge != null && fighter.gauge.hitEffect != null)
                    Object.DestroyImmediateDefault(fighter.gauge.hitEffect.GameObjectGetter());
            BattleField.DestroyMade(registry);
            scene.Dispose();
        }
    }
}
