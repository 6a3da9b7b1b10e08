// The friend list's text, rewards, board list and fund reward (11012 to 11015), its answers that
// edit single contacts (11016-11020, 11802, 11809), the callback record's values and guides (11801,
// 11804-11807; 11805 and 11806 also the timed reward panel's countdown and progress) and its list
// notice (11803, 11808). A 64-bit value passed where the record takes 32 bits keeps its low half; an
// int32 passed as a float is the nearest float to it. A number text that does not parse fails the
// message before anything changes.
using System.Globalization;
using GameScripts.GameData;
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        public const int FriendNoticeKind = 3;
        public const int FriendListChangedText = 9200;

        static ContactRoster Contacts { get { return Hub.contactRoster; } }

        [MsgIds(11012)]
        void On11012(Message_kx message) { GameEventHub.RaiseSignal030(message.GetBody<SocketStruct090>().Field1); }

        [MsgIds(11013)]
        void On11013(Message_kx message) { GameEventHub.RaiseSignal028(message.GetBody<StructRewardList>().Field1); }

        [MsgIds(11014)]
        void On11014(Message_kx message) { Hub.listBoard.SetList(message.GetBody<SocketStruct163>().Field1); }

        [MsgIds(11015)]
        void On11015(Message_kx message) { GameEventHub.RaiseGotFundRewardReceived(message.GetBody<S2CStructGotFundReward>()); }

        [MsgIds(11016)]
        void On11016(Message_kx message)
        {
            var pair = message.GetBody<SocketStruct054>();
            Contacts.SetFlagC(pair.Field1, (int)pair.Field2);
        }

        // The second value is not used.
        [MsgIds(11017)]
        void On11017(Message_kx message) { Contacts.MarkD(message.GetBody<SocketStruct054>().Field1); }

        [MsgIds(11018)]
        void On11018(Message_kx message) { Contacts.UnmarkD(message.GetBody<SocketStruct084>().Field1); }

        // The number is parsed before the name is kept.
        [MsgIds(11019)]
        void On11019(Message_kx message)
        {
            var texts = message.GetBody<SocketStruct292>();
            int number = ParseNumber(texts.Field2);
            ContactRoster contacts = Contacts;
            contacts.name = texts.Field1;
            contacts.number = number;
            if (!string.IsNullOrEmpty(contacts.name))
                Hub.guidePopUpManager.QueueNotice(contacts.name, FriendNoticeKind);
        }

        [MsgIds(11020)]
        void On11020(Message_kx message)
        {
            var texts = message.GetBody<SocketStruct292>();
            Contacts.SetEntryText(ParseNumber(texts.Field1), texts.Field2);
        }

        [MsgIds(11802)]
        void On11802(Message_kx message)
        {
            Contacts.ClearMarkByName(message.GetBody<SocketStruct090>().Field1);
            GameEventHub.RaiseTextMessage(FriendListChangedText, new object[0]);
        }

        // Both records are required.
        [MsgIds(11809)]
        void On11809(Message_kx message)
        {
            var marks = message.GetBody<S2CStructFriendMarks>();
            if (marks.Field1 == null || marks.Field2 == null)
                throw new System.IO.InvalidDataException("Message 11809 lacks its friend ids or its values");
            NotifyCallbackValues(marks.Field2);
            Contacts.ApplyMarks(marks.Field1.Field1);
        }

        [MsgIds(11801)]
        void On11801(Message_kx message) { CallbackRecord.QueueNoticeKind2(message.GetBody<SocketStruct090>().Field1); }

        // The list of ids the server names, in the item notice's brackets.
        [MsgIds(11803, 11808)]
        void On11803(Message_kx message) { CallbackRecord.ShowNotice(message.GetBody<SocketStruct081>().Field1); }

        [MsgIds(11804)]
        void On11804(Message_kx message) { GameEventHub.callbackRecord.SetIntAndNotify(0); }

        // The seconds until the next timed reward: also the timed reward panel's countdown.
        [MsgIds(11805)]
        void On11805(Message_kx message)
        {
            int seconds = message.GetBody<SocketStruct092>().Field1;
            GameEventHub.callbackRecord.SetFloatAndNotify(seconds);
            TimedRewardEvents.RaiseCountdown(seconds);
        }

        // A text value: also the timed reward panel's progress text.
        [MsgIds(11806)]
        void On11806(Message_kx message)
        {
            string text = message.GetBody<SocketStruct090>().Field1;
            GameEventHub.callbackRecord.NotifyValue(text, 0);
            TimedRewardEvents.RaiseProgressText(text);
        }

        [MsgIds(11807)]
        void On11807(Message_kx message) { NotifyCallbackValues(message.GetBody<S2CStructFriendValues>()); }

        // The record's value pair announces the text with the record's number.
        static void NotifyCallbackValues(S2CStructFriendValues values)
        {
            CallbackRecord record = GameEventHub.callbackRecord;
            record.SetIntAndNotify((int)values.Field3);
            record.SetFloatAndNotify(values.Field2);
            record.NotifyValue(values.Field1, values.Field2);
        }

        static int ParseNumber(string text)
        {
            int value;
            if (!int.TryParse(text, NumberStyles.Integer, CultureInfo.InvariantCulture, out value))
                throw new System.FormatException("A number text that is no 32-bit number");
            return value;
        }
    }
}
