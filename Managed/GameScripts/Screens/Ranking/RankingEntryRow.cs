// One player of the challenge list: rank, name, level and character-type icon; its button
// challenges that player while attempts remain.
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Net;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Ranking
{
    public class RankingEntryRow : MonoBehaviour
    {
        public const int AttemptsCountId = 2;
        public const int NoAttemptsTextId = 4042;
        public const string LevelPrefix = "Lv.";
        // The classes' faces by character type: warrior, mage, archer.
        public static readonly string[] TypeSprites = { "class warrior", "class mage", "class archer" };

        public UITextWidget rankLabel;
        public UITextWidget nameLabel;
        public UITextWidget levelLabel;
        public UIImageWidget typeIcon;
        public StructPvaiPlayer entry;

        public static string TypeSprite(int type) { return type >= 0 && type < TypeSprites.Length ? TypeSprites[type] : ""; }

        public void Show(StructPvaiPlayer shown)
        {
            entry = shown;
            rankLabel.SetText(shown.Field1.ToString(CultureInfo.InvariantCulture));
            nameLabel.SetText(shown.Field2 ?? "");
            levelLabel.SetText(LevelPrefix + shown.Field4.ToString(CultureInfo.InvariantCulture));
            typeIcon.SetSpriteName(TypeSprite(shown.Field5));
            GameObject icon = typeIcon.GameObjectGetter();
            icon.SetActiveRecursively(false);
            icon.SetActive(true);
        }

        public void Challenge()
        {
            GameEventHub hub = Singleton<GameEventHub>.instance;
            if (hub.GetPlayerCount(AttemptsCountId) <= 0)
            {
                GameEventHub.RaiseTextMessage(NoAttemptsTextId, null);
                return;
            }
            hub.battleMembers.Clear();
            MsgSender.Send11203(entry.Field3, 1);
        }
    }
}
