// What the dungeon rooms and the team rooms share: the hub and the local player's record (its id,
// name and level), the texts by number (filled with arguments; a missing one is empty), the client
// settings read as integers, the friend test by name, and a label's text or a parent shown.
using System.Globalization;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rooms
{
    public static class RoomScreens
    {
        public static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public static SocketStruct102 Player { get { return Hub.Player; } }

        public static long OwnId()
        {
            SocketStruct102 player = Player;
            return player != null ? player.Field1 : 0;
        }

        public static string OwnName()
        {
            SocketStruct102 player = Player;
            return player != null ? PlayerFields.Name(player) : "";
        }

        public static int OwnLevel()
        {
            SocketStruct102 player = Player;
            return player != null ? PlayerFields.Level(player) : 0;
        }

        // The local player is told apart by the 64-bit id: names are not unique.
        public static bool IsOwn(SocketStruct093 member) { return member != null && member.Field1 == OwnId(); }

        public static string Text(int id) { return ExlTableSet.LookupText(id) ?? ""; }

        public static string Text(int id, params object[] args) { return GameEventHub.FormatOrRaw(Text(id), args); }

        public static string Decimal(long value) { return value.ToString(CultureInfo.InvariantCulture); }

        // A client setting by its number; the fallback when it is absent or no integer.
        public static int Setting(int key, int fallback)
        {
            int value;
            string text = ClientConfig.GetString(Decimal(key), null);
            return text != null && int.TryParse(text.Trim(), NumberStyles.Integer, CultureInfo.InvariantCulture, out value) ? value : fallback;
        }

        // The name is on the friend list with relation 1.
        public static bool IsFriend(string name)
        {
            return !string.IsNullOrEmpty(name) && Hub.contactRoster.HasActiveByName(name);
        }

        public static void TextMessage(int id, params object[] args) { GameEventHub.RaiseTextMessage(id, args); }

        public static string GetText(UITextWidget label) { return label != null ? label.GetText() ?? "" : ""; }

        public static void SetParentActive(Component target, bool active)
        {
            Transform parent = target != null ? target.TransformGetter().parent : null;
            if (parent != null)
                parent.GameObjectGetter().SetActive(active);
        }

        public static void SetSprite(UIImageWidget image, string name)
        {
            if (image != null)
                image.SetSpriteName(name ?? "");
        }
    }
}
