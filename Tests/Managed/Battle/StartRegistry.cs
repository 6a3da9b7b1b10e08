// A registry whose own set-up, start and actor creation run for real, while the interface views,
// the component calls that wait for their components and the stage steps the tests do not follow
// are recorded, in order (the automatic fight and the control pad's calls are recorded and then
// run). The member list, the bonus rows' mapping and the stage's monster groups
// are the test's.
using System;
using System.Collections.Generic;
using GameScripts.Battle;
using TarnuEngine;

namespace BattleTests
{
    public class StartRegistry : ActorRegistry
    {
        public readonly List<string> calls = new List<string>();
        public readonly Dictionary<int, int> mappedAppearances = new Dictionary<int, int>();
        public readonly List<KillTally> stageMonsters = new List<KillTally>();
        public Action popupAnswer;

        public List<string> Calls(string prefix) { return calls.FindAll(c => c.StartsWith(prefix, StringComparison.Ordinal)); }

        public override void StartArea(int index) { calls.Add("StartArea " + index); }
        public override void SpawnInitialWaves() { calls.Add("SpawnInitialWaves"); }
        public override void ShowGoalTimeAndKills(float seconds, int kills) { calls.Add("GoalTimeAndKills " + seconds + " " + kills); }
        public override void ShowGoalKills(int kills) { calls.Add("GoalKills " + kills); }
        public override void ShowLossCount(int losses) { calls.Add("GoalLosses " + losses); }
        public override void ShowGoalTime(float seconds) { calls.Add("GoalTime " + seconds); }
        public override void ShowGoalTimeBare(float seconds) { calls.Add("GoalTimeBare " + seconds); }
        public override void ShowComboCount(int count) { calls.Add("Combo " + count); }
        public override void PrepareMemberBars() { calls.Add("MemberBars"); }
        public override void SetPopupCallback(GameObject popup, Action callback)
        {
            calls.Add("PopupCallback");
            popupAnswer = callback;
        }
        public override void PlayNotice(GameObject popup, GameObject receiver) { calls.Add("Notice " + (receiver == GameObjectGetter())); }
        public override void ApplyActorBonusRow(ActorObjectPojo_kx actor, int rowId) { calls.Add("Bonus " + actor.id + " " + rowId); }
        public override void AddMemberEntry(GameObject panel, int side, long id, string name, int label, float fill, string icon)
        {
            calls.Add("Member " + panel.name + " " + side + " " + id);
        }
        public override void StartOpponentAutoFight(ActorObjectPojo_kx actor, PlayerPojo_kx record)
        {
            calls.Add("AutoFight " + actor.id);
            base.StartOpponentAutoFight(actor, record);
        }
        public override void StartLocalAutoControl(PlayerPojo_kx record)
        {
            calls.Add("AutoControl " + (record != null ? record.id : 0));
            base.StartLocalAutoControl(record);
        }
        public override void StopLocalAutoControl()
        {
            calls.Add("AutoControlOff");
            base.StopLocalAutoControl();
        }
        public override void SetLocalButtonsShown(bool show, bool mark)
        {
            calls.Add("Buttons " + show);
            base.SetLocalButtonsShown(show, mark);
        }
        public override int AppearanceIdOfItem(int itemId)
        {
            int mapped;
            return mappedAppearances.TryGetValue(itemId, out mapped) ? mapped : 0;
        }
        public override bool GetStageMonsters(int stage, List<KillTally> groups)
        {
            groups.AddRange(stageMonsters);
            return stageMonsters.Count > 0;
        }
    }
}

namespace BattleTests
{
    // The fixture battle scene with a started StartRegistry; the actors, popups and goods it made go
    // with it. Cleared leaves the registry without the actors of its own set-up.
    public sealed class StartScene : IDisposable
    {
        public readonly BattleScene scene;
        public readonly StartRegistry registry;

        public StartScene(int battleType, bool cleared = true, bool roomHost = false, int classValue = 2)
        {
            scene = new BattleScene(battleType, BattleScene.FixtureStage, BattleScene.Player(classValue), roomHost);
            registry = scene.Open<StartRegistry>();
            registry.scene.actorRoot = scene.stage.Keep(new GameObject(ActorRegistry.ActorRootName));
            scene.Frames(1);
            if (cleared)
                Clear();
        }

        public void Clear()
        {
            ReleaseSetUpActors(registry);
            registry.calls.Clear();
        }

        // The actors a registry's set-up placed go; the registry holds none.
        public static void ReleaseSetUpActors(ActorRegistry registry)
        {
            ReleaseActors(registry.scene.playerActors);
            ReleaseActors(registry.scene.monsterActors);
            registry.scene.playerActors = null;
            registry.scene.monsterActors = null;
            registry.scene.localActor = null;
        }

        static void ReleaseActors(Dictionary<long, ActorObjectPojo_kx> actors)
        {
            if (actors == null)
                return;
            foreach (ActorObjectPojo_kx actor in actors.Values)
                if (actor != null)
                    actor.Release();
        }

        public void Dispose()
        {
            Clear();
            if (registry.scene.actorPool != null)
                foreach (List<ActorObjectPojo_kx> pooled in registry.scene.actorPool.Values)
                    pooled.ForEach(a => { if (a != null) a.Release(); });
            foreach (GameObject popup in new[] { registry.ui.confirmPopup, registry.ui.noticePopup })
                if (popup != null)
                    TarnuEngine.Object.DestroyImmediateDefault(popup);
            BattleField.DestroyMade(registry);
            scene.Dispose();
        }
    }
}
