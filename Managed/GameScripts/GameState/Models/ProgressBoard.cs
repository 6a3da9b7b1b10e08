// The progress board: entries, milestones and a point total. The hub makes it without running a
// constructor, so its lists exist only once it is loaded or cleared.
using System.Collections.Generic;

namespace GameScripts.GameState
{
    public class ProgressBoard
    {
        public List<object> entries;
        public List<object> milestones;
        public int points;

        public void Clear()
        {
            points = 0;
            if (entries == null)
                entries = new List<object>();
            if (milestones == null)
                milestones = new List<object>();
            entries.Clear();
            milestones.Clear();
        }

    }
}
