// The base of the battle's configuration records: the name and id columns every configuration
// table has, and the two fillers that copy a table row or a parameter map into a record by field
// name. A fill converts every value first and stores only when all of them converted, so a bad
// cell leaves the caller's record as it was; the error is returned (null when the fill went through).
using System;
using System.Globalization;
using GameScripts.Tables;
using UIKit;

namespace GameScripts.Battle
{
    public class PojoBase
    {
        public string name;
        public int id;

        // The text every float, int, double and text field takes before a parameter map is read.
        public const string MapDefault = "0";

        // Values converted by the running fill, stored once every field has converted.
        static object[] staged = new object[64];

        public string GetName() { return name; }
        public void SetName(string value) { name = value; }
        public int GetId() { return id; }
        public void SetId(int value) { id = value; }

        // Runs after each fill that stored its values, for records that derive state from them.
        protected virtual void OnFilled() {}

        public static Exception FillRecordFromRow(PojoBase record, ExlTable table, ExlRow_kx row)
        {
            return record == null || table == null || row == null ? null : Fill(record, table, row, null);
        }

        public static Exception FillRecordFromParamMap(PojoBase record, ParamMap map)
        {
            return record == null || map == null ? null : Fill(record, null, null, map);
        }

        // Fills from the map when one is given, else from the row.
        static Exception Fill(PojoBase record, ExlTable table, ExlRow_kx row, ParamMap map)
        {
            RecordField[] fields = RecordFieldTable.For(record.GetType());
            if (staged.Length < fields.Length)
                staged = new object[fields.Length];
            try
            {
                for (int i = 0; i < fields.Length; i++)
                    staged[i] = map != null ? MapValue(fields[i], map) : RowValue(fields[i], table, row);
            }
            catch (Exception error)
            {
                if (!IsConversionError(error))
                    throw;
                Array.Clear(staged, 0, fields.Length);
                return error;
            }
            return Store(record, fields);
        }

        // The column under the lower-case name, else under the declared name; none leaves the field.
        static object RowValue(RecordField field, ExlTable table, ExlRow_kx row)
        {
            int position;
            if (!table.TryGetColumnIndex(field.lowerName, out position) && !table.TryGetColumnIndex(field.name, out position))
                return Unchanged;
            return Convert(row.GetCell(position), field.kind, "");
        }

        // The key is the declared name; an absent key gives the default. Longs are left alone.
        static object MapValue(RecordField field, ParamMap map)
        {
            if (field.kind == RecordFieldKind.Long)
                return Unchanged;
            return Convert(map.ContainsKey(field.name) ? map.GetValue(field.name) : MapDefault, field.kind, MapDefault);
        }

        static readonly object Unchanged = new object();

        static bool IsConversionError(Exception error)
        {
            return error is FormatException || error is OverflowException || error is InvalidCastException;
        }

        // The record's own derived state may still fail to parse (its fields are stored by then).
        static Exception Store(PojoBase record, RecordField[] fields)
        {
            for (int i = 0; i < fields.Length; i++)
            {
                if (staged[i] != Unchanged)
                    fields[i].store(record, staged[i]);
                staged[i] = null;
            }
            try
            {
                record.OnFilled();
            }
            catch (Exception error)
            {
                if (IsConversionError(error))
                    return error;
                throw;
            }
            return null;
        }

        // A null cell gives 0 or the empty text; numbers convert by their own type (integral targets
        // round halves to even and fail on overflow); text parses in the invariant culture.
        static object Convert(object cell, RecordFieldKind kind, string nullText)
        {
            IFormatProvider invariant = CultureInfo.InvariantCulture;
            switch (kind)
            {
                case RecordFieldKind.Float: return cell == null ? 0f : System.Convert.ToSingle(cell, invariant);
                case RecordFieldKind.Int: return cell == null ? 0 : System.Convert.ToInt32(cell, invariant);
                case RecordFieldKind.Long: return cell == null ? 0L : System.Convert.ToInt64(cell, invariant);
                case RecordFieldKind.Double: return cell == null ? 0.0 : System.Convert.ToDouble(cell, invariant);
                default: return cell == null ? nullText : System.Convert.ToString(cell, invariant);
            }
        }
    }
}
