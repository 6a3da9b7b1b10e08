// The land war roster's order: higher position first, then higher score, then the higher sorting
// number of the participant; equal entries compare as equal and then by player id, so the sort is
// a total order (an entry compared with itself gives 0).
using socket_struct;

namespace GameScripts.Screens.Unions
{
    public static class WarRosterOrder
    {
        public static int Compare(StructWarRosterEntry a, StructWarRosterEntry b)
        {
            if (ReferenceEquals(a, b))
                return 0;
            if (a == null || b == null)
                return a == null ? 1 : -1;
            int order = b.Field4.CompareTo(a.Field4);
            if (order == 0) order = b.Field3.CompareTo(a.Field3);
            if (order == 0) order = SortNumber(b).CompareTo(SortNumber(a));
            if (order == 0) order = PlayerId(a).CompareTo(PlayerId(b));
            return order;
        }

        public static int SortNumber(StructWarRosterEntry e) { return e.Field1 != null ? e.Field1.Field3 : 0; }

        public static long PlayerId(StructWarRosterEntry e) { return e.Field1 != null ? e.Field1.Field4 : 0; }
    }
}
