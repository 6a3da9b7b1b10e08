// The least form of the hub's text-message entry point that the request senders need: the text of
// the message table (empty without a row), formatted with the arguments, raised as TextMessage.
// The texts' targets and kinds come with the text-message operations of the game state.
using System;
using System.Globalization;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public static string RaiseTextMessage(int messageNumber, object[] args)
        {
            string pattern = ExlTableSet.MessageTable != null ? ExlTableSet.LookupText(messageNumber) : null;
            string text = "";
            if (pattern != null)
            {
                try { text = string.Format(CultureInfo.InvariantCulture, pattern, args ?? new object[0]); }
                catch (FormatException) { text = pattern; }
            }
            RaiseTextMessageEvent(messageNumber, text, 0);
            return text;
        }
    }
}
