// The names of the unions the union model lists (id, name, second text), for the land screens.
using socket_struct;

namespace GameScripts.Screens.Unions
{
    public static class UnionLandNames
    {
        // The first listed union of the id; null when none.
        public static SocketStruct120 Find(long unionId)
        {
            foreach (SocketStruct120 union in UnionScreens.Union.unionList)
                if (union != null && union.Field1 == unionId)
                    return union;
            return null;
        }
    }
}
