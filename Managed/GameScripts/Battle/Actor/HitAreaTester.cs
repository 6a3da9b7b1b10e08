// The battle's plane geometry (x to the right, y up; z is carried, never compared): whether an
// attack's hit area, placed at the attacker and turned to its facing, overlaps a target's body box,
// whether a point is in front of an actor within reach or inside a rectangle, and the distance of
// two points. A facing of 0 or above looks towards +x. The hit areas are the area table's rows.
using System;
using System.Collections.Generic;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class HitAreaTester
    {
        const float DegreesToRadians = (float)(Math.PI / 180.0);

        public Dictionary<int, AreaPojo_kx> areas;
        public AreaPojo_kx lastArea;

        // Reads every row of the area table (a later row of a duplicate id wins); the table's row
        // count, 0 without a table.
        public int LoadAreas() { return LoadAreas(BattleTableSet.Instance.Areas); }

        public int LoadAreas(ExlTable table)
        {
            if (table == null)
                return 0;
            if (areas == null)
                areas = new Dictionary<int, AreaPojo_kx>();
            for (int i = 0; i < table.RowCount; i++)
            {
                ExlRow_kx row = table.GetRowAt(i);
                if (row == null)
                    continue;
                var record = new AreaPojo_kx();
                if (PojoBase.FillRecordFromRow(record, table, row) == null)
                    areas[record.id] = record;
            }
            return table.RowCount;
        }

        // The last record found answers a repeated id without a look-up.
        public AreaPojo_kx GetArea(int id)
        {
            if (id <= 0)
                return null;
            if (lastArea != null && lastArea.id == id)
                return lastArea;
            AreaPojo_kx found;
            if (areas == null || !areas.TryGetValue(id, out found))
                return null;
            lastArea = found;
            return found;
        }

        // The hit of an attack of the area at the attacker's point on a target standing at t (its
        // box rises from t); every length is scaled by s.
        public bool TestHit(int areaId, int dir, Vector3 a, Vector3 t, float tw, float th, float s)
        {
            AreaPojo_kx area = GetArea(areaId);
            if (area == null)
                return false;
            Vector3 target = new Vector3(t.x, t.y + th / 2f, t.z) * s;
            switch (area.kind)
            {
                case 1:
                    Vector3 centre = a;
                    centre.x += dir >= 0 ? area.width / 2 : -(area.width / 2);
                    return BoxesOverlap(centre * s, area.width * s, area.height * s, target, tw * s, th * s);
                case 2:
                    return FanHitsBox(dir, a * s, area.radius * s, area.angle, target, tw * s, th * s);
                case 3:
                    return BoxesOverlap(a * s, 2 * area.width * s, 2 * area.height * s, target, tw * s, th * s);
                default:
                    return false;
            }
        }

        // Touching boxes overlap; a negative size never does.
        public bool BoxesOverlap(Vector3 ca, float wa, float ha, Vector3 cb, float wb, float hb)
        {
            if (wa < 0f || ha < 0f || wb < 0f || hb < 0f)
                return false;
            return Math.Abs(cb.x - ca.x) <= wa / 2f + wb / 2f && Math.Abs(cb.y - ca.y) <= ha / 2f + hb / 2f;
        }

        // A fan opening from o towards the facing: the box's near edge must lie strictly on the
        // facing side of o, and the fan's half height there grows with that edge's distance.
        public bool FanHitsBox(int dir, Vector3 o, float reach, float angle, Vector3 c, float boxW, float boxH)
        {
            if (reach < 0f || boxW < 0f || boxH < 0f || angle < 0f)
                return false;
            float edge = dir >= 0 ? c.x - boxW / 2f : c.x + boxW / 2f;
            if (dir >= 0 ? !(edge > o.x) : !(edge < o.x))
                return false;
            float spread = Math.Abs(edge - o.x) * (float)Math.Tan(angle * DegreesToRadians / 2f);
            return Math.Abs(c.x - o.x) <= reach / 2f + boxW / 2f && Math.Abs(c.y - o.y) <= spread + boxH / 2f;
        }

        // Inclusive at both ends of the reach and of the height.
        public bool InFront(float reach, float h, int dir, Vector3 o, Vector3 p)
        {
            if (p.y < o.y - h / 2f || p.y > o.y + h / 2f)
                return false;
            if (dir < 0)
                return o.x - reach <= p.x && p.x <= o.x;
            return o.x <= p.x && p.x <= o.x + reach;
        }

        public bool InRect(float hw, float hh, Vector3 c, Vector3 p)
        {
            return c.x - hw <= p.x && p.x <= c.x + hw && c.y - hh <= p.y && p.y <= c.y + hh;
        }

        public static float Distance2D(float x1, float y1, float x2, float y2)
        {
            float dx = x2 - x1, dy = y2 - y1;
            return (float)Math.Sqrt(dx * dx + dy * dy);
        }
    }
}
