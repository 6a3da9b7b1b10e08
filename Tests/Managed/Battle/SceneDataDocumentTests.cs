using GameScripts.Battle;
using NUnit.Framework;
using UIKit;

namespace BattleTests
{
    // The stage's scene data document read under a German locale: its numbers with the invariant
    // decimal point, a bad mandatory entry logged with the asset's name and the field kept.
    [TestFixture]
    public class SceneDataDocumentTests
    {
        static ParamMap Document()
        {
            return SceneDataDocument.MapOf("{\"stageid\":\"1201\",\"timelimit\":\"90500.5\",\"killtarget\":\"many\",\"losslimit\":\"\"}");
        }

        [Test]
        public void NumbersAreReadCultureFreeAndABadOrAbsentEntryLeavesItsField()
        {
            ParamMap document = Document();
            int stage;
            float limit;
            Assert.IsTrue(SceneDataDocument.TryInt(document, SceneDataDocument.StageIdKey, out stage));
            Assert.AreEqual(1201, stage);
            Assert.IsTrue(SceneDataDocument.TryFloat(document, SceneDataDocument.TimeLimitKey, out limit));
            Assert.AreEqual(90500.5f, limit, "the invariant decimal point under a German locale");
            Assert.IsFalse(SceneDataDocument.TryFloat(SceneDataDocument.MapOf("{\"timelimit\":\"1,5\"}"), SceneDataDocument.TimeLimitKey, out limit),
                "a decimal comma is no number here");
            Assert.IsFalse(SceneDataDocument.TryInt(document, SceneDataDocument.KillTargetKey, out stage));
            Assert.IsFalse(SceneDataDocument.TryInt(document, SceneDataDocument.LayoutModeKey, out stage), "absent");
            Assert.IsFalse(SceneDataDocument.TryInt(null, SceneDataDocument.StageIdKey, out stage), "no map");
            Assert.IsNull(SceneDataDocument.MapOf(null));
            Assert.IsNull(SceneDataDocument.ListOf(null));
            Assert.AreSame(document, SceneDataDocument.MapOf(document), "a stored map is itself");
            Assert.AreEqual(2, SceneDataDocument.ListOf("[{\"id\":\"1\"},{\"id\":\"2\"}]").Count);
        }

        [Test]
        public void TheReaderLogsABadMandatoryEntrySkipsAnAbsentOptionalOneAndKeepsTheFields()
        {
            using (var stage = new ActorStage(false))
            {
                var reader = new SceneDataDocument.Reader("mine_1", Document());
                int id = 0, kills = 30, losses = 2, layout = 1, gate = 7;
                float limit = 0f;
                reader.Int(SceneDataDocument.StageIdKey, ref id);
                Assert.IsTrue(reader.Float(SceneDataDocument.TimeLimitKey, ref limit));
                reader.Int(SceneDataDocument.KillTargetKey, ref kills);
                reader.OptionalInt(SceneDataDocument.LossLimitKey, ref losses);
                reader.OptionalInt(SceneDataDocument.LayoutModeKey, ref layout);
                reader.Int(SceneDataDocument.GuideGateKey, ref gate);
                Assert.AreEqual(new[] { 1201, 30, 2, 1, 7 }, new[] { id, kills, losses, layout, gate });
                Assert.AreEqual(90500.5f, limit);
                CollectionAssert.AreEqual(new[]
                {
                    "Scene data mine_1: the entry killtarget is no number: many",
                    "Scene data mine_1: the entry losslimit is no number: ",
                    "Scene data mine_1: the entry gateid is no number: ",
                }, stage.log, "an optional entry present but empty is bad; an absent one is skipped");
            }
        }

        [Test]
        public void OnlyPlainAssetNamesAreSceneDataNamesAndAClassHasItsDialogueKey()
        {
            foreach (string name in new[] { "mine_1", "stage.v2" })
                Assert.IsTrue(SceneDataDocument.IsPlainAssetName(name), name);
            foreach (string name in new[] { null, "", "../mine_1", "data/mine_1", "a\\b", "mine..1" })
                Assert.IsFalse(SceneDataDocument.IsPlainAssetName(name), name ?? "null");
            Assert.AreEqual(new[] { "class1", "class3" }, new[] { SceneDataDocument.DialogueKeyFor(0), SceneDataDocument.DialogueKeyFor(2) });
        }
    }
}
