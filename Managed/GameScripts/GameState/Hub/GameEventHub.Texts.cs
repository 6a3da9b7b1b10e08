// Texts by number from the message table (a text its arguments do not fit stands as it is), raised
// at the caller's target and as general messages;
// the chat log (at most the chat window's limit of lines, oldest dropped first); notices.
using System.Globalization;
using GameScripts.Tables;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public const int NoticeFallbackCode = 2130;
        public const int NoticeKind = 1;
        public const int TargetBit = 1;
        public const int GeneralBit = 2;

        public static string RaiseTextMessage(int messageNumber, object[] args) { return RaiseTextMessageFor(0, messageNumber, args); }

        // The formatted text ("" for a number without a row or text; no arguments for a null array);
        // raised at target when the row's targets have bit 0 and a target is given, then as a general
        // message for bit 1.
        public static string RaiseTextMessageFor(int target, int messageNumber, object[] args)
        {
            ExlTable table = ExlTableSet.MessageTable;
            ExlRow_kx row = table != null ? table.GetRow(messageNumber) : null;
            if (row == null)
                return "";
            var text = (string)row.GetCell(ExlColumnIndex001.messageText);
            if (text == null)
                return "";
            int targets = IntCell(row, ExlColumnIndex001.messageTargets);
            int kind = IntCell(row, ExlColumnIndex001.messageKind);
            string result = FormatOrRaw(text, args ?? new object[0]);
            if ((targets & TargetBit) != 0 && target != 0)
                RaiseTextForTarget(target, result, kind);
            if ((targets & GeneralBit) != 0)
                RaiseTextMessageEvent(messageNumber, result, kind);
            return result;
        }

        // The text filled with the arguments; a text that wants more arguments than came (or is no
        // format) stands as it is, with a warning; a missing text is empty, with a warning.
        public static string FormatOrRaw(string text, object[] args)
        {
            if (text == null)
            {
                HubLog.Warning("A missing message text cannot be formatted: it shows empty");
                return "";
            }
            try
            {
                return string.Format(CultureInfo.InvariantCulture, text, args);
            }
            catch (System.FormatException)
            {
                HubLog.Warning("A message text does not take its " + args.Length + " arguments: \"" + text + "\"");
                return text;
            }
        }

        // A missing cell reads 0; a cell of another type is an invalid cast.
        static int IntCell(ExlRow_kx row, int column)
        {
            object cell = row.GetCell(column);
            return cell != null ? (int)cell : 0;
        }

        // "" for an absent row (or no table); null for a row without a text.
        public static string GetTextOrEmpty(int messageNumber)
        {
            ExlTable table = ExlTableSet.MessageTable;
            ExlRow_kx row = table != null ? table.GetRow(messageNumber) : null;
            return row != null ? (string)row.GetCell(ExlColumnIndex001.messageText) : "";
        }

        public void AddChatLine(string text, int kind)
        {
            AppendChatEntry(new ChatEntry { message = ContractFields.LocalChatLine(text, kind) });
        }

        // The most chat lines kept, and so shown by the chat window.
        public static int chatHistoryCap = 30;

        // Every line, made here or received, goes in through this: the oldest lines go first so that
        // at most chatHistoryCap remain.
        public void AppendChatEntry(ChatEntry entry)
        {
            int keep = System.Math.Max(chatHistoryCap - 1, 0);
            while (chatLog.Count > keep)
                chatLog.RemoveAt(0);
            chatLog.Add(entry);
        }

        public static void PostLocalChatLine(string text, int kind)
        {
            Hub.AddChatLine(text, kind);
            RaiseTextForTarget(0, text, kind);
        }

        public static void ShowNotice(string text) { ShowNoticeAs(text, NoticeFallbackCode); }

        // The fallback keeps code 2130 and passes 0 for any other.
        public static void ShowNoticeWithCode(string text, int code) { ShowNoticeAs(text, code == NoticeFallbackCode ? NoticeFallbackCode : 0); }

        static void ShowNoticeAs(string text, int fallbackCode)
        {
            GameEventHub hub = Hub;
            hub.lastNoticeText = text;
            if (hub.NoticeRequested != null)
                hub.InvokeNoticeRequested(text);
            else
                RaiseNoticeFallback(fallbackCode, text, NoticeKind);
        }
    }
}
