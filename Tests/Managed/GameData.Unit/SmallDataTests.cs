// Packed ids and the two dotted version classes.
using System;
using GameScripts.Config;
using GameScripts.GameData;
using NUnit.Framework;

namespace GameDataTests
{
    [TestFixture]
    public class SmallDataTests
    {
        [Test]
        public void PackedIdsSplitBackIntoTheirParts()
        {
            Assert.AreEqual(12293, PackedItemId.Pack(3, 5));
            Assert.AreEqual(3, PackedItemId.HighPart(12293));
            Assert.AreEqual(5, PackedItemId.LowPart(12293));
            Assert.AreEqual(-1, PackedItemId.HighPart(PackedItemId.Pack(-1, 7)), "the high part keeps its sign");
            Assert.AreEqual(7, PackedItemId.LowPart(PackedItemId.Pack(-1, 7)));
        }

        [TestCase(-1, int.MaxValue)]
        [TestCase(0, 1)]
        [TestCase(-2, -2)]
        [TestCase(9, 9)]
        public void NormalizeLimitReadsMinusOneAsNoLimitAndZeroAsOne(int limit, int expected)
        {
            Assert.AreEqual(expected, PackedItemId.NormalizeLimit(limit));
        }

        [TestCase("x.1.2.3", "1.2.3")]
        [TestCase("9.1.2.3", "1.2.3")]
        [TestCase("1.2.3", "0.0.0")]
        [TestCase("a..2.3", null)]
        [TestCase("", "0.0.0")]
        public void BothVersionFormsReadTheLastThreeOfFourParts(string text, string expected)
        {
            if (expected == null)
            {
                Assert.Throws<FormatException>(() => DottedVersion.Parse(text), "an empty part is no number");
                Assert.Throws<FormatException>(() => VersionNumber.Parse(text));
                return;
            }
            DottedVersion dotted = DottedVersion.Parse(text);
            VersionNumber version = VersionNumber.Parse(text);
            Assert.AreEqual(expected, dotted.ToString());
            Assert.AreEqual(expected, version.ToString());
            Assert.AreEqual(text, dotted.Text);
            Assert.AreEqual(text, version.text);
        }

        [Test]
        public void VersionNumbersKeepMajorMinorAndRevisionApart()
        {
            VersionNumber p = VersionNumber.Parse("p.4.5.6");
            VersionNumber q = VersionNumber.Parse("q.4.5.6");
            Assert.AreEqual(new[] { 4, 5, 6 }, new[] { p.major, p.minor, p.revision });
            Assert.AreEqual(new[] { p.major, p.minor, p.revision }, new[] { q.major, q.minor, q.revision });
            DottedVersion dotted = DottedVersion.Parse("v.7.8.9");
            Assert.AreEqual(new[] { 7, 8, 9 }, new[] { dotted.major, dotted.minor, dotted.build });
            Assert.AreEqual(string.Empty, new DottedVersion().Text);
        }
    }
}
