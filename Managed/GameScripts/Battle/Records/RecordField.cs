// One fillable field of a record class: its declared and lower-case names, its value kind and a
// compiled store into a record of that class.
using System;
using System.Linq.Expressions;
using System.Reflection;

namespace GameScripts.Battle
{
    public enum RecordFieldKind { Float, Int, Text, Long, Double }

    public sealed class RecordField
    {
        public readonly string name;
        public readonly string lowerName;
        public readonly RecordFieldKind kind;
        public readonly Action<object, object> store;

        RecordField(FieldInfo field, RecordFieldKind kind)
        {
            name = field.Name;
            lowerName = field.Name.ToLowerInvariant();
            this.kind = kind;
            store = CompileStore(field);
        }

        // Null for a field of a type the fillers do not understand (it keeps its value).
        public static RecordField For(FieldInfo field)
        {
            Type type = field.FieldType;
            if (type == typeof(float))
                return new RecordField(field, RecordFieldKind.Float);
            if (type == typeof(int))
                return new RecordField(field, RecordFieldKind.Int);
            if (type == typeof(string))
                return new RecordField(field, RecordFieldKind.Text);
            if (type == typeof(long))
                return new RecordField(field, RecordFieldKind.Long);
            if (type == typeof(double))
                return new RecordField(field, RecordFieldKind.Double);
            return null;
        }

        static Action<object, object> CompileStore(FieldInfo field)
        {
            ParameterExpression record = Expression.Parameter(typeof(object), "record");
            ParameterExpression value = Expression.Parameter(typeof(object), "value");
            Expression target = Expression.Field(Expression.Convert(record, field.DeclaringType), field);
            Expression body = Expression.Assign(target, Expression.Convert(value, field.FieldType));
            return Expression.Lambda<Action<object, object>>(body, record, value).Compile();
        }
    }
}
