// The union model's events of the union draw and the union exchange by what they announce, and the
// draw's records as the screens read them.
using System;
using System.Collections.Generic;
using socket_struct;

namespace GameScripts.Net
{
    public partial class UnionModel
    {
        // 10422: the draw's participants changed (the ids are in idList).
        public event Action DrawSlotsChanged { add { On10422 += value; } remove { On10422 -= value; } }
        // 10423: the draw's history arrived (a list of StructUnionDrawRecord).
        public event Action<object> DrawHistoryArrived { add { On10423 += value; } remove { On10423 -= value; } }
        // 10421: a draw ended (a list of StructReward).
        public event Action<object> DrawResult { add { On10421 += value; } remove { On10421 -= value; } }
        // 10425: the exchange list arrived (the list is also in records).
        public event Action<List<StructItemCount>> ExchangeListChanged { add { On10425 += value; } remove { On10425 -= value; } }
        // 10428: one exchange entry changed.
        public event Action<StructItemCount> ExchangeEntryChanged { add { On10428 += value; } remove { On10428 -= value; } }

        // The draw's participants, in order.
        public List<int> DrawSlots { get { return idList; } }
        // The player's contribution points.
        public long Contribution { get { return ownMemberValue6; } }
        // The union's skill ids (message 10427, ascending).
        public List<int> SkillIds { get { return sortedNumbers; } }
        // The union's exchange entries: item id, count, bought state.
        public List<StructItemCount> ExchangeList { get { return records; } }

        // The parts of 10421 and 10423 as their lists; an empty list for anything else.
        public static List<T> ListOf<T>(object part) { return part as List<T> ?? new List<T>(); }
    }
}
