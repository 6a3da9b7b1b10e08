using System;
using System.Collections.Generic;
using GameScripts;
using GameScripts.Tables;

namespace GameStateTests
{
    // Puts tables into slots of the table set for one test and records what the table code logs;
    // disposing empties the slots again and resolves every column-index class against nothing.
    sealed class TableSetScope : IDisposable
    {
        public readonly List<string> logged = new List<string>();
        readonly Action<string> previousSink;

        public TableSetScope()
        {
            previousSink = ExlTableLog.sink;
            ExlTableLog.sink = logged.Add;
        }

        public static ExlTableSet Set { get { return Singleton<ExlTableSet>.instance; } }

        public void Dispose()
        {
            foreach (var field in typeof(ExlTableSet).GetFields())
                if (field.FieldType == typeof(ExlTable))
                    field.SetValue(Set, null);
            ExlColumnIndexes.ResolveAll();
            ExlTableLog.sink = previousSink;
        }
    }
}
