// Lists and small values the server announces: the mail list (12301), the egg item counts kept under
// their key (12502) and their follow-up (12504), the new lands and the war field's players (20000,
// 20102, 20109), the status values (10501, 10502), a value first added to the hub's number list
// (12003), a kept number (11208), a notice floating below the middle of the screen (10235), a notice
// dialog ending with a listed text (10806), and the raises of 11904, 11906, 12202 (also the new state
// of an activity's entry) and 20301.
using System.Globalization;
using GameScripts.GameData;
using GameScripts.GameData.Popups;
using GameScripts.GameState;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        public const int FloatingNoticeTextBefore = 9418;
        public const int FloatingNoticeTextAfter = 9419;
        public const string FloatingNoticePrefab = "ui/shared/rising text";
        public static readonly Vector3 FloatingNoticeOffset = new Vector3(0f, -500f, 0f);
        public const int ListedNoticeText = 4200;
        public const string ListedNoticeSeparator = "\n";
        public const int ListedNoticeOffset = -500;

        [MsgIds(12301)]
        void On12301(Message_kx message)
        {
            var mails = message.GetBody<S2CStructMailList>().Field1;
            ListHolder holder = Hub.listG;
            holder.list.Clear();
            foreach (StructMail mail in mails)
                holder.list.Add(mail);
            GameEventHub.RaiseMailListReceived(mails);
        }

        // Raised once, after the counts are kept.
        [MsgIds(12502)]
        void On12502(Message_kx message)
        {
            var counts = message.GetBody<S2CStructEggItemCounts>();
            Hub.keyedListModel.Keep(counts.Field2, counts.Field1);
            GameEventHub.RaiseEggItemCountsReceived(counts.Field1, counts.Field2);
        }

        // The chosen draw kind confirmed: its draw information is stored before the entrance hears
        // of it; the kept lists stay as they are.
        [MsgIds(12504)]
        void On12504(Message_kx message)
        {
            Hub.drawBoardManager.StoreDrawInfoOfCurrentKind();
            GameEventHub.RaiseSignal204();
        }

        [MsgIds(20000)]
        void On20000(Message_kx message) { GameEventHub.RaiseNewLandListReceived(message.GetBody<S2CStructNewLandList>().Field1); }

        [MsgIds(20102)]
        void On20102(Message_kx message)
        {
            GameEventHub.RaiseUnionWarPlayerListReceived(message.GetBody<S2CStructUnionWarPlayerList>().Field1);
        }

        [MsgIds(20109)]
        void On20109(Message_kx message) { GameEventHub.RaiseSignal213(message.GetBody<S2CStructUnionWarPlayerList>().Field1); }

        [MsgIds(10501, 10502)]
        void On10501(Message_kx message)
        {
            var values = message.GetBody<S2CStructStatusValues>();
            int announced = message.GetMessageId() == 10502 ? values.Field8 : values.Field4;
            GameEventHub.UpdateStatusValues(values.Field1, values.Field2, values.Field3, announced, values.Field5, values.Field6,
                values.Field7);
        }

        [MsgIds(12003)]
        void On12003(Message_kx message)
        {
            var values = message.GetBody<SocketStruct082>().Field1;
            var numbers = Hub.intListB;
            if (numbers != null && values.Count > 0 && !numbers.Contains(values[0]))
                numbers.Add(values[0]);
        }

        [MsgIds(11208)]
        void On11208(Message_kx message) { Hub.modelG.value = message.GetBody<SocketStruct092>().Field1; }

        [MsgIds(10235)]
        void On10235(Message_kx message)
        {
            int value = message.GetBody<SocketStruct092>().Field1;
            string text = ExlTableSet.GetText(FloatingNoticeTextBefore) + value.ToString(CultureInfo.InvariantCulture)
                          + ExlTableSet.GetText(FloatingNoticeTextAfter);
            OverlayRequests.SpawnRisingText(FloatingNoticePrefab, GameObject.Find(CallbackRecord.NoticeParentName), text, Color.White,
                FloatingNoticeOffset);
        }

        [MsgIds(10806)]
        void On10806(Message_kx message)
        {
            var listed = message.GetBody<SocketStruct202>();
            ListNotice.Show("", ExlTableSet.GetText(ListedNoticeText) + ListedNoticeSeparator, GameObject.Find(CallbackRecord.NoticeParentName),
                listed.Field2, ListedNoticeOffset);
        }

        [MsgIds(11904)]
        void On11904(Message_kx message) { GameEventHub.RaiseSignal159(message.GetBody<SocketStruct092>().Field1); }

        [MsgIds(11906)]
        void On11906(Message_kx message)
        {
            var pair = message.GetBody<SocketStruct047>();
            GameEventHub.RaiseSignal162(pair.Field1, pair.Field2);
        }

        [MsgIds(12202)]
        void On12202(Message_kx message)
        {
            var triple = message.GetBody<SocketStruct031>();
            GameEventHub.RaiseSignal072(triple.Field1, triple.Field2, triple.Field3);
            GameEventHub.RaiseActivityStateChanged(triple.Field1, triple.Field2, triple.Field3);
        }

        [MsgIds(20301)]
        void On20301(Message_kx message)
        {
            var pair = message.GetBody<SocketStruct047>();
            GameEventHub.RaiseSignal227(pair.Field1, pair.Field2);
        }
    }
}
