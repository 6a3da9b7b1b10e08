#if TARNU_DEVELOPMENT_BUILD
// The developer console's commands: a typed line is a command word and its arguments, split at
// spaces. Most words go to the server as a GM command (10000), which the server carries out only
// for the accounts it authorises; a few are handled here. Number arguments that do not parse show
// text 2, as an unknown word does.
using System;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.Debugging
{
    public delegate void GmCommandHandler(string word, string[] arguments);

    public class GmCommandConsole
    {
        public const int UnknownCommandText = 2;
        public const int NoSuchItemText = 102;
        public const string ClearedNotice = "Saved texts cleared";
        public const int ClearedNoticeStyle = 2;
        // The saved texts that the clearing command empties.
        public static readonly string[] SavedTextKeys =
        {
            LoginPrefs.AccountKey, LoginPrefs.PasswordKey, GameEventHub.LastRoleKey, MsgDispatcher.NewcomerSceneKey,
        };

        public readonly Dictionary<string, GmCommandHandler> commands = new Dictionary<string, GmCommandHandler>();

        static GmCommandConsole Shared { get { return Singleton<GmCommandConsole>.instance; } }

        public GmCommandConsole()
        {
            commands.Add("additem", SendIfRowExists);
            foreach (string word in new[] { "level", "exp", "money", "gold", "energy", "stage" })
                commands.Add(word, SendCommand);
            commands.Add("clearsaved", ClearSavedTexts);
            foreach (string word in new[] { "skill", "quest", "guide", "vip" })
                commands.Add(word, SendCommand);
            commands.Add("teambuy", SendTeamBuyAttempt);
            foreach (string word in new[] { "union", "pet", "mail", "time", "kill" })
                commands.Add(word, SendCommand);
            commands.Add("number", SendNumberCommand);
            foreach (string word in new[] { "reset", "refresh", "rank", "arena" })
                commands.Add(word, SendCommand);
        }

        // Runs a typed line on the shared console; a line of spaces only does nothing.
        public static void Execute(string line)
        {
            if (line == null)
                return;
            string[] parts = line.Split(new[] { ' ' }, StringSplitOptions.RemoveEmptyEntries);
            if (parts.Length == 0)
                return;
            GmCommandHandler handler;
            if (!Shared.commands.TryGetValue(parts[0], out handler))
            {
                GameEventHub.RaiseTextMessage(UnknownCommandText, new object[0]);
                return;
            }
            var arguments = new string[parts.Length - 1];
            Array.Copy(parts, 1, arguments, 0, arguments.Length);
            handler(parts[0], arguments);
        }

        public void SendCommand(string word, string[] arguments) { MsgSender.Send10000(word, arguments); }

        // Sends the command only when its first argument names a row of the item table.
        public void SendIfRowExists(string word, string[] arguments)
        {
            int id;
            if (arguments.Length == 0 || !NumberArgument(arguments, out id))
                return;
            ExlTable items = ItemTables.Items;
            if (items != null && items.GetRow(id) != null)
                SendCommand(word, arguments);
            else
                GameEventHub.RaiseTextMessage(NoSuchItemText, new object[0]);
        }

        public void ClearSavedTexts(string word, string[] arguments)
        {
            foreach (string key in SavedTextKeys)
                PlayerPrefs.StoreString(key, "");
            PlayerPrefs.Save();
            GameEventHub.RaiseTextMessageEvent(0, ClearedNotice, ClearedNoticeStyle);
        }

        public void SendTeamBuyAttempt(string word, string[] arguments) { MsgSender.Send11115(); }

        public void SendNumberCommand(string word, string[] arguments)
        {
            int number;
            if (NumberArgument(arguments, out number))
                MsgSender.Send164(number);
        }

        // The first argument as a 32-bit integer; a missing or malformed one shows text 2.
        static bool NumberArgument(string[] arguments, out int number)
        {
            number = 0;
            if (arguments.Length > 0 && int.TryParse(arguments[0], NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out number))
                return true;
            GameEventHub.RaiseTextMessage(UnknownCommandText, new object[0]);
            return false;
        }
    }
}
#endif
