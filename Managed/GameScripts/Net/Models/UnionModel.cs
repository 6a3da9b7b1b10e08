// The player's union as the server last sent it: the union record's values, the members in member
// order, the player's own position, the places of each position at the union's level, the
// applicants, other unions, the number lists and the last invitation. The union messages update it
// and it announces each update through its own event; the union screens read it.
using System;
using System.Collections.Generic;
using GameScripts.Tables;
using socket_struct;

namespace GameScripts.Net
{
    public partial class UnionModel
    {
        public const int PositionNameText = 3236;
        public const int PositionOne = 1;
        public const int NamedPositions = 4;

        public string unionName;
        public string infoText3;
        public string infoText5;
        public string infoText9;
        public List<StructTradeUnionMember> members = new List<StructTradeUnionMember>();
        public List<StructTradeUnionMember> applicants = new List<StructTradeUnionMember>();
        public string invitationName;
        public string extraText;
        public List<int> sortedNumbers = new List<int>();
        public List<StructItemCount> records = new List<StructItemCount>();
        public List<int> idList = new List<int>();
        public List<SocketStruct120> unionList = new List<SocketStruct120>();

        public int myPosition { get; internal set; }
        public int positionOneCapacity;
        public int otherPositionCapacity;
        public int value11415;
        public long unionId;
        public long infoValue12;
        public long ownMemberValue6;
        public long ownMemberValue10;
        public long infoValue4;
        public int unionLevel;
        public long infoValue7;
        public int memberCount;
        public int infoValue11;
        public long invitationId;

        // Subscriptions change under the model's own lock; raising reads the field as it stands.
        readonly object handlerLock = new object();

        event Action on11403, on11401, on10416, on10417, on10424, on11408, on10427, on10422, on11411, on11414, on11412, on11402, on11415;
        event Action<long, int> on11405;
        event Action<long> on11404, on11409, on10418, on10419, on10420;
        event Action<string, long, string> on11407;
        event Action<string> on11410;
        event Action<List<StructItemCount>> on10425;
        event Action<StructItemCount> on10428;
        event Action<object> on10421, on10423;

        public event Action On11403 { add { lock (handlerLock) on11403 += value; } remove { lock (handlerLock) on11403 -= value; } }
        public event Action On11401 { add { lock (handlerLock) on11401 += value; } remove { lock (handlerLock) on11401 -= value; } }
        public event Action<long, int> On11405 { add { lock (handlerLock) on11405 += value; } remove { lock (handlerLock) on11405 -= value; } }
        public event Action On10416 { add { lock (handlerLock) on10416 += value; } remove { lock (handlerLock) on10416 -= value; } }
        public event Action On10417 { add { lock (handlerLock) on10417 += value; } remove { lock (handlerLock) on10417 -= value; } }
        public event Action On10424 { add { lock (handlerLock) on10424 += value; } remove { lock (handlerLock) on10424 -= value; } }
        public event Action<long> On11404 { add { lock (handlerLock) on11404 += value; } remove { lock (handlerLock) on11404 -= value; } }
        public event Action<string, long, string> On11407 { add { lock (handlerLock) on11407 += value; } remove { lock (handlerLock) on11407 -= value; } }
        public event Action On11408 { add { lock (handlerLock) on11408 += value; } remove { lock (handlerLock) on11408 -= value; } }
        public event Action<long> On11409 { add { lock (handlerLock) on11409 += value; } remove { lock (handlerLock) on11409 -= value; } }
        public event Action<string> On11410 { add { lock (handlerLock) on11410 += value; } remove { lock (handlerLock) on11410 -= value; } }
        public event Action<long> On10418 { add { lock (handlerLock) on10418 += value; } remove { lock (handlerLock) on10418 -= value; } }
        public event Action<long> On10419 { add { lock (handlerLock) on10419 += value; } remove { lock (handlerLock) on10419 -= value; } }
        public event Action<long> On10420 { add { lock (handlerLock) on10420 += value; } remove { lock (handlerLock) on10420 -= value; } }
        public event Action On10427 { add { lock (handlerLock) on10427 += value; } remove { lock (handlerLock) on10427 -= value; } }
        public event Action<List<StructItemCount>> On10425 { add { lock (handlerLock) on10425 += value; } remove { lock (handlerLock) on10425 -= value; } }
        public event Action<StructItemCount> On10428 { add { lock (handlerLock) on10428 += value; } remove { lock (handlerLock) on10428 -= value; } }
        public event Action<object> On10421 { add { lock (handlerLock) on10421 += value; } remove { lock (handlerLock) on10421 -= value; } }
        public event Action On10422 { add { lock (handlerLock) on10422 += value; } remove { lock (handlerLock) on10422 -= value; } }
        public event Action<object> On10423 { add { lock (handlerLock) on10423 += value; } remove { lock (handlerLock) on10423 -= value; } }
        public event Action On11411 { add { lock (handlerLock) on11411 += value; } remove { lock (handlerLock) on11411 -= value; } }
        public event Action On11414 { add { lock (handlerLock) on11414 += value; } remove { lock (handlerLock) on11414 -= value; } }
        public event Action On11412 { add { lock (handlerLock) on11412 += value; } remove { lock (handlerLock) on11412 -= value; } }
        public event Action On11402 { add { lock (handlerLock) on11402 += value; } remove { lock (handlerLock) on11402 -= value; } }
        public event Action On11415 { add { lock (handlerLock) on11415 += value; } remove { lock (handlerLock) on11415 -= value; } }

        // The display name of positions 0 to 3; empty for any other.
        public string GetPositionName(int position)
        {
            if (position < 0 || position >= NamedPositions)
                return "";
            return ExlTableSet.GetText(PositionNameText + position) ?? "";
        }

        public StructTradeUnionMember FindMember(long memberId)
        {
            return members.Find(m => m != null && m.Field2 == memberId);
        }

        // Does not sort.
        public void SetMemberPosition(long memberId, int position)
        {
            StructTradeUnionMember member = FindMember(memberId);
            if (member != null)
                member.Field5 = position;
        }

        // The position's places less its holders; negative when it is over-filled.
        public int FreeSlots(int position)
        {
            int free = position == PositionOne ? positionOneCapacity : otherPositionCapacity;
            foreach (StructTradeUnionMember member in members)
                if (member != null && member.Field5 == position)
                    free--;
            return free;
        }

        // Applicants are member records; their player id is field 2.
        public void RemoveApplicantEntry(long playerId)
        {
            int at = applicants.FindIndex(a => a != null && a.Field2 == playerId);
            if (at >= 0)
                applicants.RemoveAt(at);
        }

        public void SetUnionListValue(long unionId, int value)
        {
            SocketStruct120 union = unionList.Find(u => u != null && u.Field1 == unionId);
            if (union != null)
                union.Field11 = value;
        }

        public string GetUnionName(long unionId)
        {
            SocketStruct120 union = unionList.Find(u => u != null && u.Field1 == unionId);
            return union != null ? union.Field2 ?? "" : "";
        }

        // Empties the union's state; the number lists and the subscriptions stay.
        public void Clear()
        {
            unionName = infoText3 = infoText5 = infoText9 = invitationName = extraText = "";
            unionId = infoValue12 = ownMemberValue6 = ownMemberValue10 = infoValue4 = infoValue7 = invitationId = 0;
            unionLevel = memberCount = infoValue11 = positionOneCapacity = otherPositionCapacity = value11415 = 0;
            myPosition = 0;
            members.Clear();
            unionList.Clear();
            applicants.Clear();
        }

        // The member order: greater first on field 8, the position, field 6, field 11, field 4 and
        // the member id; 0 only for members equal on all six.
        public static int CompareMembers(StructTradeUnionMember a, StructTradeUnionMember b)
        {
            int order = b.Field8.CompareTo(a.Field8);
            if (order == 0) order = b.Field5.CompareTo(a.Field5);
            if (order == 0) order = b.Field6.CompareTo(a.Field6);
            if (order == 0) order = b.Field11.CompareTo(a.Field11);
            if (order == 0) order = b.Field4.CompareTo(a.Field4);
            if (order == 0) order = b.Field2.CompareTo(a.Field2);
            return Math.Sign(order);
        }
    }
}
