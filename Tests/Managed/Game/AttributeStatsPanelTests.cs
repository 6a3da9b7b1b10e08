// The attribute statistics: the fifteen lines with their labels and values, a label without its
// text row, no record, and the events that refresh the lines and the one that does not.
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Character;
using NUnit.Framework;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class AttributeStatsPanelTests
    {
        // Line, label text id, attribute record field (the page's value + 2).
        static readonly int[,] Lines =
        {
            { 1, 9042, 12 }, { 2, 9036, 15 }, { 3, 9034, 11 }, { 4, 9040, 16 }, { 5, 9041, 13 }, { 6, 9035, 14 },
            { 8, 9028, 19 }, { 9, 9031, 5 }, { 10, 9037, 6 }, { 11, 5406, 4 }, { 12, 5405, 3 }, { 13, 9033, 9 },
            { 14, 9039, 10 }, { 15, 9369, 18 }, { 16, 5404, 2 },
        };

        static UITextWidget Line(AttributeStatsPanel panel, int n)
        {
            return (UITextWidget)typeof(AttributeStatsPanel).GetField("statText" + n).GetValue(panel);
        }

        static AttributeStatsPanel Panel(CharacterBench bench)
        {
            var panel = bench.Script<AttributeStatsPanel>("attribute page");
            for (int n = 1; n <= 16; n++)
                typeof(AttributeStatsPanel).GetField("statText" + n).SetValue(panel, bench.Text("line " + n));
            return panel;
        }

        [Test]
        public void TheFifteenLinesShowTheirLabelsAndValues()
        {
            using (var bench = new CharacterBench())
            {
                for (int i = 0; i < Lines.GetLength(0); i++)
                    CharacterBench.Label(Lines[i, 1], "L" + Lines[i, 1]);
                FixtureTexts.Remove(9369);
                CharacterBench.Hub.playerHeader = CharacterBench.Attributes();
                AttributeStatsPanel panel = Panel(bench);
                CharacterBench.Enable(panel);
                for (int i = 0; i < Lines.GetLength(0); i++)
                {
                    int field = Lines[i, 2];
                    string label = Lines[i, 1] == 9369 ? "" : "L" + Lines[i, 1];
                    Assert.AreEqual("[c8b078]" + label + "[-] [ffffff]" + (field * 101) + "[-]", Line(panel, Lines[i, 0]).GetText(), "line " + Lines[i, 0]);
                }
                Assert.AreEqual("", Line(panel, 7).GetText() ?? "", "line 7 is never written");
            }
        }

        [Test]
        public void AttributeChangesAndThePlayerDataRefreshButAnExperienceChangeDoesNot()
        {
            using (var bench = new CharacterBench())
            {
                CharacterBench.Label(5404, "HP");
                AttributeStatsPanel panel = Panel(bench);
                panel.statText16.SetText("before");
                CharacterBench.Enable(panel);
                Assert.AreEqual("before", panel.statText16.GetText(), "no attribute record");

                CharacterBench.Hub.playerHeader = new socket_struct.SocketStruct088 { Field2 = 10 };
                GameEventHub.RaiseSignal140(true);
                Assert.AreEqual("before", panel.statText16.GetText());
                GameEventHub.RaiseSignal134();
                Assert.AreEqual("[c8b078]HP[-] [ffffff]10[-]", panel.statText16.GetText());
                CharacterBench.Hub.playerHeader.Field2 = 11;
                GameEventHub.RaiseSignal173();
                Assert.AreEqual("[c8b078]HP[-] [ffffff]11[-]", panel.statText16.GetText());
            }
        }
    }
}
