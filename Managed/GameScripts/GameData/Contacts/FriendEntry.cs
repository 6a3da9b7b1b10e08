// One record of the hub's friend list read under the names of its values. The roster keeps the
// server's StructFriend records as they arrive (11003) and edits them in place; a FriendEntry is a
// view over one of them, so readers and writers of the list never depend on field numbers.
//   field 1 player id (64-bit)   field 2 name             field 3 level        field 4 online state (1 online)
//   field 5 portrait number      field 6 highlight flag   field 7 power (64-bit) field 8 signature
//   field 9 kind (1 friend, 2 pending request)             field 10 request value
//   field 11 action-A state      field 12 action-B flag (1, 0 or -1)
using socket_struct;

namespace GameScripts.GameData
{
    public struct FriendEntry
    {
        public const int Online = 1;
        public const int FriendKind = 1;
        public const int RequestKind = 2;

        public readonly StructFriend record;

        public FriendEntry(StructFriend record) { this.record = record; }

        public long PlayerId { get { return record.Field1; } }
        public string Name { get { return record.Field2 ?? ""; } }
        public int Level { get { return record.Field3; } }
        public int OnlineState { get { return record.Field4; } }
        public int PortraitNumber { get { return record.Field5; } }
        public int HighlightFlag { get { return record.Field6; } }
        public long Power { get { return record.Field7; } }
        public string Signature { get { return record.Field8 ?? ""; } }
        public int Kind { get { return record.Field9; } }
        public int RequestValue { get { return record.Field10; } }
        public int ActionAState { get { return record.Field11; } }
        public int ActionBFlag { get { return record.Field12; } }

        public bool IsOnline { get { return OnlineState == Online; } }
        public bool IsFriend { get { return Kind == FriendKind; } }
        public bool IsRequest { get { return Kind == RequestKind; } }
    }
}
