// One row of the ranking board: rank (an image and a text in the rank's colour), name, value and
// state; a styled row of another player opens his detail when touched.
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Ranking
{
    public class RankingRow : MonoBehaviour
    {
        public const string PlainPrefix = "";
        public const string HighlightPrefix = "[ffd700]";
        public const string DefaultSprite = "framed";
        static readonly int[] SpriteRanks = { 1, 2, 3, 11 };
        // The first three places' medals (gold, silver, bronze); the eleventh place's mark.
        static readonly string[] RankSprites = { "rank medal 1", "rank medal 2", "rank medal 3", "green" };
        static readonly int[][] Colours =
        {
            new[] { 255, 103, 12 }, new[] { 255, 206, 12 }, new[] { 200, 69, 255 }, new[] { 42, 204, 238 }, new[] { 102, 227, 40 },
        };

        public UIImageWidget rankImage;
        public UITextWidget rankText;
        public UITextWidget nameText;
        public UITextWidget valueText;
        public UITextWidget stateText;
        public Behaviour highlight;
        public RankingBoard owner;
        public string playerName = "";
        public string textPrefix = PlainPrefix;
        public long playerId = -1;

        static string Number(int n) { return n.ToString(CultureInfo.InvariantCulture); }

        public static Color ColourFor(int rank)
        {
            if (rank < 1 || rank > Colours.Length)
                return new Color(1f, 1f, 1f, 1f);
            int[] c = Colours[rank - 1];
            return new Color(c[0] / 255f, c[1] / 255f, c[2] / 255f, 1f);
        }

        public static string SpriteFor(int rank)
        {
            int at = System.Array.IndexOf(SpriteRanks, rank);
            return at >= 0 ? RankSprites[at] : DefaultSprite;
        }

        public static string StateText(int state) { return ExlTableSet.GetText(state == 0 ? 1006 : state == 1 ? 1007 : 1008) ?? ""; }

        public void Setup(int rank, string name, int state, int value)
        {
            textPrefix = rank == Singleton<GameEventHub>.instance.secondRankingRecord.ownPlacing ? HighlightPrefix : PlainPrefix;
            rankImage.SetSpriteName(DefaultSprite);
            rankText.SetText(textPrefix + Number(rank));
            nameText.SetText(textPrefix + name);
            valueText.SetText(textPrefix + Number(value));
            stateText.SetText(textPrefix + StateText(state));
            if (highlight != null)
                highlight.enabled = false;
        }

        public void SetupStyled(int rank, string name, int state, int value, long id, string extraText, bool styled)
        {
            if (!styled)
            {
                Setup(rank, name, state, value);
                return;
            }
            Color colour = ColourFor(rank);
            if (rank < 0)
            {
                rankImage.GameObjectGetter().SetActive(false);
                rankText.SetText("");
            }
            else
            {
                rankImage.SetSpriteName(SpriteFor(rank));
                rankText.SetText(Number(rank));
            }
            rankText.SetColor(colour);
            valueText.SetText(value < 0 ? "" : Number(value));
            valueText.SetColor(colour);
            stateText.SetText(state < 0 ? "" : StateText(state));
            if (state >= 0 && extraText != null)
                stateText.SetText(extraText);
            stateText.SetColor(colour);
            nameText.SetText(name ?? "");
            nameText.SetColor(colour);
            playerId = id;
            playerName = name ?? "";
            if (highlight != null)
                highlight.enabled = false;
        }

        void OnClick()
        {
            if (playerId < 0)
                return;
            if (highlight != null)
                highlight.enabled = true;
            if (owner != null)
                owner.OnRowTouched(GameObjectGetter(), playerName, playerId);
        }

        public static void RequestPlayerInfo(long id)
        {
            if (id >= 0 && !GameEventHub.IsOwnId(id))
                MsgSender.Send114(id);
        }
    }
}
