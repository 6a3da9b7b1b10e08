// The union model's updates, one per union message: each changes the model, then raises its event
// of the same number. The invitation also opens a notice whose two answers send request 11408 with
// the values of their own invitation.
using System;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Net
{
    public partial class UnionModel
    {
        public const int JoinedPosition = 3;
        public const int InvitationText = 3234;
        public const int NoticeDepthUnset = -99999;
        public const int OtherCapacityColumn = 3;
        public const int PositionOneCapacityColumn = 4;
        public const int Accept = 1;
        public const int Decline = 0;

        // The union level table (row by level): places of every other position, then of position 1.
        public ExlTable levelTable;

        // Opens the invitation notice: prompt, parent, accept, decline, depth.
        public static Action<string, GameObject, Action, Action, int> showNotice =
            (text, parent, accept, decline, depth) => OverlayRequests.ShowChoice(text, parent, accept, decline, depth);

        static long OwnId()
        {
            SocketStruct102 player = Singleton<GameEventHub>.instance.Player;
            return player != null ? player.Field1 : 0;
        }

        public void Apply11403(SocketStruct120 record)
        {
            TakeRecord(record, true);
            if (on11403 != null) on11403();
        }

        public void Apply11401(SocketStruct120 record)
        {
            TakeRecord(record, false);
            if (on11401 != null) on11401();
        }

        // The own values are read only when the player is among the members; a level without its
        // row gives no places.
        void TakeRecord(SocketStruct120 r, bool sorted)
        {
            unionId = r.Field1;
            unionName = r.Field2;
            infoText3 = r.Field3;
            infoValue12 = r.Field12;
            infoValue4 = r.Field4;
            infoText5 = r.Field5;
            unionLevel = r.Field6;
            infoValue7 = r.Field7;
            memberCount = r.Field8;
            infoText9 = r.Field9;
            members = r.Field10 ?? new List<StructTradeUnionMember>();
            if (sorted)
                members.Sort(CompareMembers);
            StructTradeUnionMember own = FindMember(OwnId());
            if (own != null)
            {
                ownMemberValue6 = own.Field6;
                ownMemberValue10 = own.Field10;
            }
            myPosition = sorted ? (own != null ? own.Field5 : myPosition) : JoinedPosition;
            infoValue11 = r.Field11;
            ExlRow_kx row = levelTable != null ? levelTable.GetRow(unionLevel) : null;
            otherPositionCapacity = row != null && row.GetCell(OtherCapacityColumn) is int ? (int)row.GetCell(OtherCapacityColumn) : 0;
            positionOneCapacity = row != null && row.GetCell(PositionOneCapacityColumn) is int ? (int)row.GetCell(PositionOneCapacityColumn) : 0;
        }

        public void Apply11405(long id, int value)
        {
            SetUnionListValue(id, value);
            if (on11405 != null) on11405(id, value);
        }

        public void Apply10416(long value)
        {
            infoValue7 = value;
            if (on10416 != null) on10416();
        }

        // The capacities wait for the next union record.
        public void Apply10417(int value)
        {
            unionLevel = value;
            if (on10417 != null) on10417();
        }

        public void Apply10424(long memberId, int position)
        {
            SetMemberPosition(memberId, position);
            members.Sort(CompareMembers);
            if (memberId == OwnId())
                myPosition = position;
            if (on10424 != null) on10424();
        }

        public void Apply11404(long memberId)
        {
            if (MemberLeaves(memberId) && on11404 != null) on11404(memberId);
        }

        // The first id is not used.
        public void Apply11409(long firstId, long memberId)
        {
            if (MemberLeaves(memberId) && on11409 != null) on11409(memberId);
        }

        // The player leaving empties the model; another member is removed when listed. False when
        // nothing changed.
        bool MemberLeaves(long memberId)
        {
            if (memberId == OwnId())
            {
                Clear();
                return true;
            }
            StructTradeUnionMember member = FindMember(memberId);
            if (member == null)
                return false;
            members.Remove(member);
            memberCount--;
            return true;
        }

        // Each notice's answers keep their own invitation's name and value.
        public void Apply11407(string firstText, long value, string secondText)
        {
            invitationName = firstText;
            invitationId = value;
            GameObject root = GameObject.Find(OverlayRequests.InterfaceRoot);
            string prompt = GameEventHub.FormatOrRaw(ExlTableSet.GetTextOr(InvitationText, "{0} {1}"), new object[] { firstText, secondText });
            showNotice(prompt, root, () => Answer(value, firstText, Accept), () => Answer(value, firstText, Decline), NoticeDepthUnset);
            if (on11407 != null) on11407(firstText, value, secondText);
        }

        static void Answer(long value, string name, int accept) { MsgSender.Send144(value, name, accept); }

        public void Apply11408(List<StructTradeUnionMember> joined)
        {
            AddMembers(joined, false);
            if (on11408 != null) on11408();
        }

        public void Apply11410(string text)
        {
            infoText3 = text;
            if (on11410 != null) on11410(text);
        }

        public void Apply10418(long value)
        {
            infoValue12 = value;
            if (on10418 != null) on10418(infoValue12);
        }

        public void Apply10419(long value)
        {
            ownMemberValue6 = value;
            StructTradeUnionMember own = FindMember(OwnId());
            if (own != null)
                own.Field6 = value;
            if (on10419 != null) on10419(value);
        }

        public void Apply10420(long value)
        {
            ownMemberValue10 = value;
            StructTradeUnionMember own = FindMember(OwnId());
            if (own != null)
                own.Field10 = value;
            if (on10420 != null) on10420(value);
        }

        // The list itself is kept and sorted in place.
        public void Apply10427(List<int> numbers)
        {
            sortedNumbers = numbers ?? new List<int>();
            sortedNumbers.Sort();
            if (on10427 != null) on10427();
        }

        public void Apply10425(List<StructItemCount> list)
        {
            records = list ?? new List<StructItemCount>();
            if (on10425 != null) on10425(records);
        }

        public void Apply10428(StructItemCount record)
        {
            foreach (StructItemCount found in records)
            {
                if (found != null && found.Field1 == record.Field1 && found.Field2 == record.Field2)
                {
                    found.Field3 = record.Field3;
                    break;
                }
            }
            if (on10428 != null) on10428(record);
        }

        public void Apply10421(object part) { if (on10421 != null) on10421(part); }

        public void Apply10422(List<int> ids)
        {
            idList = ids ?? new List<int>();
            if (on10422 != null) on10422();
        }

        public void Apply10423(object part) { if (on10423 != null) on10423(part); }

        public void Apply11411(List<StructTradeUnionMember> accepted)
        {
            AddMembers(accepted, true);
            if (on11411 != null) on11411();
        }

        void AddMembers(List<StructTradeUnionMember> added, bool fromApplicants)
        {
            foreach (StructTradeUnionMember member in added ?? new List<StructTradeUnionMember>())
            {
                if (fromApplicants)
                    RemoveApplicantEntry(member.Field2);
                members.Add(member);
                memberCount++;
            }
            members.Sort(CompareMembers);
        }

        public void Apply11414(long playerId)
        {
            if (playerId == 0)
                applicants.Clear();
            else
                RemoveApplicantEntry(playerId);
            if (on11414 != null) on11414();
        }

        public void Apply11412(List<StructTradeUnionMember> list)
        {
            applicants = list ?? new List<StructTradeUnionMember>();
            if (on11412 != null) on11412();
        }

        public void Apply11402(List<SocketStruct120> list)
        {
            unionList = list ?? new List<SocketStruct120>();
            if (on11402 != null) on11402();
        }

        public void Apply11415(int value)
        {
            value11415 = value;
            if (on11415 != null) on11415();
        }
    }
}
