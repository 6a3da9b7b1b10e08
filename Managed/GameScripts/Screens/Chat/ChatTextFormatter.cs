// The chat's text toolkit: the emoticon codes of the emoticon atlas ("/e" and three digits, code i
// naming sprite i), finding them in a message, wrapping a message into lines without cutting a code,
// and the colour markup of the text widgets by chat channel; also the message colours other panels
// take by index. One shared instance (Singleton<ChatTextFormatter>) keeps the marks of the last text
// parsed; the tables are class-wide.
using System.Collections.Generic;
using System.Globalization;
using System.Text;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Chat
{
    public struct EmoticonMark
    {
        public int position;
        public string spriteName;

        public EmoticonMark(int position, string spriteName)
        {
            this.position = position;
            this.spriteName = spriteName;
        }
    }

    public class ChatTextFormatter
    {
        public const int codeLength = 5;
        public const char CodeMarkerChar = '/';
        public const string CodeMarker = "/";
        public const string CodePrefix = "/e";
        public const string FirstFill = "00";
        // Also the rank table's "no tag" cell.
        public const string SecondFill = "0";
        // As wide as an emoticon sprite drawn over it, and as long as a code.
        public const string Filler = "     ";
        public const string Pad = " ";
        // The text widgets' colour markup: "[rrggbb]" opens a colour, "[-]" closes it.
        public const string TagOpen = "[";
        public const string TagEnd = "]";
        public const string TagFormat = TagOpen + "{0}" + TagEnd;
        public const string TagClose = "[-]";
        public const int ChannelTextBase = 6;
        // An emoticon stands this far (text units) above its line's middle.
        public const float EmoticonRaise = 0.5f;

        public static readonly Color[] messageColours;
        public static readonly string[] channelCodesA;
        public static readonly string[] channelCodesB;
        public static readonly string[] channelCodesC;
        public const string nameColourCode = "7FD4FF";
        public static readonly Dictionary<string, string> codeToSprite = new Dictionary<string, string>();
        public static readonly List<string> codes = new List<string>();

        public readonly List<EmoticonMark> marks = new List<EmoticonMark>();

        static ChatTextFormatter()
        {
            messageColours = new[] { Color.White, new Color(1.0f, 0.608f, 0.0f, 1f), Color.Red, Color.Yellow,
                                     new Color(0.0f, 0.5647f, 0.9725f, 1f), new Color(0f, 0f, 0f, 0f) };
            const string W = "FFFFFF", P = "FFE066", Q = "66FF66", R = "FF80FF", S = "66CCFF", T = "FF9933",
                         U = "33CC33", V = "3399FF", X = "CCCCCC";
            channelCodesA = new[] { W, P, Q, R, S, T, W };
            channelCodesB = new[] { W, P, U, Q, V, X, W };
            channelCodesC = new[] { W, P, Q, R, S, X, W };
        }

        public static ChatTextFormatter Shared { get { return Singleton<ChatTextFormatter>.instance; } }

        // Code i names sprite i of the atlas.
        public void Init(UISpriteAtlas atlas)
        {
            ClearCodes();
            if (atlas == null)
                return;
            List<SpriteEntry> sprites = atlas.GetSpriteList();
            for (int i = 0; sprites != null && i < sprites.Count; i++)
            {
                string number = i.ToString(CultureInfo.InvariantCulture);
                string code = CodePrefix + (i < 10 ? FirstFill + number : i < 100 ? SecondFill + number : number);
                codes.Add(code);
                AddCode(code, sprites[i].name);
            }
        }

        public void ClearCodes()
        {
            codeToSprite.Clear();
            codes.Clear();
        }

        public void AddCode(string code, string spriteName) { codeToSprite[code] = spriteName; }

        public bool HasCode(string code) { return code != null && codeToSprite.ContainsKey(code); }

        // The text without markup, every known code replaced by the filler; marks records where.
        public string ExtractEmoticons(string text)
        {
            marks.Clear();
            var built = new StringBuilder(UIKitTools.StripColorSymbols(text) ?? "");
            for (int i = 0; i <= built.Length;)
            {
                int b = built.ToString().IndexOf(CodeMarker, i, System.StringComparison.Ordinal);
                string sprite;
                if (b >= 0 && b <= built.Length - codeLength && codeToSprite.TryGetValue(built.ToString(b, codeLength), out sprite))
                {
                    built.Remove(b, codeLength);
                    built.Insert(b, Filler);
                    marks.Add(new EmoticonMark(b, sprite));
                    i = b + codeLength;
                }
                else
                    i++;
            }
            return built.ToString();
        }

        // The text without markup wrapped to width (font units) by the font, as lines.
        public string[] WrapLines(string text, float width, UIBitmapFont font)
        {
            string stripped = UIKitTools.StripColorSymbols(text) ?? "";
            string wrapped = font != null ? font.WrapText(stripped, width, true, true) : stripped;
            return RepairCutCodes(wrapped.Split('\n'));
        }

        // A code cut by a line break moves whole to the end of its first line; the next line is padded
        // where its start was.
        public string[] RepairCutCodes(string[] lines)
        {
            for (int i = 0; i + 1 < lines.Length; i++)
            {
                string line = lines[i];
                int p = line.LastIndexOf(CodeMarkerChar);
                int tail = line.Length - p;
                if (p < 0 || tail >= codeLength)
                    continue;
                int missing = codeLength - tail;
                string next = lines[i + 1];
                if (next.Length < missing)
                    continue;
                string candidate = line.Substring(p) + next.Substring(0, missing);
                if (!HasCode(candidate))
                    continue;
                lines[i] = line.Substring(0, p) + candidate;
                var padded = new StringBuilder();
                for (int k = 0; k < missing; k++)
                    padded.Append(Pad);
                lines[i + 1] = padded + next.Substring(missing);
            }
            return lines;
        }

        // The channel's name (text 6 + channel) before the text without markup delimiters.
        public string ChannelPrefix(int channel, string text)
        {
            string name = ExlTableSet.LookupText(channel + ChannelTextBase) ?? "";
            return name + (text ?? "").Replace(TagOpen, "").Replace(TagEnd, "");
        }

        public string ColourA(string text, int channel) { return Wrap(text, channel, channelCodesA); }

        // The index is checked against the B table; the colour is always the name colour.
        public string ColourName(string text, int channel)
        {
            return channel < 0 || channel >= channelCodesB.Length ? text : OpenTag(nameColourCode) + text + TagClose;
        }

        public string ColourC(string text, int channel) { return Wrap(text, channel, channelCodesC); }

        public static string OpenTag(string colourCode) { return TagOpen + colourCode + TagEnd; }

        static string Wrap(string text, int channel, string[] table)
        {
            if (channel < 0 || channel >= table.Length)
                return text;
            return OpenTag(table[channel]) + text + TagClose;
        }

        // The printed width of the first count characters without markup, as (width, 0, 0).
        public Vector3 MeasurePrefix(string text, int count, UIBitmapFont font)
        {
            return new Vector3(MeasureWidth(text, count, font), 0f, 0f);
        }

        public static float MeasureWidth(string text, int count, UIBitmapFont font)
        {
            string stripped = UIKitTools.StripColorSymbols(text) ?? "";
            string measured = stripped.Substring(0, System.Math.Min(System.Math.Max(count, 0), stripped.Length));
            return font != null ? font.MeasureText(measured, 0, true).x : 0f;
        }

        public void PlaceSprite(string spriteName, float x, float y, float z, Transform parent, GameObject sprite)
        {
            PlaceEmoticon(sprite, spriteName, new Vector3(x, y, z), parent);
        }

        // A shown clone of the emoticon prefab placed as PlaceEmoticon places it.
        public static GameObject CloneEmoticon(GameObject prefab, string spriteName, Vector3 position, Transform parent)
        {
            var sprite = (GameObject)Object.Clone(prefab);
            sprite.SetActive(true);
            PlaceEmoticon(sprite, spriteName, position, parent);
            return sprite;
        }

        // The sprite under parent at scale 1.5, shown with the named sprite.
        public static void PlaceEmoticon(GameObject sprite, string spriteName, Vector3 position, Transform parent)
        {
            Transform placed = sprite.transform;
            placed.parent = parent;
            var image = sprite.GetComponent<UIImageWidget>();
            WidgetSetters.Sprite(image, spriteName);
            placed.LocalScaleSetter(new Vector3(1.5f, 1.5f, 1f));
            placed.LocalPositionSetter(position);
        }
    }
}
