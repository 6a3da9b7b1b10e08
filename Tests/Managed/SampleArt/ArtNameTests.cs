// The names of the drawn art: every one the main data lists for it (the generator's resource
// lines) loads as the kind of object its path says (a sound decoded to its length), and every
// clip, sprite set and graph the battle tables (the goods' sprite sets among them) and the actor
// animation table name is there, and every icon and portrait the tables name; the drawn clips'
// battle events point inside their clips at real sounds.
using System;
using System.Collections.Generic;
using System.IO;
using System.Text.RegularExpressions;
using GameScripts.Battle;
using GameScripts.GameData.Town;
using GameScripts.Screens.BattleViews;
using GameScripts.Screens.Copies;
using GameScripts.Sprites;
using GameScripts.Tables;
using GameScripts.Widgets;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using UIKit;

namespace SampleArtTests
{
    [TestFixture]
    public class ArtNameTests
    {
        // Rows from this id on belong to the tests' small battle; the monk (4) is a test figure.
        const int FixtureRows = 10000, TestFigure = 4;
        const string NoName = "none";

        static ExlTable Table(string name)
        {
            var asset = Resources.LoadByPath("tables/" + name) as ExlTableAsset;
            Assert.IsNotNull(asset, "the table " + name);
            return asset.LoadTable();
        }

        // The text cells of the columns whose names match, in the game's rows (the rows of the ids
        // given left out too).
        static IEnumerable<string> Names(ExlTable table, Predicate<string> column, params int[] leftOut)
        {
            var names = new List<string>();
            for (int r = 0; r < table.RowCount; r++)
            {
                ExlRow_kx row = table.GetRowAt(r);
                int id = (int)row.GetCell(0);
                if (id >= FixtureRows || Array.IndexOf(leftOut, id) >= 0)
                    continue;
                for (int c = 1; c < table.ColumnCount; c++)
                {
                    var text = row.GetCell(c) as string;
                    if (column(table.GetColumnName(c)) && !string.IsNullOrEmpty(text) && text.Trim() != NoName)
                        names.Add(text.Trim());
                }
            }
            return names;
        }

        static void AssertAll<T>(IEnumerable<string> names, string what) where T : TarnuEngine.Object
        {
            var missing = new List<string>();
            int count = 0;
            foreach (string name in names)
            {
                count++;
                if (!(Resources.LoadByPath(name) is T))
                    missing.Add(name);
            }
            Assert.Greater(count, 0, "names of " + what);
            Assert.IsEmpty(missing, what + " that are not " + typeof(T).Name + "s of the data");
        }

        [Test]
        public void TheBattleTablesNameClipsSetsAndGraphsOfTheData()
        {
            var clipColumn = new Regex("^(anim[0-9]+|[a-z]+anim|extraanim[ab])$");
            AssertAll<SpriteAnimationClip>(Names(Table("battle_model"), c => clipColumn.IsMatch(c)), "battle_model's clips");
            foreach (string fighters in new[] { "battle_player", "battle_monster" })
            {
                AssertAll<SpriteSetAsset>(Names(Table(fighters), c => c == "textureseta1" || c == "texturesetb1", TestFigure), fighters + "'s sprite sets");
                AssertAll<AnimGraphAsset>(Names(Table(fighters), c => c == "clipsetname", TestFigure), fighters + "'s graphs");
            }
            AssertAll<SpriteAnimationClip>(Names(Table("battle_effect"), c => c == "name"), "battle_effect's clips");
            AssertAll<SpriteAnimationClip>(Names(Table("battle_bullet"), c => c == "flightclipname"), "battle_bullet's flight clips");
            AssertAll<SpriteSetAsset>(Names(Table("battle_goods"), c => c == "spritenamea" || c == "spritenameb"), "battle_goods' sprite sets");
            AssertAll<SpriteSetAsset>(Names(Table("battle_pet_model"), c => c == "asseta" || c == "assetb"), "battle_pet_model's sprite sets");
            AssertAll<SpriteAnimationClip>(Names(Table("table012"), c => c != "id"), "the actor animation table's clips");
        }

        // The icons that the screens load by name from the icon folder: the items', the features'
        // and the union skills', and the default icon that stands in for a name without one; and
        // the team dungeons' icons, named by their whole path.
        [Test]
        public void TheTablesIconNamesAreTexturesOfTheIconFolder()
        {
            var names = new List<string> { ItemIcon.DefaultIconName, CopyIcons.DefaultIconName };
            names.AddRange(Names(Table("table007"), c => c == "icon"));
            names.AddRange(Names(Table("feature"), c => c == "icon"));
            names.AddRange(Names(Table("union_skill"), c => c == "icon"));
            AssertAll<Texture2D>(names.ConvertAll(name => TextureMaterialCache.FolderPrefix + name), "the tables' icons");
            AssertAll<Texture2D>(Names(Table("pve_dungeon"), c => c == "icon"), "the team dungeons' icons (by their full path)");
        }

        // The portraits the town's talk panel and the guide's talk load by the NPC table's paths.
        [Test]
        public void TheNpcTablesPortraitsAreTextures()
        {
            AssertAll<Texture2D>(Names(Table("table036"), c => c == TownTables.PortraitColumn), "the NPCs' portraits");
        }

        // The scene music the battle stages name and the sounds the scripts load by path.
        [Test]
        public void TheStagesMusicAndTheScriptsSoundsAreSounds()
        {
            AssertAll<AudioClip>(Names(Table("battle_stage"), c => c == "music"), "the battle stages' music");
            AssertAll<AudioClip>(new[] { BattleScorePanel.ChimePath, PlayerRoster.SceneMusicClipName }, "the scripts' sounds");
        }

        // The generator's resource lines as the main data holds them: path, file and local id.
        static IEnumerable<string> ListedPaths()
        {
            var line = new Regex("first = \"([^\"]+)\", second = ref \"[^\"]+\" [0-9]+");
            foreach (string text in File.ReadAllLines(Environment.GetEnvironmentVariable("TARNU_ART_RESOURCES")))
            {
                Match match = line.Match(text);
                Assert.IsTrue(match.Success, "a resource line: " + text);
                yield return match.Groups[1].Value;
            }
        }

        // The goods table's sprite names are sprite sets.
        static readonly List<string> GoodsSets = new List<string>(Names(Table("battle_goods"), c => c == "spritenamea" || c == "spritenameb"));

        static Type KindOf(string path)
        {
            if (GoodsSets.Contains(path))
                return typeof(SpriteSetAsset);
            if (path.StartsWith("icon/") || path.StartsWith("backdrops/") || path.StartsWith("ui/pad ") || path.StartsWith("portrait "))
                return typeof(Texture2D);
            if (path.StartsWith("sounds/") || path.StartsWith("music/"))
                return typeof(AudioClip);
            if (path.StartsWith("fonts/"))
                return typeof(BitmapFont);
            if (path == "ui/skin atlas")
                return typeof(UISpriteAtlas);
            if (path.EndsWith("/set a") || path.EndsWith("/set b") || path.EndsWith("_a") || path.EndsWith("_b") || path.StartsWith("pets/"))
                return typeof(SpriteSetAsset);
            return typeof(SpriteAnimationClip);
        }

        [Test]
        public void EveryListedArtNameLoadsAsItsKind()
        {
            var wrong = new List<string>();
            int count = 0;
            foreach (string path in ListedPaths())
            {
                count++;
                TarnuEngine.Object loaded = Resources.LoadByPath(path);
                if (loaded == null || !KindOf(path).IsInstanceOfType(loaded))
                    wrong.Add(path + " (" + (loaded != null ? loaded.GetType().Name : "missing") + ")");
                else if (loaded is AudioClip && !(((AudioClip)loaded).length > 0.05f))
                    wrong.Add(path + " (a sound of " + ((AudioClip)loaded).length + " s)");
            }
            Assert.Greater(count, 300, "the art's resource lines");
            Assert.IsEmpty(wrong, "names that do not load as their kind");
        }

        [Test]
        public void TheSkinAtlasCellsLieApartInsideItsTexture()
        {
            var atlas = (UISpriteAtlas)Resources.LoadByPath("ui/skin atlas");
            Texture texture = atlas.GetTexture();
            Assert.IsNotNull(texture, "the skin's texture");
            List<SpriteEntry> sprites = atlas.GetSpriteList();
            Assert.Greater(sprites.Count, 10);
            for (int i = 0; i < sprites.Count; i++)
            {
                Rect outer = sprites[i].outer, inner = sprites[i].inner;
                Assert.IsTrue(outer.MinXGetter() >= 0 && outer.MinYGetter() >= 0 && outer.MaxXGetter() <= texture.WidthGetter() && outer.MaxYGetter() <= texture.HeightGetter(), sprites[i].name + " inside the texture");
                Assert.IsTrue(inner.MinXGetter() >= outer.MinXGetter() && inner.MinYGetter() >= outer.MinYGetter() && inner.MaxXGetter() <= outer.MaxXGetter() && inner.MaxYGetter() <= outer.MaxYGetter(), sprites[i].name + "'s slice inside it");
                for (int k = 0; k < i; k++)
                {
                    Rect other = sprites[k].outer;
                    bool apart = outer.MaxXGetter() <= other.MinXGetter() || other.MaxXGetter() <= outer.MinXGetter() || outer.MaxYGetter() <= other.MinYGetter() || other.MaxYGetter() <= outer.MinYGetter();
                    Assert.IsTrue(apart, sprites[i].name + " overlaps " + sprites[k].name);
                }
            }
        }

        [Test]
        public void TheAttacksSignalTheirHitOrLaunchInsideTheClipWithARealSound()
        {
            int signals = 0;
            foreach (string path in Names(Table("table012"), c => c == "attack" || c == "skill1" || c == "skill2"))
            {
                var clip = (SpriteAnimationClip)Resources.LoadByPath(path);
                bool signalled = false;
                foreach (SpriteAnimationEvent animationEvent in clip.events)
                {
                    Assert.That(animationEvent.frame, Is.InRange(0, clip.lastFrame), path + ": " + animationEvent.functionName);
                    if (animationEvent.functionName == "OnSoundEvent")
                        Assert.IsInstanceOf<AudioClip>(animationEvent.objectParameter, path + "'s sound");
                    if (animationEvent.functionName == "OnSignalEvent")
                    {
                        signalled = true;
                        Assert.AreEqual(0, animationEvent.intParameter, path + ": the hit or launch signal fires the attack's own skill");
                    }
                }
                if (signalled)
                    signals++;
                else if (path != "figure/attack")
                    Assert.Fail(path + " has no hit or launch signal");
            }
            Assert.Greater(signals, 10);
        }
    }
}
