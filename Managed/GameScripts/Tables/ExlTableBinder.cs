// The type filter of the table stream: it admits only the types of a table's object graph. Tables
// may come from downloaded bundles, so the bytes must never choose which types are made.
using System.Collections.Generic;

namespace GameScripts.GameState
{
    public sealed class ExlTableBinder : AdmittedTypeBinder
    {
        public ExlTableBinder()
            : base("table stream",
                   typeof(ExlTable), typeof(ExlRow_kx), typeof(ExlRow_kx[]), typeof(object[]),
                   typeof(int), typeof(float), typeof(string),
                   typeof(Dictionary<string, int>), typeof(Dictionary<int, int>),
                   typeof(KeyValuePair<string, int>), typeof(KeyValuePair<int, int>),
                   typeof(KeyValuePair<string, int>[]), typeof(KeyValuePair<int, int>[]),
                   EqualityComparer<string>.Default.GetType(), EqualityComparer<int>.Default.GetType())
        {
        }
    }
}
