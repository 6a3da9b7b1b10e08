// The role creation screen: the name rules (nothing is sent for a refused name), the create request,
// the server's name suggestion and its gender flag by class, the local suggestion from a seeded
// draw, the rating bars, a class from the sample's player table, and the last role of a new list.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts;
using GameScripts.GameState;
using GameScripts.Screens.Roles;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class RoleCreationTests
    {
        ScreenBench bench;

        static GameEventHub Hub { get { return ScreenBench.Hub; } }

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            Singleton<ExlTableSet>.instance.LoadAll();
            FixtureTexts.Install();
        }

        [TearDown]
        public void Close()
        {
            RoleNameTable.table = null;
            Hub.refH = null;
            bench.Dispose();
        }

        RoleCreationScreen Screen()
        {
            GameObject holder = bench.Child("role creation");
            var screen = holder.AddComponentOfType<RoleCreationScreen>();
            screen.nameLabel = UIKitTools.AddWidget<UITextWidget>(holder);
            screen.classNameLabel = UIKitTools.AddWidget<UITextWidget>(holder);
            screen.barsA = Bars(holder, 5);
            screen.barsB = Bars(holder, 5);
            screen.barsC = Bars(holder, 5);
            screen.barsD = Bars(holder, 5);
            return screen;
        }

        static UIWidget[] Bars(GameObject parent, int count)
        {
            var bars = new UIWidget[count];
            for (int i = 0; i < count; i++)
                bars[i] = UIKitTools.AddWidget<UIImageWidget>(parent);
            return bars;
        }

        static int Shown(UIWidget[] bars) { return System.Array.FindAll(bars, bar => bar.GameObjectGetter().active).Length; }

        [TestCase("", RoleNameRules.EmptyTextId)]
        [TestCase("Ash wood", RoleNameRules.CharactersTextId)]
        [TestCase("Ash!", RoleNameRules.CharactersTextId)]
        [TestCase("A", RoleNameRules.LatinLengthTextId)]
        [TestCase("Abcdefghijklm", RoleNameRules.LatinLengthTextId)]
        [TestCase("\u5F20\u4E09\u674E\u56DB\u738B\u4E94\u8D75", RoleNameRules.IdeographLengthTextId)]
        [TestCase("\u5F20", 0)]
        [TestCase("Ab", 0)]
        [TestCase("Wanderer12", 0)]
        public void ANameIsSentOnlyWhenTheRulesAdmitIt(string name, int refusal)
        {
            foreach (int id in new[] { 7007, 7008, 7009, 7010 })
                FixtureTexts.SetRow(id, "T" + id, GameEventHub.GeneralBit);
            var raised = new List<int>();
            Hub.TextMessage += (id, text, kind) => raised.Add(id);
            Hub.serverListId64 = 7001;
            using (BenchServer server = bench.StartServer())
            {
                server.Connect();
                RoleCreationScreen screen = Screen();
                screen.classIndex = 2;
                screen.nameLabel.SetText(name);
                screen.CreateRole();
                if (refusal != 0)
                {
                    Assert.AreEqual(new[] { refusal }, raised.ToArray());
                    server.Pump(() => false, 200);
                    Assert.IsEmpty(server.Requests().FindAll(r => r.id == 10105));
                    return;
                }
                BenchRequest create = server.WaitFor(10105, 1)[0];
                Assert.AreEqual(name, Unescaped(create.Field(1)));
                Assert.AreEqual("2", create.Field(2), "the class index");
                Assert.AreEqual("7001", create.Field(3), "the hub's id");
                Assert.IsEmpty(raised);
            }
        }

        // The transcript's text of a string field: bytes above ASCII as octal escapes.
        static string Unescaped(string text)
        {
            var bytes = new List<byte>();
            for (int i = 0; i < text.Length; i++)
            {
                if (text[i] == '\\' && i + 3 < text.Length && char.IsDigit(text[i + 1]))
                {
                    bytes.Add(System.Convert.ToByte(text.Substring(i + 1, 3), 8));
                    i += 3;
                }
                else
                    bytes.Add((byte)text[i]);
            }
            return System.Text.Encoding.UTF8.GetString(bytes.ToArray());
        }

        [TestCase(2, "1")]
        [TestCase(3, null)]
        [TestCase(RoleCreationScreen.NoClass, null)]
        public void TheSuggestionIsAskedWithTheClassesGenderAndFillsTheName(int classIndex, string gender)
        {
            using (BenchServer server = bench.StartServer())
            {
                server.Connect();
                RoleCreationScreen screen = Screen();
                screen.Open();
                screen.classIndex = classIndex;
                screen.RequestRandomName();
                List<BenchRequest> asked = server.WaitFor(10117, 2);
                Assert.AreEqual(2, asked.Count);
                Assert.IsNull(asked[0].Field(1), "the opening asks with 0 (not sent)");
                Assert.AreEqual(gender, asked[1].Field(1));
                Assert.IsTrue(server.Pump(() => screen.nameLabel.GetText() == "Brightwood"), "the answer 10123 fills the name");
            }
        }

        static ExlTable NameTable(int firstId)
        {
            var rows = new ExlRow_kx[3];
            string[] family = { "Ash", "Bram", "Corr" };
            for (int i = 0; i < 3; i++)
                rows[i] = new ExlRow_kx(new object[] { firstId + i, family[i], "wood" + i, "lyn" + i });
            var table = new ExlTable(rows, new Dictionary<string, int> { { "id", 0 }, { "family", 1 }, { "givenfirst", 2 }, { "givensecond", 3 } });
            table.BuildIdIndex();
            return table;
        }

        static int SeedDrawing(int n)
        {
            for (int seed = 0; ; seed++)
                if (new System.Random(seed).Next(3) == n)
                    return seed;
        }

        [TestCase(0, 0, 1, "Bramwood1")]
        [TestCase(1, 0, 2, "Corrwood2")]
        [TestCase(2, 0, 1, "Bramlyn1")]
        [TestCase(3, 0, 1, "")]
        [TestCase(0, 1, 0, "", Description = "ids from 1: a draw of 0 finds no row")]
        [TestCase(2, 1, 2, "Bramlyn1")]
        public void TheLocalSuggestionDrawsARowByItsId(int classIndex, int firstId, int drawn, string name)
        {
            RoleNameTable.table = NameTable(firstId);
            RoleCreationScreen screen = Screen();
            screen.classIndex = classIndex;
            screen.SuggestNameLocal(new System.Random(SeedDrawing(drawn)));
            Assert.AreEqual(name, screen.nameLabel.GetText());
        }

        [TestCase(-2, 0)]
        [TestCase(3, 3)]
        [TestCase(9, 5)]
        public void ARatingShowsThatManySegments(int rating, int shown)
        {
            RoleCreationScreen screen = Screen();
            screen.ShowBars(screen.barsA, rating);
            Assert.AreEqual(shown, Shown(screen.barsA));
        }

        [Test]
        public void AClassShowsItsRecordFromThePlayerTable()
        {
            RoleCreationScreen screen = Screen();
            screen.classNameColours = new[] { Color.White, Color.Red, Color.White, Color.White };
            screen.SelectClass(1);
            Assert.AreEqual(1, screen.classIndex);
            Assert.AreEqual("Mage", screen.classNameLabel.GetText());
            Assert.AreEqual(Color.Red, screen.classNameLabel.GetColor());
            Assert.AreEqual(new[] { 2, 4, 5, 2 }, new[] { Shown(screen.barsA), Shown(screen.barsB), Shown(screen.barsC), Shown(screen.barsD) },
                            "bars A..D show ratings B, C, A and D");
            Assert.AreSame(screen.GetClassRecord(1), screen.GetClassRecord(1), "kept once made");
            Assert.IsNull(screen.GetClassRecord(-1));
            Assert.IsNull(screen.GetClassRecord(7));
        }

        [Test]
        public void ANewRoleListRemembersItsLastRole()
        {
            const long id = (1L << 32) + 9;
            Hub.refH = new List<SocketStruct093> { new SocketStruct093 { Field1 = 4 }, new SocketStruct093 { Field1 = id } };
            Screen().OnRoleList();
            long stored;
            Assert.IsTrue(RoleFields.TryGetLastRoleId(out stored));
            Assert.AreEqual(id, stored);
        }
    }
}
