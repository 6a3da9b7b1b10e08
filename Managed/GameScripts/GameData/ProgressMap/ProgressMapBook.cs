// The hub's progress map: the node and page records of the tables, and the server's progress: per
// page the last lit node (-1 none) and the accumulated bonus, extra rates by node, the points and
// whether a map notice is open.
using System.Collections.Generic;
using GameScripts.Tables;

namespace GameScripts.GameData.ProgressMap
{
    public class ProgressMapBook
    {
        public const int NoNode = -1;

        public readonly List<MapNodeRecord> nodes = new List<MapNodeRecord>();
        public readonly List<MapPageRecord> pages = new List<MapPageRecord>();
        public readonly Dictionary<int, int> lastLit = new Dictionary<int, int>();
        public readonly Dictionary<int, int> pageTotals = new Dictionary<int, int>();
        public readonly Dictionary<int, int> bonusRates = new Dictionary<int, int>();
        public long points;
        public bool noticeOpen;

        // The records of every page and node row, in table order.
        public void LoadTables()
        {
            nodes.Clear();
            pages.Clear();
            ExlTable pageTable = MapTables.Instance.Pages;
            for (int i = 0; pageTable != null && i < pageTable.RowCount; i++)
                pages.Add(MapPageRecord.FromRow((int)pageTable.GetCellAt(i, 0)));
            ExlTable nodeTable = MapTables.Instance.Nodes;
            for (int i = 0; nodeTable != null && i < nodeTable.RowCount; i++)
                nodes.Add(MapNodeRecord.FromRow((int)nodeTable.GetCellAt(i, 0)));
        }

        public MapNodeRecord FindNode(int id) { return nodes.Find(n => n.id == id); }

        // The page's first node while none is lit, -1 once its last node is lit, else the node after
        // the last lit one.
        public int GetNextNodeId(int page)
        {
            List<MapNodeRecord> onPage = nodes.FindAll(n => n.page == page);
            if (onPage.Count == 0)
                return NoNode;
            int last;
            if (!lastLit.TryGetValue(page, out last) || last == NoNode)
                return onPage[0].id;
            return last == onPage[onPage.Count - 1].id ? NoNode : last + 1;
        }

        public int GetPageTotal(int page) { int total; return pageTotals.TryGetValue(page, out total) ? total : 0; }

        public int GetBonusRate(int node) { int rate; return bonusRates.TryGetValue(node, out rate) ? rate : 0; }

        // The server lit a node: it and the nodes before it on its page are lit.
        public void MarkLit(int page, int node)
        {
            lastLit[page] = node;
            foreach (MapNodeRecord record in nodes.FindAll(n => n.page == page))
            {
                record.lit = true;
                if (record.id == node)
                    break;
            }
        }
    }
}
