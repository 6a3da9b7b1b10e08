// One worker of a parallel full download: its share of the file list, whether it is still busy,
// whether every file of its share arrived, and its number (from 1).
using System.Collections.Generic;

namespace GameScripts.Assets
{
    public class TaskRecord
    {
        public readonly Dictionary<string, string> entries = new Dictionary<string, string>();
        public bool busy;
        public bool succeeded;
        public int count = 1;
    }
}
