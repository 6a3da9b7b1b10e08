// Each drawn figure in its clips, halfway through, compared with its reference picture: a sheet
// cut wrong, a sprite of another figure, a clip keyed to the wrong cells or drawn at the wrong
// pivot changes the picture. Every figure is drawn in every clip it has: the classes, the monsters
// and the boss in their battle clips and attacks, the pets, and the town's people idling, walking
// and talking.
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
            var battle = new[] { "idle", "walk", "hit", "death", "victory" };
            var fighters = new List<string[]>
            {
                new[] { "warrior", "cleave", "whirl" }, new[] { "mage", "flare", "frost nova" }, new[] { "archer", "volley", "piercing shot" },
                new[] { "monster 20", "cleave", "whirl" },
            };
            for (int kind = 11; kind <= 19; kind++)
                fighters.Add(new[] { "monster " + kind, "attack" });
            foreach (string[] fighter in fighters)
            {
                foreach (string clip in battle)
                    yield return Case(fighter[0], clip);
                for (int attack = 1; attack < fighter.Length; attack++)
                    yield return Case(fighter[0], fighter[attack]);
            }
            foreach (string pet in new[] { "pet", "pet 2" })
                foreach (string clip in new[] { "idle", "walk", "attack", "victory" })
                    yield return Case(pet, clip);
            for (int npc = 1; npc <= 6; npc++)
                foreach (string clip in new[] { "idle", "walk", "talk" })
                    yield return Case("npc " + npc, clip);
            yield return Case("npc 7", "idle");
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
