// The player's activity tasks, activity points and point milestones as the server last sent them
// (11601 the whole list, 11602 a claimed milestone, 11603 one changed task). The task list is kept
// sorted: open tasks first, then finished ones, each by id, so a list shows the open section above
// the finished one.
using System;
using System.Collections.Generic;
using socket_struct;

namespace GameScripts.GameState.Activities
{
    public class ActivityTask
    {
        public int id, progress, target, claimState;

        public bool IsDone { get { return target - progress == 0; } }
    }

    public class ActivityMilestone
    {
        public int number, state;

        public bool IsClaimed { get { return state > 0; } }
    }

    public class ActivityTaskManager
    {
        public const int ClaimedState = 1;

        public readonly List<ActivityTask> tasks = new List<ActivityTask>();
        public readonly List<ActivityMilestone> milestones = new List<ActivityMilestone>();
        public int points;

        event Action tasksChanged;
        event Action<int> milestoneClaimed;

        public void AddTasksChanged(Action handler) { tasksChanged += handler; }
        public void RemoveTasksChanged(Action handler) { tasksChanged -= handler; }
        public void AddMilestoneClaimed(Action<int> handler) { milestoneClaimed += handler; }
        public void RemoveMilestoneClaimed(Action<int> handler) { milestoneClaimed -= handler; }

        public ActivityTask FindTask(int id) { return tasks.Find(t => t.id == id); }
        public ActivityMilestone GetMilestone(int number) { return milestones.Find(m => m.number == number); }

        // The highest number among the claimed milestones; 0 when none is claimed.
        public int GetLastClaimedNumber()
        {
            int last = 0;
            foreach (ActivityMilestone milestone in milestones)
                if (milestone.IsClaimed && milestone.number > last)
                    last = milestone.number;
            return last;
        }

        // The whole state: the points, the task list (sorted) and the milestones (by number). A
        // missing list is an empty one.
        public void SetAll(int newPoints, List<StructActivityTask> taskList, List<StructActivityMilestone> milestoneList)
        {
            points = newPoints;
            tasks.Clear();
            if (taskList != null)
                foreach (StructActivityTask entry in taskList)
                    tasks.Add(ToTask(entry));
            Sort();
            milestones.Clear();
            if (milestoneList != null)
                foreach (StructActivityMilestone entry in milestoneList)
                    milestones.Add(new ActivityMilestone { number = entry.Field1, state = entry.Field2 });
            milestones.Sort((a, b) => a.number.CompareTo(b.number));
            RaiseTasksChanged();
        }

        // A claimed milestone: its state becomes claimed and the claim is announced. An unknown
        // number is added as claimed, so a page shows it once the server lists it.
        public void UpdateValue(SocketStruct092 claimed)
        {
            if (claimed == null)
                return;
            ActivityMilestone milestone = GetMilestone(claimed.Field1);
            if (milestone == null)
            {
                milestone = new ActivityMilestone { number = claimed.Field1 };
                milestones.Add(milestone);
                milestones.Sort((a, b) => a.number.CompareTo(b.number));
            }
            milestone.state = ClaimedState;
            if (milestoneClaimed != null)
                milestoneClaimed(claimed.Field1);
        }

        // One changed task replaces the entry of its id (or joins the list), and the list is sorted again.
        public void UpdateEntry(StructActivityTask entry)
        {
            if (entry == null)
                return;
            int index = tasks.FindIndex(t => t.id == entry.Field1);
            if (index >= 0)
                tasks[index] = ToTask(entry);
            else
                tasks.Add(ToTask(entry));
            Sort();
            RaiseTasksChanged();
        }

        public void Reset()
        {
            tasks.Clear();
            milestones.Clear();
            points = 0;
        }

        static ActivityTask ToTask(StructActivityTask entry)
        {
            return new ActivityTask { id = entry.Field1, progress = entry.Field2, target = entry.Field3, claimState = entry.Field4 };
        }

        void Sort()
        {
            tasks.Sort((a, b) => a.IsDone != b.IsDone ? a.IsDone.CompareTo(b.IsDone) : a.id.CompareTo(b.id));
        }

        void RaiseTasksChanged()
        {
            if (tasksChanged != null)
                tasksChanged();
        }
    }
}
