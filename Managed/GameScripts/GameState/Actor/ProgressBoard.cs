// One player's progress board as the server reports it: entries in display order (unfinished
// first, then by order key), milestones, and a point total that grows by each entry's point value
// (table No. 73) per step of progress. The hub makes it without running a constructor, so its
// lists exist only once it is loaded or cleared.
using System;
using System.Collections.Generic;
using GameScripts.Tables;
using UIKit;

namespace GameScripts.GameState
{
    // An entry record of the board messages.
    public class ProgressEntry
    {
        public int id;
        public int progress;
        public int goal;
        public int extra;
        public int orderKey;
    }

    // A milestone record: reached when its value is above 0.
    public class ProgressMilestone
    {
        public int id;
        public int value;
    }

    // The update messages of one entry and of one milestone.
    public class ProgressEntryUpdate
    {
        public int id;
        public int progress;
        public int goal;
    }

    public class ProgressMilestoneUpdate
    {
        public int value;
        public int id;
    }

    public class ProgressBoard
    {
        public List<ProgressEntry> entries;
        public List<ProgressMilestone> milestones;
        public event Action<int> MilestoneChanged;
        public event Action BoardChanged;
        public int points;

        public void AddMilestoneChanged(Action<int> handler) { MilestoneChanged += handler; }
        public void RemoveMilestoneChanged(Action<int> handler) { MilestoneChanged -= handler; }
        public void AddBoardChanged(Action handler) { BoardChanged += handler; }
        public void RemoveBoardChanged(Action handler) { BoardChanged -= handler; }

        public int GetPoints() { return points; }
        public void SetPoints(int value) { points = value; }
        public List<ProgressEntry> GetEntries() { return entries; }
        public void SetEntries(List<ProgressEntry> value) { entries = value; }
        public List<ProgressMilestone> GetMilestones() { return milestones; }
        public void SetMilestones(List<ProgressMilestone> value) { milestones = value; }

        public ProgressEntry FindEntry(int id)
        {
            if (entries != null)
                foreach (ProgressEntry entry in entries)
                    if (entry.id == id)
                        return entry;
            return null;
        }

        public ProgressMilestone FindMilestone(int id)
        {
            if (milestones != null)
                foreach (ProgressMilestone milestone in milestones)
                    if (milestone.id == id)
                        return milestone;
            return null;
        }

        // The id of the last milestone reached; 0 when none is.
        public int GetLastReachedMilestone()
        {
            int last = 0;
            if (milestones != null)
                foreach (ProgressMilestone milestone in milestones)
                    if (milestone.value > 0)
                        last = milestone.id;
            return last;
        }

        // Unfinished entries first, then by order key; 0 for equal keys in the same class.
        public static int CompareEntries(ProgressEntry a, ProgressEntry b)
        {
            bool aFinished = a.progress == a.goal;
            bool bFinished = b.progress == b.goal;
            if (aFinished != bFinished)
                return aFinished ? 1 : -1;
            return a.orderKey < b.orderKey ? -1 : a.orderKey > b.orderKey ? 1 : 0;
        }

        // The lists are emptied, not dropped; the handlers stay and nothing is raised.
        public void Clear()
        {
            points = 0;
            if (entries != null)
                entries.Clear();
            if (milestones != null)
                milestones.Clear();
        }

        public void Load(int total, List<ProgressEntry> newEntries, List<ProgressMilestone> newMilestones)
        {
            points = total;
            entries = newEntries;
            SortEntries();
            milestones = newMilestones;
        }

        public void UpdateMilestone(ProgressMilestoneUpdate message)
        {
            ProgressMilestone milestone = FindMilestone(message.id);
            if (milestone != null)
                milestone.value = message.value;
            if (MilestoneChanged != null)
                MilestoneChanged(message.id);
            if (BoardChanged != null)
                BoardChanged();
        }

        // Points follow the change in progress (a drop takes points away); an entry without a point
        // value in table No. 73 changes no points and is logged.
        public void UpdateEntry(ProgressEntryUpdate message)
        {
            ProgressEntry entry = FindEntry(message.id);
            if (entry != null)
            {
                int value;
                if (TryPointValue(message.id, out value))
                    points += value * (message.progress - entry.progress);
                else
                    HubLog.Warning("The progress entry " + message.id + " has no point value in table No. 73");
                entry.progress = message.progress;
                entry.goal = message.goal;
                entry.extra = 0;
            }
            SortEntries();
            if (BoardChanged != null)
                BoardChanged();
        }

        static bool TryPointValue(int id, out int value)
        {
            ExlTable table = Singleton<ExlTableSet>.instance.configTable073;
            ExlRow_kx row = table != null ? table.GetRow(id) : null;
            object cell = row != null ? row.GetCell(ExlColumnIndex073.pointValue) : null;
            value = cell is int ? (int)cell : 0;
            return cell is int;
        }

        void SortEntries()
        {
            if (entries != null)
                entries.Sort(CompareEntries);
        }
    }
}
