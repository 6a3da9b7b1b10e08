// Where an area effect's shots start: target slots, each a point with the emitter id to fire there
// (ids handed out in rotation), in a band just outside one edge of the cell rectangle, one per
// randomly chosen row or column, or at random free cell centres inside it; with scatter each point
// is jittered in its cell and the bands are two cells deep.
using System;
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class AreaEffect
    {
        public const string MissingMapAreaText = "The area effect finds no battle map";
        public const string MissingViewText = "The area effect finds no battle view";

        public MapBounds GetMapArea()
        {
            if (mapArea == null)
            {
                GameObject holder = GameObject.Find(ActorBehaviour.MapObjectName);
                if (holder == null)
                    Debug.LogErrorMessage(MissingMapAreaText);
                else
                    mapArea = holder.GetComponent<MapBounds>();
            }
            return mapArea;
        }

        public ViewBounds GetViewArea()
        {
            if (viewArea == null)
            {
                GameObject holder = GameObject.Find(ActorBehaviour.ViewObjectName);
                if (holder == null)
                    Debug.LogMessage(MissingViewText);
                else
                    viewArea = holder.GetComponent<ViewBounds>();
            }
            return viewArea;
        }

        public float GetViewHeight() { return GetViewArea() != null ? viewArea.height : 0f; }

        public List<int> GetEmitterIds()
        {
            if (emitterIds == null)
                emitterIds = new List<int>();
            return emitterIds;
        }

        // Appends the ids above 0 of "5#0##7"; a part that is no integer is a format error.
        public void SetEmitterIds(string text)
        {
            if (string.IsNullOrEmpty(text))
                return;
            foreach (string part in text.Split(Separators()))
            {
                if (string.IsNullOrEmpty(part))
                    continue;
                int id = ParseInt(part);
                if (id > 0)
                    GetEmitterIds().Add(id);
            }
        }

        // 0 (no id, which AddTarget ignores) for an empty list.
        public int NextEmitterId()
        {
            List<int> ids = GetEmitterIds();
            if (emitterIdCursor >= ids.Count)
                emitterIdCursor = 0;
            if (ids.Count == 0)
                return 0;
            return ids[emitterIdCursor++];
        }

        public void ClearEmitterIds()
        {
            if (emitterIds != null)
                emitterIds.Clear();
        }

        public void AddTarget(int emitterId, float x, float y)
        {
            if (emitterId < 1)
                return;
            if (targets == null)
                targets = new List<TargetSlot>();
            TargetSlot slot = targets.Find(t => !t.inUse);
            if (slot == null)
            {
                slot = new TargetSlot();
                targets.Add(slot);
            }
            slot.emitterId = emitterId;
            slot.x = x;
            slot.y = y;
            slot.inUse = true;
        }

        // The slots in rotation, in use or not.
        public TargetSlot NextTarget()
        {
            if (targets == null)
                return null;
            if (targetCursor < 0 || targetCursor >= targets.Count)
                targetCursor = 0;
            if (targets.Count == 0)
                return null;
            return targets[targetCursor++];
        }

        public void ClearTargets()
        {
            if (targets != null)
                foreach (TargetSlot slot in targets)
                    slot.inUse = false;
        }

        public bool HasTargetAt(float x, float y)
        {
            return targets != null && targets.Exists(t => t.inUse && t.x == x && t.y == y);
        }

        // "row#column" texts of the top-left and the bottom-right cell.
        public void SetAreaCells(string firstText, string secondText)
        {
            if (string.IsNullOrEmpty(firstText) || string.IsNullOrEmpty(secondText))
                return;
            int row1, column1, row2, column2;
            CellOf(firstText, out row1, out column1);
            CellOf(secondText, out row2, out column2);
            SetAreaFromCells(row1, column1, row2, column2);
        }

        void CellOf(string text, out int row, out int column)
        {
            string[] parts = text.Split(Separators());
            row = parts.Length == 2 ? ParseInt(parts[0]) : 0;
            column = parts.Length == 2 ? ParseInt(parts[1]) : 0;
        }

        public void SetAreaFromCells(int row1, int column1, int row2, int column2)
        {
            MapBounds map = GetMapArea();
            if (map == null)
                return;
            float left = SectionLeftX(), bottom = map.bottom;
            SetAreaRect(left + (column1 - 1) * cellWidth, bottom + (row1 - 1) * cellHeight,
                left + (column2 - 1) * cellWidth, bottom + (row2 - 1) * cellHeight);
        }

        public void SetAreaRect(float x1, float y1, float x2, float y2)
        {
            areaCorner1 = new Vector2(x1, y1);
            areaCorner2 = new Vector2(x2, y2);
            areaWidth = Math.Abs(x2 - x1);
            areaHeight = Math.Abs(y1 - y2);
        }

        public Vector2 GetOrigin()
        {
            var origin = new Vector2(0f, 0f);
            MapBounds map = GetMapArea();
            if (map == null)
                return origin;
            switch (direction)
            {
                case 1: origin.x = SectionLeftX(); break;
                case 2: origin.x = SectionRightX(); break;
                case 3: origin.y = map.top + GetViewHeight() / 2f; break;
                case 4: origin.y = map.bottom - 100f; break;
            }
            return origin;
        }

        public void AddRandomTarget(float xa, float xb, float ya, float yb)
        {
            float x = RandomFloat(xa, xb);
            float y = RandomFloat(ya, yb);
            AddTarget(NextEmitterId(), x, y);
        }

        static float RandomFloat(float min, float max) { return min == max ? min : TarnuEngine.Random.Range(min, max); }

        // False when no shot is due.
        public bool SelectTargets()
        {
            switch (direction)
            {
                case 1: return SelectTargetsFromLeft();
                case 2: return SelectTargetsFromRight();
                case 3: return SelectTargetsFromAbove();
                case 4: return SelectTargetsFromBelow();
                default: return SelectCellTargets();
            }
        }

        public bool SelectTargetsFromLeft()
        {
            float ox = GetOrigin().x;
            return SelectEdgeTargets(true, areaCorner1.y - areaCorner2.y, cellHeight, areaCorner2.y,
                ox - cellWidth, ox - 2f * cellWidth, ox - cellWidth);
        }

        public bool SelectTargetsFromRight()
        {
            float ox = GetOrigin().x;
            return SelectEdgeTargets(true, areaCorner1.y - areaCorner2.y, cellHeight, areaCorner2.y,
                ox + cellWidth, ox + cellWidth, ox + 2f * cellWidth);
        }

        public bool SelectTargetsFromAbove()
        {
            float oy = GetOrigin().y;
            return SelectEdgeTargets(false, areaCorner2.x - areaCorner1.x, cellWidth, areaCorner1.x,
                oy + cellHeight, oy + cellHeight, oy + 2f * cellHeight);
        }

        public bool SelectTargetsFromBelow()
        {
            float oy = GetOrigin().y;
            return SelectEdgeTargets(false, areaCorner2.x - areaCorner1.x, cellWidth, areaCorner1.x,
                oy - cellHeight, oy - 2f * cellHeight, oy - cellHeight);
        }

        // One point per drawn line (rows when lines are rows, else columns), in the band outside
        // the edge; a line leaves the draw once the shots left fit in the lines left. The draw is
        // over the first to the last line left, both included.
        bool SelectEdgeTargets(bool rows, float span, float lineSize, float lineBase, float band, float bandLow, float bandHigh)
        {
            int n = ShotsThisVolley();
            if (n <= 0)
                return false;
            float lineCount = span / lineSize + 1f;
            var lines = new List<int>();
            for (int i = 0; i < lineCount; i++)
                lines.Add(i);
            float low = lineSize / 2f, high = lineSize / 2f;
            if (scatter)
            {
                low -= lineSize / 4f;
                high += lineSize / 4f;
            }
            float bandFrom = scatter ? bandLow : band, bandTo = scatter ? bandHigh : band;
            while (n > 0 && lines.Count > 0)
            {
                int k = ActorRandom.Range(lines[0], lines[lines.Count - 1] + 1);
                float lineFrom = lineBase + k * lineSize + low, lineTo = lineBase + k * lineSize + high;
                if (rows)
                    AddRandomTarget(bandFrom, bandTo, lineFrom, lineTo);
                else
                    AddRandomTarget(lineFrom, lineTo, bandFrom, bandTo);
                if (n <= lines.Count)
                    lines.Remove(k);
                n--;
            }
            return true;
        }

        // Random free cell centres of the rectangle, every column and row included; the volley
        // ends early once no centre is free.
        public bool SelectCellTargets()
        {
            int n = ShotsThisVolley();
            if (n < 1)
                return false;
            float x1 = areaCorner1.x, y1 = areaCorner1.y, x2 = areaCorner2.x, y2 = areaCorner2.y;
            int columns = Math.Max(1, (int)((x2 - x1) / cellWidth));
            int rows = Math.Max(1, (int)((y1 - y2) / cellHeight));
            float jitterX = scatter ? cellWidth / 4f : 0f, jitterY = scatter ? cellHeight / 4f : 0f;
            while (n > 0 && HasFreeCell(x1, y2, columns, rows))
            {
                float cx = x1 + cellWidth * (ActorRandom.Range(1, columns + 1) - 1) + cellWidth / 2f;
                float cy = y2 + cellHeight * (ActorRandom.Range(1, rows + 1) - 1) + cellHeight / 2f;
                if (HasTargetAt(cx, cy))
                    continue;
                AddRandomTarget(cx - jitterX, cx + jitterX, cy - jitterY, cy + jitterY);
                n--;
            }
            return true;
        }

        bool HasFreeCell(float x1, float y2, int columns, int rows)
        {
            for (int c = 0; c < columns; c++)
                for (int r = 0; r < rows; r++)
                    if (!HasTargetAt(x1 + cellWidth * c + cellWidth / 2f, y2 + cellHeight * r + cellHeight / 2f))
                        return true;
            return false;
        }
    }
}
