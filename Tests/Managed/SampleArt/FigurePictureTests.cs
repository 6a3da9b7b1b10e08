// Each drawn figure in its clips, halfway through, compared with its reference picture: a sheet
// cut wrong, a sprite of another figure, a clip keyed to the wrong cells or drawn at the wrong
// pivot changes the picture. The fighters and the pet are drawn in every clip, the other monsters
// idling and attacking, the town's people idling, the second pet walking.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.InteropServices;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;

namespace SampleArtTests
{
    [TestFixture]
    public class FigurePictureTests
    {
        // A pixel differs when a channel is further than this from the reference's.
        public const int Tolerance = 24;
        // So many differing pixels pass (driver rounding on the edges).
        public const int MostDiffering = 40;

        [DllImport("__Internal")] static extern int TarnuTestHost_ComparePicture(string reference, int tolerance, string actual);

        static IEnumerable<object[]> Cases()
        {
            var all = new[] { "idle", "walk", "hit", "death", "victory" };
            var cases = new List<string[]>
            {
                new[] { "warrior", "cleave", "whirl" }, new[] { "mage", "flare", "frost nova" }, new[] { "archer", "volley", "piercing shot" },
                new[] { "monster 20", "cleave", "whirl" },
            };
            foreach (string[] fighter in cases)
            {
                foreach (string clip in all)
                    yield return Case(fighter[0], clip);
                yield return Case(fighter[0], fighter[1]);
                yield return Case(fighter[0], fighter[2]);
            }
            foreach (string clip in new[] { "idle", "walk", "attack", "victory" })
                yield return Case("pet", clip);
            for (int kind = 11; kind <= 19; kind++)
            {
                yield return Case("monster " + kind, "idle");
                yield return Case("monster " + kind, "attack");
            }
            for (int npc = 1; npc <= 7; npc++)
                yield return Case("npc " + npc, "idle");
            yield return Case("pet 2", "walk");
        }

        static object[] Case(string figure, string clip) { return new object[] { figure, clip }; }

        [TestCaseSource("Cases")]
        public void TheFigureMatchesItsPicture(string figure, string clipName)
        {
            var clip = Resources.LoadByPath("figure/" + figure + "/" + clipName) as SpriteAnimationClip;
            Assert.IsNotNull(clip, "the clip figure/{0}/{1}", figure, clipName);
            string file = figure + " " + clipName + ".png";
            string reference = Path.Combine(Environment.GetEnvironmentVariable("TARNU_ART_PICTURES"), file);
            string actualFolder = Environment.GetEnvironmentVariable("TARNU_ART_ACTUAL");
            Directory.CreateDirectory(actualFolder);
            string actual = Path.Combine(actualFolder, file);
            bool record = Environment.GetEnvironmentVariable("TARNU_RECORD_ART_PICTURES") == "1";
            using (var stage = new ArtFigureStage())
            {
                stage.Draw(clip, clip.Length * 0.5f);
                int differing = TarnuTestHost_ComparePicture(reference, Tolerance, record ? reference : actual);
                if (record)
                    return;
                Assert.That(differing, Is.InRange(0, MostDiffering), "{0} pixels differ from {1} (-1: no such reference); the drawn picture is {2}",
                            differing, reference, actual);
                File.Delete(actual);
            }
        }
    }
}
