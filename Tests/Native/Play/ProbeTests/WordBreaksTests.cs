// The layout check's judgement of wrapped lines, on the texts as written and as the wrap shows them.
using NUnit.Framework;
using PlayProbe;

namespace PlayProbeTests
{
    [TestFixture]
    public class WordBreaksTests
    {
        [TestCase("Something went wrong.", "Something went wro\nng.", Result = "wro / ng.")]
        [TestCase("Diamonds: 50", "Diamonds: 5\n0", Result = "5 / 0")]
        [TestCase("It was lost.", "It wa\ns lost.", Result = "wa / s")]
        [TestCase("It was lost at the gate.", "It was\nlost at th\ne gate.", Result = "th / e")]
        // Breaks at spaces (kept or dropped), explicit line breaks, and a word wider than its line
        // broken where its line has no space to break at, pass.
        [TestCase("Something went wrong.", "Something went\nwrong.", Result = "")]
        [TestCase("Something went wrong.", "Something went \nwrong.", Result = "")]
        [TestCase("Something went wrong.", "Something\nwent\nwrong.", Result = "")]
        [TestCase("Unbreakablewordthatruns", "Unbreakablewo\nrdthatruns", Result = "")]
        [TestCase("a Unbreakablewordthatruns", "a\nUnbreakablewo\nrdthatruns", Result = "")]
        [TestCase("Two\nlines", "Two\nlines", Result = "")]
        // A shown text that is not the written one wrapped (a password's mask) is not judged.
        [TestCase("Shown otherwise", "******", Result = "")]
        [TestCase("", "", Result = "")]
        public string FindsTheWordBrokenWhereItsLineHeldASpace(string written, string shown)
        {
            return WordBreaks.FindBreakInsideWord(written, shown);
        }
    }
}
