// A configuration table shipped as an engine asset: a script data object holding the table's
// stored form (ExlTableStream).
using TarnuEngine;

namespace GameScripts.Tables
{
    public class ExlTableAsset : ScriptableObject
    {
        public byte[] bytes;

        // A new table from the bytes with its id index built; null when the stored root is no table.
        // Unreadable bytes (refused with the asset's name) and repeated ids raise.
        public ExlTable LoadTable() { return ExlTableStream.Load(bytes, name); }

        // The authoring side: replaces bytes with the formatter's stream of the object.
        public void StoreTable(object table) { bytes = ExlTableStream.Store(table); }
    }
}
