using System.Collections.Generic;
using GameScripts;
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Tables;
using GameStateTests;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using Object = TarnuEngine.Object;

namespace BattleTests
{
    // The head bar over battle actors: its depths from the shared registry, its offset from the
    // configuration tables, its markers and the local player's periodic refresh; with them the
    // battle HUD toggles.
    [TestFixture]
    public class HeadBarAndHudTests
    {
        ActorStage stage;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        [SetUp]
        public void MakeStage()
        {
            stage = new ActorStage(false);
            DepthRegistry.Reset();
        }

        [TearDown]
        public void DisposeStage()
        {
            stage.Dispose();
            DepthRegistry.Reset();
        }

        ActorObjectPojo_kx Owner(float y, long id = 70, string name = "Ayla")
        {
            ActorBehaviour behaviour = stage.Actor(100f, y);
            var record = new PlayerPojo_kx { name = name, id = 3 };
            record.SetBarLabelValue(17);
            return new ActorObjectPojo_kx { rootObject = behaviour.GameObjectGetter(), behaviour = behaviour, ownerRecord = record, id = id };
        }

        // A bar whose label starts at widget depth 0, as a prefab's label does, with the marker slots.
        ActorHeadBar Bar(int slots = 0)
        {
            GameObject plate = stage.Keep(new GameObject("plate"));
            var bar = plate.AddComponentOfType<ActorHeadBar>();
            bar.label = plate.AddComponentOfType<UITextWidget>();
            for (int i = 0; i < slots; i++)
            {
                GameObject slot = stage.Keep(new GameObject("marker " + i));
                slot.transform.parent = plate.transform;
                bar.markers.Add(slot.AddComponentOfType<UIImageWidget>());
            }
            return bar;
        }

        ActorHeadBar BarOver(ActorObjectPojo_kx owner, bool value = false, bool grade = false, int type = 1)
        {
            ActorHeadBar bar = Bar();
            bar.Setup(owner, Color.White, value, grade, type, true);
            return bar;
        }

        [Test]
        public void TwoActorsAtOneHeightGetDistinctDepthsAndABarGivesBackOnlyItsOwn()
        {
            ActorHeadBar first = BarOver(Owner(0.4f)), second = BarOver(Owner(0.7f));
            stage.Frames(1);
            Assert.AreEqual(new[] { 0, 1 }, new[] { first.depth, second.depth }, "the second label's starting depth frees nothing");
            Assert.AreEqual(new[] { 0, -1 }, new[] { first.label.GetDepth(), second.label.GetDepth() });
            Object.DestroyImmediateDefault(second.GameObjectGetter());
            Assert.IsFalse(DepthRegistry.IsTaken(1));
            Assert.IsTrue(DepthRegistry.IsTaken(0), "the other bar keeps its depth");
        }

        [Test]
        public void AMovedActorTakesTheDepthOfItsNewHeightAndFreesTheOld()
        {
            ActorObjectPojo_kx owner = Owner(120f);
            ActorHeadBar bar = BarOver(owner);
            ActorHeadBar other = BarOver(Owner(80f));
            owner.rootObject.transform.PositionSetter(new Vector3(100f, 80.5f, 0f));
            stage.Frames(1);
            Assert.AreEqual(new[] { 81, 80 }, new[] { bar.depth, other.depth });
            Assert.IsFalse(DepthRegistry.IsTaken(120));
            Assert.Greater(other.label.GetDepth(), bar.label.GetDepth(), "the lower actor's label draws in front");
        }

        [TestCase("12,-30", 12f, -30f)]
        [TestCase(" 4,5", 4f, 5f)]
        [TestCase("12", 0f, 0f)]
        [TestCase("1,2,3", 0f, 0f)]
        [TestCase("a,b", 0f, 0f)]
        [TestCase("", 0f, 0f)]
        [TestCase(null, 0f, 0f)]
        public void AnOffsetIsTwoIntegersOrNone(string text, float x, float y)
        {
            Vector3 offset = ActorHeadBar.ParseOffset(text);
            Assert.AreEqual(new[] { x, y, 0f }, new[] { offset.x, offset.y, offset.z });
        }

        [TestCase(2, 10f, 20f)]
        [TestCase(1, -5f, 40f)]
        public void TheOffsetComesFromThePlayerTableForType2AndTheMonsterTableOtherwise(int type, float x, float y)
        {
            BattleTableSet tables = BattleTableSet.Instance;
            ExlTable players = tables.playerTable, monsters = tables.monsterTable;
            tables.playerTable = TableFixtures.Indexed(new[] { "id", "name", ActorHeadBar.HeadOffsetColumn }, new object[] { 3, "p", "10,20" });
            tables.monsterTable = TableFixtures.Indexed(new[] { "id", "name", ActorHeadBar.HeadOffsetColumn }, new object[] { 3, "m", "-5,40" });
            try
            {
                Vector3 offset = BarOver(Owner(100f), false, false, type).GetHeadOffset();
                Assert.AreEqual(new[] { x, y }, new[] { offset.x, offset.y });
            }
            finally
            {
                tables.playerTable = players;
                tables.monsterTable = monsters;
            }
        }

        [Test]
        public void MarkersEndFlushWithTheLastSlot()
        {
            ActorHeadBar bar = Bar(5);
            bar.BuildMarkers(new List<MarkerEntry> { new MarkerEntry(1, 6), new MarkerEntry(3, 1), new MarkerEntry(2, 2) }, "7",
                             ActorHeadBar.NoTitleIcon);
            CollectionAssert.AreEqual(new[] { false, false, false, true, true }, bar.markers.ConvertAll(m => m.enabled));
            Assert.AreEqual(new[] { "7", "marker_vip" }, new[] { bar.markers[3].GetSpriteName(), bar.markers[4].GetSpriteName() },
                            "kind 1 at level 6 and kind 2 at level 2 show nothing, the excluded title neither");
        }

        [Test]
        public void WithoutGradeAndValueTheLabelShowsTheNameAndNoMarkerWithValueTheLevelBeforeIt()
        {
            ActorHeadBar bar = Bar(2);
            bar.Setup(Owner(100f), Color.White, false, false, 1, true);
            Assert.AreEqual(ActorHeadBar.NamePrefix + "Ayla", bar.label.GetText());
            CollectionAssert.AreEqual(new[] { false, false }, bar.markers.ConvertAll(m => m.enabled));
            bar.Setup(bar.owner, Color.White, true, false, 1, true);
            Assert.AreEqual("Lv.17 Ayla", bar.label.GetText(), "a player's bar names it after its level");
        }

        [Test]
        public void TheActorRecordHidesAndShowsItsBar()
        {
            ActorObjectPojo_kx owner = Owner(100f);
            owner.headBar = BarOver(owner);
            owner.SetVisible(false);
            stage.Frames(1);
            Assert.IsFalse(owner.headBar.IsShown() || owner.headBar.shown);
            owner.SetVisible(true);
            stage.Frames(1);
            Assert.IsTrue(owner.headBar.IsShown());
        }

        [Test]
        public void TheLocalPlayersBarRefreshesEveryFiveSeconds()
        {
            LocalPlayerInfo before = Hub.localPlayerInfo;
            Hub.localPlayerInfo = new LocalPlayerInfo(70, 1, "me", 0) { grade = 4 };
            try
            {
                ActorObjectPojo_kx own = Owner(100f), other = Owner(200f, 71, "Bren");
                ActorHeadBar ownBar = Bar(1), otherBar = Bar(1);
                ownBar.Setup(own, Color.White, false, true, 1, true);
                otherBar.Setup(other, Color.White, false, true, 1, true);
                own.ownerRecord.name = "Ayla2";
                other.ownerRecord.name = "Bren2";
                stage.Frames(39);
                Assert.AreEqual("Ayla", ownBar.label.GetText());
                stage.Frames(2);
                Assert.AreEqual(new[] { "Ayla2", "Bren" }, new[] { ownBar.label.GetText(), otherBar.label.GetText() });
                Assert.AreEqual("4", ownBar.markers[0].GetSpriteName(), "the local grade from the player data");
            }
            finally
            {
                Hub.localPlayerInfo = before;
            }
        }

        [Test]
        public void TheHudTogglesSwitchPresentPanelsAndIgnoreMissingOnes()
        {
            GameObject hud = stage.Keep(new GameObject("hud"));
            var toggles = hud.AddComponentOfType<BattleHudToggles>();
            GameObject panel = stage.Keep(new GameObject("panel"));
            panel.transform.parent = hud.transform;
            toggles.panel2 = panel;
            toggles.SetPanel3Active(true);
            Assert.IsFalse(toggles.IsPanel3Active());
            toggles.SetPanel2Active(false);
            Assert.IsFalse(toggles.IsPanel2Active());
            toggles.SetActive(true);
            Assert.IsTrue(toggles.IsPanel2Active() && toggles.IsActive(), "the whole object activates its panels");
            toggles.SetActive(false);
            Assert.IsFalse(toggles.IsPanel2Active() || toggles.IsActive());
        }
    }
}
