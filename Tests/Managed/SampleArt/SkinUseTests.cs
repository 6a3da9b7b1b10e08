// No dead art in the skin: every piece of the skin's atlas is drawn by some screen, through a screen
// sprite of the skin's template that something names; and every screen sprite is named by
// something: a string of a script of the sample's prefabs or of the prefabs their scripts hold (a
// widget's sprite name, a script's list of names), a text cell of a table, or a text of the game's scripts, which pick names by state (a
// name's prefix before a number counts for the numbered names). And no widget drawn with the skin
// names a sprite it lacks.
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Text.RegularExpressions;
using GameScripts.Tables;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace SampleArtTests
{
    [TestFixture]
    public class SkinUseTests
    {
        const string TablePrefix = "tables/";
        static readonly Regex ResourceLine = new Regex("first = \"([^\"]+)\", second = ref ");
        static readonly Regex TextLiteral = new Regex("\"((?:[^\"\\\\\\n]|\\\\.)*)\"");
        static readonly Regex NumberedName = new Regex("^(.*[^0-9])[0-9]+$");

        UISpriteAtlas skin;
        readonly HashSet<string> named = new HashSet<string>();
        // The screen sprites by name, from the atlases of the skin's texture that the prefabs' widgets draw with.
        readonly Dictionary<string, SpriteEntry> screenSprites = new Dictionary<string, SpriteEntry>();
        // The prefabs' widgets on the skin that name a sprite it does not have.
        readonly List<string> missing = new List<string>();
        readonly HashSet<GameObject> visited = new HashSet<GameObject>();

        [TestFixtureSetUp]
        public void CollectTheNames()
        {
            skin = (UISpriteAtlas)Resources.LoadByPath("ui/skin atlas");
            Texture skinTexture = skin.GetTexture();
            foreach (string line in File.ReadAllLines(Environment.GetEnvironmentVariable("TARNU_MAIN_DATA")))
            {
                Match match = ResourceLine.Match(line);
                if (!match.Success)
                    continue;
                if (match.Groups[1].Value.StartsWith(TablePrefix))
                {
                    AddCellTexts(match.Groups[1].Value);
                    continue;
                }
                var prefab = Resources.LoadByPath(match.Groups[1].Value) as GameObject;
                if (prefab != null)
                    AddPrefab(match.Groups[1].Value, prefab, skinTexture);
            }
            string scripts = Environment.GetEnvironmentVariable("TARNU_GAME_SCRIPTS");
            foreach (string file in Directory.GetFiles(scripts, "*.cs", SearchOption.AllDirectories))
                foreach (Match literal in TextLiteral.Matches(File.ReadAllText(file)))
                    named.Add(literal.Groups[1].Value);
        }

        // A prefab's widgets and strings, and those of the prefabs its scripts hold (a list's row or
        // dot, which the list makes at run time), each once, under the resource that reaches it.
        void AddPrefab(string resource, GameObject prefab, Texture skinTexture)
        {
            if (!visited.Add(prefab))
                return;
            var held = new List<GameObject>();
            foreach (MonoBehaviour behaviour in prefab.ComponentsInChildren<MonoBehaviour>(true))
            {
                AddFieldTexts(behaviour, held);
                var widget = behaviour as UIImageWidget;
                UISpriteAtlas atlas = widget != null ? widget.GetAtlas() : null;
                if (atlas == null || atlas.GetTexture() != skinTexture)
                    continue;
                foreach (SpriteEntry entry in atlas.GetSpriteList())
                    screenSprites[entry.name] = entry;
                if (!string.IsNullOrEmpty(widget.GetSpriteName()) && atlas.GetSprite(widget.GetSpriteName()) == null)
                    missing.Add(resource + ": " + widget.GetSpriteName());
            }
            foreach (GameObject other in held)
                AddPrefab(resource, other, skinTexture);
        }

        // The text cells of a table (the tables name the icons of their rows).
        void AddCellTexts(string path)
        {
            var asset = Resources.LoadByPath(path) as ExlTableAsset;
            ExlTable table = asset != null ? asset.LoadTable() : null;
            for (int r = 0; table != null && r < table.RowCount; r++)
                for (int c = 0; c < table.ColumnCount; c++)
                {
                    var text = table.GetRowAt(r).GetCell(c) as string;
                    if (text != null)
                        named.Add(text);
                }
        }

        // The strings a behaviour holds: its string fields and lists of strings, its base classes' too;
        // and the prefabs it holds (objects at the top of their own hierarchy).
        void AddFieldTexts(MonoBehaviour behaviour, List<GameObject> held)
        {
            const BindingFlags Fields = BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.DeclaredOnly;
            for (Type type = behaviour.GetType(); type != null && type != typeof(MonoBehaviour); type = type.BaseType)
                foreach (FieldInfo field in type.GetFields(Fields))
                {
                    object value = field.GetValue(behaviour);
                    var prefab = value as GameObject;
                    if (prefab != null && prefab.transform.parent == null)
                        held.Add(prefab);
                    if (value is string)
                        named.Add((string)value);
                    else if (value is IEnumerable && !(value is string))
                        foreach (object item in (IEnumerable)value)
                            if (item is string)
                                named.Add((string)item);
                }
        }

        bool IsNamed(string name)
        {
            if (named.Contains(name))
                return true;
            Match numbered = NumberedName.Match(name);
            return numbered.Success && named.Contains(numbered.Groups[1].Value);
        }

        static bool SamePlace(Rect a, Rect b)
        {
            return a.MinXGetter() == b.MinXGetter() && a.MinYGetter() == b.MinYGetter() && a.WidthGetter() == b.WidthGetter() && a.HeightGetter() == b.HeightGetter();
        }

        [Test]
        public void EveryWidgetOnTheSkinNamesOneOfItsSprites()
        {
            Assert.IsEmpty(missing, "widgets of the prefabs (by resource) whose sprite the skin lacks");
        }

        [Test]
        public void EveryScreenSpriteOfTheSkinIsNamedBySomething()
        {
            Assert.Greater(screenSprites.Count, 10, "the screens' sprites of the skin");
            var unnamed = new List<string>();
            foreach (string name in screenSprites.Keys)
                if (!IsNamed(name))
                    unnamed.Add(name);
            Assert.IsEmpty(unnamed, "screen sprites that no prefab and no script names");
        }

        // The numbers the screens spell with sprites read: each digit has a picture of its own, by
        // its bare name and by its "digit " name.
        [Test]
        public void EachDigitSpriteShowsItsOwnPicture()
        {
            for (int digit = 0; digit < 10; digit++)
            {
                string bare = digit.ToString(System.Globalization.CultureInfo.InvariantCulture);
                Assert.IsTrue(screenSprites.ContainsKey(bare) && screenSprites.ContainsKey("digit " + bare), "digit " + bare);
                Assert.IsTrue(SamePlace(screenSprites[bare].outer, screenSprites["digit " + bare].outer), "one picture for digit " + bare);
                for (int other = 0; other < digit; other++)
                    Assert.IsFalse(SamePlace(screenSprites[bare].outer, screenSprites[other.ToString(System.Globalization.CultureInfo.InvariantCulture)].outer),
                                   digit + " and " + other + " look alike");
            }
        }

        [Test]
        public void EveryPieceOfTheSkinIsDrawnByANamedScreenSprite()
        {
            var undrawn = new List<string>();
            foreach (SpriteEntry piece in skin.GetSpriteList())
            {
                bool drawn = false;
                foreach (SpriteEntry sprite in screenSprites.Values)
                    drawn |= SamePlace(sprite.outer, piece.outer) && IsNamed(sprite.name);
                if (!drawn)
                    undrawn.Add(piece.name);
            }
            Assert.IsEmpty(undrawn, "pieces of the skin that nothing draws");
        }
    }
}
