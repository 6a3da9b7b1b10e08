// The town's scene scripts on the town bench: the quest NPC's marker and its visibility by the
// conditions cell, the scene NPC's tap (level gate, function request, world map), the dialog option
// lines, the depth sorter, and the message relay and offset follower.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts.Battle;
using GameScripts.GameData.Quests;
using GameScripts.GameData.Town;
using GameScripts.SceneKit;
using GameScripts.Screens;
using GameScripts.Screens.SceneScripts;
using GameScripts.Screens.Small;
using GameScripts.Screens.Town;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    public class TownMessageLog : MonoBehaviour
    {
        public readonly List<string> received = new List<string>();

        void OpenForCopy(int copy) { received.Add("copy " + copy); }
        void Relayed(object value) { received.Add("relayed " + value); }
    }

    [TestFixture]
    public class TownSceneTests
    {
        TownBench bench;
        readonly List<GameObject> sceneObjects = new List<GameObject>();

        [SetUp]
        public void Open() { bench = new TownBench(); }

        [TearDown]
        public void Close()
        {
            foreach (GameObject made in sceneObjects)
                if (made != null)
                    Object.DestroyImmediateDefault(made);
            sceneObjects.Clear();
            TownTables.Instance.functionTable = null;
            bench.Dispose();
        }

        GameObject SceneObject(string name)
        {
            var made = new GameObject(name);
            sceneObjects.Add(made);
            return made;
        }

        QuestNpc Figure(out Sprite[] icons)
        {
            GameObject body = SceneObject("quest npc");
            body.AddComponentOfType<SpriteRenderer>();
            var npc = body.AddComponentOfType<QuestNpc>();
            GameObject marker = UIKitTools.AddChild(body);
            npc.marker = marker.AddComponentOfType<SpriteRenderer>();
            npc.markerPartner = body.AddComponentOfType<PassiveScript>();
            icons = new[] { ScriptableObject.CreateInstanceOfType<Sprite>(), ScriptableObject.CreateInstanceOfType<Sprite>(), ScriptableObject.CreateInstanceOfType<Sprite>() };
            npc.completableIcon = icons[0];
            npc.acceptableIcon = icons[1];
            npc.inProgressIcon = icons[2];
            npc.spriteRenderer = body.GetComponent<SpriteRenderer>();
            return npc;
        }

        static void ClearQuestSets()
        {
            TownBench.Quests.inProgressSet.Clear();
            TownBench.Quests.completedSet.Clear();
            TownBench.Quests.submittedSet.Clear();
            TownBench.Quests.acceptableSet.Clear();
        }

        [Test]
        public void TheMarkerShowsCompletableOverAcceptableOverInProgress()
        {
            SceneObject(QuestNpc.TownObjectName);
            TownBench.SetNpcs(TownBench.Npc(30, 1, "", "1,3"));
            TownBench.Quest(1, QuestManager.InProgress, 1, 30, 0);
            TownBench.Quest(2, QuestManager.Acceptable, 1, 30, 0);
            TownBench.Quest(3, QuestManager.Completed, 1, 0, 30);
            Sprite[] icons;
            QuestNpc npc = Figure(out icons);
            npc.Init(30);
            Assert.IsTrue(npc.GameObjectGetter().activeSelf);
            Assert.IsTrue(npc.marker.enabled);
            Assert.AreSame(icons[0], npc.marker.transforms[0].sprite);
            Assert.IsTrue(npc.markerPartner.flag);
            TownBench.Quests.completedSet.Remove(3);
            npc.OnQuestEvent(3);
            Assert.AreSame(icons[1], npc.marker.transforms[0].sprite);
            TownBench.Quests.acceptableSet.Remove(2);
            npc.OnQuestEvent(2);
            Assert.AreSame(icons[2], npc.marker.transforms[0].sprite);
            Assert.IsFalse(npc.markerPartner.flag, "a quest in progress clears the partner's flag");
            TownBench.Quests.inProgressSet.Remove(1);
            npc.OnQuestEvent(1);
            Assert.IsFalse(npc.marker.GameObjectGetter().activeSelf);
        }

        // Conditions cell, quest 5's list, quest 7's list (0: none), shown.
        static readonly object[][] VisibilityCases =
        {
            new object[] { "", QuestManager.InProgress, 0, false },
            new object[] { QuestNpc.NoConditions, QuestManager.InProgress, 0, false },
            new object[] { "5,3,5,2", QuestManager.InProgress, 0, true },
            new object[] { "5,3", QuestManager.Completed, 0, true },
            new object[] { "5,4", QuestManager.InProgress, 0, false },
            new object[] { "7,3,5,2", QuestManager.InProgress, QuestManager.InProgress, false },
            new object[] { "5,2,,7,1", QuestManager.InProgress, QuestManager.Submitted, true },
            new object[] { "7,2,5,3", QuestManager.Completed, QuestManager.Submitted, false },
            new object[] { "5,3,7,-1", QuestManager.InProgress, QuestManager.Submitted, false },
            new object[] { "5,3,7,4", QuestManager.InProgress, QuestManager.Submitted, false },
        };

        [Test]
        public void VisibilityFollowsTheConditionsCell()
        {
            SceneObject(QuestNpc.TownObjectName);
            Sprite[] icons;
            QuestNpc npc = Figure(out icons);
            foreach (object[] c in VisibilityCases)
            {
                ClearQuestSets();
                TownBench.SetNpcs(TownBench.Npc(30, 1, "", (string)c[0]));
                TownBench.Quest(5, (int)c[1], 1, 0, 0);
                if ((int)c[2] != 0)
                    TownBench.Quest(7, (int)c[2], 1, 0, 0);
                npc.GameObjectGetter().SetActive(true);
                npc.Init(30);
                Assert.AreEqual((bool)c[3], npc.GameObjectGetter().activeSelf, "cell \"" + c[0] + "\"");
                Assert.AreEqual((bool)c[3], npc.spriteRenderer.enabled);
            }
        }

        [Test]
        public void WithoutTheTownObjectTheNpcIsHidden()
        {
            TownBench.SetNpcs(TownBench.Npc(30, 1, "", "5,3"));
            TownBench.Quest(5, QuestManager.InProgress, 1, 0, 0);
            Sprite[] icons;
            QuestNpc npc = Figure(out icons);
            npc.Init(30);
            Assert.IsTrue(npc.conditionsMet);
            Assert.IsFalse(npc.GameObjectGetter().activeSelf);
        }

        [Test]
        public void TheMarkerOffsetTakesExactlyTwoParts()
        {
            SceneObject(QuestNpc.TownObjectName);
            Sprite[] icons;
            QuestNpc npc = Figure(out icons);
            TownBench.Quest(5, QuestManager.InProgress, 1, 0, 0);
            foreach (string cell in new[] { "1", "1,2,3" })
            {
                TownBench.SetNpcs(TownBench.Npc(30, 1, "", "5,3", cell));
                npc.Init(30);
                Assert.AreEqual(new Vector3(0f, 0f, 0f), ScreenBench.LocalPosition(npc.marker.GameObjectGetter()), cell);
            }
            TownBench.SetNpcs(TownBench.Npc(30, 1, "", "5,3", "12,-30"));
            npc.Init(30);
            Assert.AreEqual(new Vector3(12f, -30f, 0f), ScreenBench.LocalPosition(npc.marker.GameObjectGetter()));
        }

        [Test]
        public void TalkingOpensThePanelForTheNpc()
        {
            SceneObject(QuestNpc.TownObjectName);
            TownBench.SetTalks(new object[] { 1, "", "}Hi." });
            TownBench.SetNpcs(TownBench.Npc(30, 1, "", "5,3"));
            NpcTalkPanel panel = bench.Panel(2);
            panel.GameObjectGetter().SetActiveRecursively(false);
            Sprite[] icons;
            QuestNpc npc = Figure(out icons);
            npc.Init(30);
            npc.OnTalk();
            Assert.IsTrue(panel.GameObjectGetter().activeSelf);
            Assert.AreEqual(30, panel.npcId);
            Assert.AreEqual("Hi.", panel.talkText.GetText());
        }

        SceneNpc Npc(int id)
        {
            GameObject body = SceneObject("scene npc");
            body.AddComponentOfType<SpriteRenderer>();
            var npc = body.AddComponentOfType<SceneNpc>();
            npc.npcId = id;
            return npc;
        }

        [Test]
        public void AFunctionNpcChecksTheLevelBeforeItAsksTheServer()
        {
            TownBench.SetNpcs(TownBench.Npc(50, 1, "", "none", "", SceneNpc.FunctionKind, 9));
            TownTables.Instance.functionTable = RewardWidgets.Table(new[] { "id", "level" }, new object[] { 9, 11 });
            var notices = new List<string>();
            TownBench.Hub.NoticeFallback += (code, text, kind) => notices.Add(code + " " + text + " " + kind);
            ItemBench.SetText(1005, "T1005|{0}", 0);
            SceneNpc npc = Npc(50);
            using (BenchServer server = bench.quests.items.bench.StartServer())
            {
                server.Connect();
                npc.OnTap();
                Assert.AreEqual(new[] { "0 " + SceneNpc.LevelNotice(11) + " 4" }, notices.ToArray(), "level 10 of 11");
                Assert.AreEqual("T8017T1005|11", SceneNpc.LevelNotice(11), "texts 8017 and 1005 with the level");
                ((socket_struct.SocketStruct102)TownBench.Hub.selfInfo).Field3 = 11;
                npc.OnTap();
                Assert.AreEqual("9", server.WaitFor(10201, 1)[0].Field(1));
                Assert.AreEqual(1, server.WaitFor(10201, 1).Count, "nothing sent at level 10");
            }
        }

        [Test]
        public void AWorldMapNpcOpensTheMapAtTheCurrentQuestsCopy()
        {
            TownBench.SetNpcs(TownBench.Npc(51, 1, "", "none", "", SceneNpc.WorldMapKind));
            var log = SceneObject(SceneNpc.WorldMapObjectName).AddComponentOfType<TownMessageLog>();
            QuestPojo_kx quest = QuestBench.Quest(60, QuestManager.InProgress, 1, 1234);
            TownBench.Quests.guideQuest = quest.GetId();
            TownBench.Quests.copyQuestId = 0;
            SceneNpc npc = Npc(51);
            npc.OnTap();
            Assert.AreEqual(60, TownBench.Quests.copyQuestId, "the main quest became the current one");
            TownBench.Quests.copyQuestId = 0;
            TownBench.Quests.guideQuest = 0;
            npc.OnTap();
            Assert.AreEqual(new[] { "copy 1234", "copy -1" }, log.received.ToArray());
            PlayerRoster.current = null;
            npc.OnTap();
            Assert.AreEqual(2, log.received.Count, "no roster, no tap");
        }

        // A caption wider than the line's room is drawn smaller to fit it; a short one keeps its size.
        [Test]
        public void ALongOptionCaptionShrinksToTheLinesWidth()
        {
            GameObject dialog = SceneObject("dialog");
            DialogOptionLine line = TownBench.OptionLine(dialog, dialog.AddComponentOfType<TownMessageLog>());
            var notice = ScreenResources.LoadPrefab(ScreenNames.NoticePrefab).GetComponent<GameScripts.Screens.Notices.ToastPopup>();
            line.label.SetFont(notice.text.GetFont());
            Transform placed = line.label.TransformGetter();
            placed.LocalScaleSetter(new Vector3(12f, 12f, 1f));
            line.captionWidth = 100f;
            line.SetText("I am ready. Rewards: EXP +100 Gold +50");
            Assert.AreEqual(100f, line.label.GetUnitSize().x * placed.LocalScaleGetter().x, 0.01f, "the long caption fills the room");
            line.SetText("Go");
            Assert.AreEqual(12f, placed.LocalScaleGetter().x, "the short one at its own size");
        }

        [Test]
        public void OptionLinesMarkTheirQuestAndReportOnceUntilSetUpAgain()
        {
            GameObject dialog = SceneObject("dialog");
            var owner = dialog.AddComponentOfType<TownMessageLog>();
            DialogOptionLine line = TownBench.OptionLine(dialog, owner);
            string o = DialogOptionLine.OpeningText, s = DialogOptionLine.SecondOpeningText, c = DialogOptionLine.ClosingText;
            var cases = new[]
            {
                new object[] { 1, QuestManager.Acceptable, o + "T3013|{0}|{1}" + "title 8" + c + o + "T3010|{0}|{1}" + c },
                new object[] { 2, QuestManager.InProgress, o + "T3014|{0}|{1}" + "title 8" + c + "T3011|{0}|{1}" },
                new object[] { 3, QuestManager.Completed, "title 8" + s + "T3012|{0}|{1}" + c },
                new object[] { 3, QuestManager.Submitted, "title 8" },
            };
            foreach (object[] k in cases)
            {
                line.SetQuest(QuestBench.Quest(8, (int)k[1], (int)k[0]));
                Assert.AreEqual(k[2], line.label.GetText());
            }
            line.SetOption(1);
            Assert.AreEqual(FixtureTexts.Format(3027), line.label.GetText());
            line.SetOption(2);
            Assert.AreEqual(FixtureTexts.Format(3028), line.label.GetText());
            FixtureTexts.SetRowAt(FixtureTexts.LastId, DialogOptionLine.LaterFunctionTextBase + 4, "the mail");
            line.SetOption(4);
            Assert.AreEqual("the mail", line.label.GetText(), "the mail names itself, not the label before");
            line.SetOption(2);
            line.OnClick();
            Assert.AreEqual(2, GameScripts.GameState.GameEventHub.SelectedDialogOption);
            Assert.AreEqual(0, line.optionType);
            Assert.IsFalse(line.GetComponent<Collider>().enabled, "no second tap until set up again");
            line.SetText("plain");
            Assert.IsTrue(line.GetComponent<Collider>().enabled);
        }

        [Test]
        public void TheDepthFollowsTheHeightScaledBelowTheMapTopAndPlainWithoutTheMap()
        {
            SceneNpc npc = Npc(1);
            npc.UseScale = true;
            npc.TransformGetter().PositionSetter(new Vector3(0f, 350.6f, 0f));
            npc.UpdateDepth();
            Assert.AreEqual(350, npc.spriteRenderer.depthOrder, "no map object: the unscaled height");

            GameObject map = SceneObject(YDepthSorter.MapObjectName);
            map.AddComponentOfType<MapBounds>().top = 600;
            map.AddComponentOfType<DepthBandGuide>().bandHeight = 700;
            npc.UpdateDepth();
            Assert.AreEqual(250, npc.spriteRenderer.depthOrder);
            npc.TransformGetter().PositionSetter(new Vector3(0f, 600f, 0f));
            npc.UpdateDepth();
            Assert.AreEqual(DepthBandGuide.ProportionToFiveHundred(601, 700), npc.spriteRenderer.depthOrder, "at the limit: limit + 1");
            npc.UseScale = false;
            npc.UpdateDepth();
            Assert.AreEqual(600, npc.spriteRenderer.depthOrder);
            npc.SetNpc(9);
            Assert.AreEqual(9, npc.npcId);
        }

        [Test]
        public void TheRelayNeedsAMethodNameAndTheFollowerKeepsItsOffset()
        {
            GameObject target = SceneObject("relay target");
            var log = target.AddComponentOfType<TownMessageLog>();
            var relay = SceneObject("relay").AddComponentOfType<MessageRelay>();
            relay.target = target;
            relay.methodName = "";
            relay.Relay(4);
            Assert.AreEqual(0, log.received.Count);
            relay.methodName = "Relayed";
            relay.Relay(4);
            Assert.AreEqual(new[] { "relayed 4" }, log.received.ToArray());

            GameObject follower = SceneObject("follower");
            follower.transform.LocalPositionSetter(new Vector3(10f, 20f, 3f));
            var follow = follower.AddComponentOfType<OffsetFollower>();
            follow.target = target.transform;
            target.transform.LocalPositionSetter(new Vector3(-50f, 70f, 9f));
            ScriptedInput.Frame();
            follower.transform.LocalPositionSetter(new Vector3(99f, 99f, 99f));
            follow.PlaceTarget();
            Vector3 placed = ScreenBench.LocalPosition(target);
            Assert.AreEqual(8.3f, placed.x, 1e-4f);
            Assert.AreEqual(16f, placed.y, 1e-4f);
            Assert.AreEqual(3f, placed.z, 1e-4f);
        }
    }
}
