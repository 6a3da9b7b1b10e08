// The server message ids the dispatcher's table holds a handler for once every handler is there
// (349 ids, 345 handlers), the four ids that share the handler of a smaller id, and the seven
// server ids no handler serves.
using System.Collections.Generic;

namespace GameScripts.Net
{
    public static class MsgRegistrations
    {
        static readonly int[][] Ranges =
        {
            new[] { 1000, 1021 }, new[] { 1023, 1024 }, new[] { 1026, 1028 }, new[] { 10000, 10000 }, new[] { 10101, 10126 },
            new[] { 10201, 10240 }, new[] { 10301, 10308 }, new[] { 10310, 10310 }, new[] { 10402, 10410 }, new[] { 10416, 10425 },
            new[] { 10427, 10429 }, new[] { 10501, 10505 }, new[] { 10601, 10612 }, new[] { 10701, 10710 }, new[] { 10801, 10806 },
            new[] { 10901, 10907 }, new[] { 11001, 11005 }, new[] { 11007, 11020 }, new[] { 11101, 11119 }, new[] { 11201, 11206 },
            new[] { 11208, 11209 }, new[] { 11301, 11314 }, new[] { 11401, 11415 },
            new[] { 11501, 11509 }, new[] { 11601, 11603 }, new[] { 11701, 11706 }, new[] { 11801, 11809 }, new[] { 11901, 11909 },
            new[] { 12001, 12004 }, new[] { 12101, 12103 }, new[] { 12201, 12204 }, new[] { 12210, 12214 }, new[] { 12220, 12222 },
            new[] { 12301, 12303 }, new[] { 12401, 12401 }, new[] { 12411, 12411 }, new[] { 12501, 12506 }, new[] { 12601, 12601 },
            new[] { 12701, 12704 }, new[] { 12801, 12801 }, new[] { 12810, 12811 }, new[] { 12901, 12901 }, new[] { 20000, 20001 },
            new[] { 20003, 20005 }, new[] { 20100, 20113 }, new[] { 20200, 20202 }, new[] { 20300, 20301 }, new[] { 20400, 20401 },
            new[] { 20411, 20411 }, new[] { 22000, 22005 }, new[] { 30000, 30000 },
        };

        // Registered id -> the smaller id whose handler serves it.
        public static readonly Dictionary<int, int> SharedHandlers = new Dictionary<int, int>
        {
            { 10906, 10905 }, { 10907, 10905 }, { 11506, 10229 }, { 11808, 11803 },
        };

        public static readonly int[] UnhandledIds = { 1022, 10309, 10401, 10426, 11006, 11207, 12902 };

        public static List<int> RegisteredIds()
        {
            var ids = new List<int>();
            foreach (int[] range in Ranges)
                for (int id = range[0]; id <= range[1]; ++id)
                    ids.Add(id);
            return ids;
        }
    }
}
