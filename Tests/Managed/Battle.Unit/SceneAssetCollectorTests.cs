using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;

namespace BattleTests
{
    // The loading screen's collectors as golden path lists over small tables.
    [TestFixture]
    public class SceneAssetCollectorTests
    {
        CollectorTables fixture;
        SceneAssetCollector collector;

        static string K(string name) { return "bundles/" + name + ".assetbundle"; }

        static object[] Row(params object[] cells) { return cells; }

        [SetUp]
        public void Open()
        {
            fixture = new CollectorTables(0, 1, 0);
            collector = new SceneAssetCollector();
        }

        [TearDown]
        public void Close() { fixture.Dispose(); }

        BattleTableSet T { get { return fixture.Tables; } }

        void AssertPaths(params string[] expected) { CollectionAssert.AreEqual(expected, collector.assetPaths ?? new List<string>()); }

        [Test]
        public void AssetPathsAreKeptOnceLetterCaseAsideBundlePathsAsWritten()
        {
            foreach (string name in new[] { "fx/Spark", "FX/spark", null, "", "none" })
                collector.AddAssetPath(name);
            foreach (string name in new[] { "maps/Field", "maps/field", "maps/field", null, "", "none" })
                collector.AddBundleByName(name);
            AssertPaths(K("fx/Spark"), K("maps/Field"), K("maps/field"));
        }

        static readonly object[] SplitCases =
        {
            new object[] { "3;;5", new[] { 3, 0, 5 } },
            new object[] { "", new[] { 0 } },
            new object[] { "1#2", new[] { 0 } },
            new object[] { "7;x", new[] { 7, 0 } },
            new object[] { null, null },
        };

        [TestCaseSource("SplitCases")]
        public void SplitIdsGivesOneIdPerPiece(string text, int[] expected)
        {
            var logged = new List<string>();
            System.Action<string> before = ExlTableLog.sink;
            ExlTableLog.sink = logged.Add;
            try { CollectionAssert.AreEqual(expected, SceneAssetCollector.SplitIds(text)); }
            finally { ExlTableLog.sink = before; }
            Assert.AreEqual(text == "7;x" || text == "1#2" ? 1 : 0, logged.Count, "only a piece that is no number is logged ('#' separates nothing)");
        }

        [Test]
        public void BulletsAddTheirEffectsAndTheHitEffectOfTheFirstKind10000()
        {
            T.bulletTable = CollectorTables.Rows(CollectorTables.BulletColumns,
                Row(201, 12, null, null, 7, 10000, 0, 13),
                Row(202, 11, 0, 0, 1, 2, 3, 12));
            collector.AddBulletAssets(201);
            AssertPaths(K("fx/arrow"), K("fx/ring"));
            collector.ResetAssetList();
            collector.AddBulletAssets(202);
            AssertPaths(K("fx/spark"));
        }

        [Test]
        public void AnEmitterWhoseBulletFiresItAgainIsWalkedOnce()
        {
            T.emitterTable = CollectorTables.Rows(CollectorTables.EmitterColumns, Row(101, 201, 202), Row(102, 201, null));
            T.bulletTable = CollectorTables.Rows(CollectorTables.BulletColumns,
                Row(201, 12, null, 102, 0, 0, 0, 0), Row(202, 13, null, 101, 0, 0, 0, 0));
            collector.AddEmitterAssets(101);
            AssertPaths(K("fx/arrow"), K("fx/ring"));
        }

        [Test]
        public void GoodsThatDropEachOtherEndAndOtherKindsOrIdZeroAddNothing()
        {
            T.goodsTable = CollectorTables.Rows(CollectorTables.GoodsColumns,
                Row(501, 0, 11, "goods/chest", "none", 1, 502, 3, 9, 2, 0),
                Row(502, null, null, "goods/orb", "", 1, 501, 2, 21, null, null));
            T.monsterTable = CollectorTables.Rows(CollectorTables.ActorColumns,
                Row(21, 0, null, null, "monsters/slime", "Monsters/Slime", null, null, 0, 0, 0, 0));
            collector.AddGoodsAssets(501);
            AssertPaths(K("fx/spark"), K("goods/chest"), K("goods/orb"), K("monsters/slime"));
        }

        // A model with its pairs 1, 6 and 9, an action and its attack, spin and cast animations;
        // skills 1 (attack, linking 0 and 7), 7 (spin, linking 6), 6 (cast), 8 (attack) and 9 (a
        // kind that is none of the eight).
        void ModelAndSkills()
        {
            T.modelTable = CollectorTables.Rows(CollectorTables.ModelColumns,
                Row(31, "hero/idle", 11, "hero/walk", "hero/run", "none", "hero/attack", 12, "hero/spin", "hero/cast", 13));
            T.classSkillTable = CollectorTables.Rows(CollectorTables.SkillColumns,
                Row(1, "attack", 0, 0, 0, 0, 20000, 0, 7),
                Row(7, "spin", 0, 0, 0, 0, 20000, 6, 0),
                Row(6, "cast", 0, 0, 0, 0, 0, 0, 0),
                Row(8, "attack", 0, 0, 0, 0, 0, 0, 0),
                Row(9, "teleport", 0, 0, 0, 0, 0, 0, 0));
        }

        static readonly string[] ModelPaths = { K("hero/idle"), K("fx/spark"), K("hero/walk"), K("hero/run") };

        void AssertModelThen(params string[] more)
        {
            var expected = new List<string>(ModelPaths);
            expected.AddRange(more);
            AssertPaths(expected.ToArray());
        }

        [Test]
        public void ALinkedSkillBringsItsAnimationButNotItsOwnLinksAndAnUnknownKindAddsNothing()
        {
            ModelAndSkills();
            collector.AddModelAssets(31, false, CollectorTables.Skills(9, 1), null);
            AssertModelThen(K("hero/attack"), K("fx/arrow"), K("hero/spin"));
            collector.ResetAssetList();
            collector.AddModelAssets(31, false, CollectorTables.Skills(7), null);
            AssertModelThen(K("hero/spin"), K("hero/cast"));
        }

        void OwnClassRow()
        {
            T.playerTable = CollectorTables.Rows(CollectorTables.ActorColumns,
                Row(1, 31, null, null, "hero/texture a", null, "hero/model", "none", 8, 0, 0, 0));
        }

        [Test]
        public void TheSpecialStageCollectsTheClassSkillsAndNotTheLearnedOnes()
        {
            ModelAndSkills();
            OwnClassRow();
            var self = new SocketStruct102();
            CollectorTables.AddSkills(self.Field42, 7);
            CollectorTables.Hub.selfInfo = self;
            collector.AddRoleAssets(0, true, null);
            AssertModelThen(K("hero/spin"), K("hero/cast"), K("hero/texture a"));
            CollectorTables.Hub.battleInfo.stageId = SceneAssetCollector.SpecialStageId;
            collector.ResetAssetList();
            collector.AddRoleAssets(0, true, null);
            AssertModelThen(K("hero/attack"), K("fx/arrow"), K("hero/texture a"));
        }

        [Test]
        public void TwoMembersOfOneClassWalkTheModelWithEachOnesSkillsAndKeepEachPathOnce()
        {
            ModelAndSkills();
            OwnClassRow();
            T.appearanceNameTable = CollectorTables.Rows(new[] { "id", "name" }, Row(4, "looks/cape"), Row(5, "looks/hood"));
            Follower.table = CollectorTables.Rows(new[] { "id", "appearance" }, Row(2, 31));
            SocketStruct093 second = CollectorTables.Member(0, new[] { 7 }, 4, 0, 0);
            second.Field16 = new SocketStruct150 { Field2 = 2 };
            CollectorTables.Hub.battleMembers.AddRange(new[] { CollectorTables.Member(0, new[] { 8 }, 4, 0, 5), null, second });
            collector.AddVersusBattleAssets();
            AssertModelThen(K("hero/attack"), K("fx/arrow"), K("hero/texture a"), K("looks/hood"), K("hero/spin"), K("hero/cast"), K("looks/cape"));
        }

        [TestCase(2, false)]
        [TestCase(3, true)]
        [TestCase(5, true)]
        public void VersusBattlesCollectTheOwnPlayerFirstInTypes3And5Only(int battleType, bool ownFirst)
        {
            OwnClassRow();
            CollectorTables.Hub.battleInfo.battleType = battleType;
            T.appearanceNameTable = CollectorTables.Rows(new[] { "id", "name" }, Row(4, "looks/cape"));
            CollectorTables.Hub.battleMembers.Add(CollectorTables.Member(9, new int[0], 0, 4, 0));
            collector.AddVersusBattleAssets();
            if (ownFirst)
                AssertPaths(K("hero/texture a"), K("looks/cape"));
            else
                AssertPaths(K("looks/cape"));
        }

        [Test]
        public void TheStageBattleCollectsThePlayerTheStageContentTheCommonGoodsAndTheSharedAsset()
        {
            OwnClassRow();
            T.stageContentTable = CollectorTables.Rows(new[] { "id", "stage", "kind", "contentid", "count" },
                Row(1, 1, 1, 21, 4), Row(2, 2, 1, 22, 1), Row(3, 1, 2, 502, 0), Row(4, 1, 3, 101, 0));
            T.monsterTable = CollectorTables.Rows(CollectorTables.ActorColumns,
                Row(21, 0, "3;;5", null, "monsters/slime", null, null, null, 0, 0, 0, 0));
            T.goodsTable = CollectorTables.Rows(CollectorTables.GoodsColumns,
                Row(502, null, null, "goods/orb", "", null, null, null, null, null, null),
                Row(100, null, 13, "goods/coin", "", null, null, null, null, null, null));
            T.emitterTable = CollectorTables.Rows(CollectorTables.EmitterColumns, Row(101, 201, null));
            T.bulletTable = CollectorTables.Rows(CollectorTables.BulletColumns, Row(201, 12, null, null, 0, 0, 0, 0));
            collector.AddStageBattleAssets();
            AssertPaths(K("hero/texture a"), K("monsters/slime"), K("goods/orb"), K("fx/arrow"), K("fx/ring"), K("goods/coin"),
                        K(SceneAssetCollector.SharedAssetName));
        }

        [Test]
        public void TableActorsEndAtAnActorIdBelow1AndSkipOtherScenes()
        {
            string[] columns = { "id", "scene", "clipa", "clipb" };
            fixture.Scenes.sceneObjectTable = CollectorTables.Rows(columns,
                Row(1, 4, "other/a", "other/b"), Row(2, 3, "town/a", "town/b"), Row(3, 3, "town/c", "none"),
                Row(0, 3, "late/a", "late/b"), Row(5, 3, "later/a", "later/b"));
            fixture.Scenes.sceneLinkTable = CollectorTables.Rows(new[] { "id", "owner", "linked", "clip" },
                Row(1, 3, 3, "self/link"), Row(2, 3, 4, "gate/link"), Row(3, 4, 5, "far/link"));
            fixture.Scenes.sceneTable = CollectorTables.Rows(new[] { "id", "backdrop" }, Row(3, "town"));
            CollectorTables.Hub.currentScene = 3;
            collector.AddTableActorAssets();
            collector.AddSceneActorAssets(3);
            collector.AddBackdropBundle();
            collector.AddBackdropBundle();
            AssertPaths(K("town/a"), K("town/b"), K("gate/link"), K("town"), K("town"));
        }

        [Test]
        public void TheClassesLooksAreTheirModelEffectColumnsPairsAndTextures()
        {
            T.playerTable = CollectorTables.Rows(new[] { "id", "appearancenumber", "textureseta1", "texturesetb1" },
                Row(1, 31, "hero/a", "hero/b"), Row(3, 31, "mage/a", "Hero/B"));
            T.modelTable = CollectorTables.Rows(CollectorTables.ModelColumns,
                Row(31, "hero/idle", 11, "hero/walk", "hero/run", "none", "hero/attack", 12, "hero/spin", "hero/cast", 14));
            collector.AddAllClassAssets();
            AssertPaths(K("FX/Spark"), K("hero/run"), K("hero/walk"), K("hero/a"), K("hero/b"), K("mage/a"));
        }

        [Test]
        public void AGuideStepOfKind5WithoutTheOwnClassEndsTheGuidesAssets()
        {
            fixture.Scenes.guideTable = CollectorTables.Rows(new[] { "id", "trigger", "value", "condition", "first" }, Row(1, 1, 1, 0, 10));
            fixture.Scenes.guideStepTable = CollectorTables.Rows(new[] { "id", "step", "next", "kind", "value" },
                Row(1, 10, 11, 1, "12"), Row(2, 11, 12, 3, "502"), Row(3, 12, 13, 5, "1:13;3:12"), Row(4, 13, -1, 1, "11"));
            T.goodsTable = CollectorTables.Rows(CollectorTables.GoodsColumns,
                Row(502, null, null, "goods/orb", "goods/orb lit", null, null, null, null, null, null));
            CollectorTables.Hub.questManager.completedSet.Add(0);
            try
            {
                collector.AddGuideAssets();
                AssertPaths(K("fx/arrow"), K("goods/orb"), K("goods/orb lit"));
                CollectorTables.Hub.localPlayerInfo.classValue = 3;
                collector.ResetAssetList();
                collector.AddGuideAssets();
                AssertPaths(K("fx/arrow"), K("goods/orb"), K("goods/orb lit"), K("fx/arrow"), K("fx/spark"));
            }
            finally { CollectorTables.Hub.questManager.completedSet.Remove(0); }
        }
    }
}
