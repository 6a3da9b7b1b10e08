using System;
using System.Reflection;

namespace ProtoWire
{
    /// <summary>A link that owns one inner serializer and adds one concern around it.</summary>
    public abstract class SerializerDecorator : IValueSerializer
    {
        protected readonly IValueSerializer inner;

        protected SerializerDecorator(IValueSerializer inner) { this.inner = inner; }

        public IValueSerializer Inner { get { return inner; } }

        public abstract Type HandledType { get; }
        public abstract void Write(object value, WireWriter writer);
        public abstract object Read(object value, WireReader reader);
        public abstract bool NeedsExistingValue { get; }
        public abstract bool YieldsValue { get; }
    }

    /// <summary>Writes the field header; on read only adjusts (or, when strict, checks) the wire type.</summary>
    public sealed class FieldTagDecorator : SerializerDecorator, ICallbackSerializer
    {
        readonly bool strict;
        readonly int fieldNumber;
        readonly WireType wireType;

        public FieldTagDecorator(int fieldNumber, WireType wireType, bool strict, IValueSerializer inner) : base(inner)
        {
            this.strict = strict;
            this.fieldNumber = fieldNumber;
            this.wireType = wireType;
        }

        public int FieldNumber { get { return fieldNumber; } }
        public WireType WireType { get { return wireType; } }
        internal bool Strict { get { return strict; } }

        public override Type HandledType { get { return inner.HandledType; } }
        public override bool NeedsExistingValue { get { return inner.NeedsExistingValue; } }
        public override bool YieldsValue { get { return inner.YieldsValue; } }

        public override void Write(object value, WireWriter writer)
        {
            WireWriter.BeginField(fieldNumber, wireType, writer);
            inner.Write(value, writer);
        }

        public override object Read(object value, WireReader reader)
        {
            if (strict)
                reader.RequireWireType(wireType);
            else if (((int)wireType & ~7) != 0)
                reader.RefineWireType(wireType);
            return inner.Read(value, reader);
        }

        public bool HandlesCallback(CallbackKind kind)
        {
            ICallbackSerializer callbacks = inner as ICallbackSerializer;
            return callbacks != null && callbacks.HandlesCallback(kind);
        }

        public void RunCallback(object value, CallbackKind kind, CallerContext context)
        {
            ICallbackSerializer callbacks = inner as ICallbackSerializer;
            if (callbacks != null)
                callbacks.RunCallback(value, kind, context);
        }
    }

    /// <summary>Writes nothing at all (not even the header) when the value equals the member's default.</summary>
    public sealed class SkipDefaultDecorator : SerializerDecorator
    {
        readonly object defaultValue;

        public SkipDefaultDecorator(object defaultValue, IValueSerializer inner) : base(inner)
        {
            if (defaultValue == null)
                throw new ArgumentNullException("defaultValue");
            if (defaultValue.GetType() != inner.HandledType)
                throw new ArgumentException("The default value must be of the member's type", "defaultValue");
            this.defaultValue = defaultValue;
        }

        internal object DefaultValue { get { return defaultValue; } }

        public override Type HandledType { get { return inner.HandledType; } }
        public override bool NeedsExistingValue { get { return inner.NeedsExistingValue; } }
        public override bool YieldsValue { get { return inner.YieldsValue; } }

        public override void Write(object value, WireWriter writer)
        {
            if (!Equals(value, defaultValue))
                inner.Write(value, writer);
        }

        public override object Read(object value, WireReader reader) { return inner.Read(value, reader); }
    }

    /// <summary>Asks the containing object whether to write the member, and tells it when the member was read.</summary>
    public sealed class PresenceFlagDecorator : SerializerDecorator
    {
        readonly MethodInfo isPresent;
        readonly MethodInfo markPresent;

        public PresenceFlagDecorator(MethodInfo isPresent, MethodInfo markPresent, IValueSerializer inner) : base(inner)
        {
            if (isPresent == null && markPresent == null)
                throw new InvalidOperationException("A presence decorator needs a presence method");
            this.isPresent = isPresent;
            this.markPresent = markPresent;
        }

        public override Type HandledType { get { return inner.HandledType; } }
        public override bool NeedsExistingValue { get { return inner.NeedsExistingValue; } }
        public override bool YieldsValue { get { return inner.YieldsValue; } }

        public override void Write(object value, WireWriter writer)
        {
            if (isPresent == null || (bool)TypeInspection.Invoke(isPresent, value, null))
                inner.Write(value, writer);
        }

        public override object Read(object value, WireReader reader)
        {
            object result = inner.Read(value, reader);
            if (markPresent != null)
                TypeInspection.Invoke(markPresent, value, new object[] { true });
            return result;
        }
    }

    /// <summary>Wraps each item in a nested item with the value as field 1, so that a null item can travel (as an empty item).</summary>
    public sealed class NullWrapperDecorator : SerializerDecorator
    {
        readonly Type handledType;

        public NullWrapperDecorator(IValueSerializer inner) : base(inner)
        {
            if (!inner.YieldsValue)
                throw new NotSupportedException("Null items need a serializer that yields its value");
            Type type = inner.HandledType;
            handledType = type.IsValueType ? typeof(Nullable<>).MakeGenericType(type) : type;
        }

        public override Type HandledType { get { return handledType; } }
        public override bool NeedsExistingValue { get { return true; } }
        public override bool YieldsValue { get { return true; } }

        public override void Write(object value, WireWriter writer)
        {
            SubItemToken token = WireWriter.EnterNested(null, writer);
            if (value != null)
                inner.Write(value, writer);
            WireWriter.LeaveNested(token, writer);
        }

        public override object Read(object value, WireReader reader)
        {
            SubItemToken token = WireReader.EnterNested(reader);
            int field;
            while ((field = reader.NextField()) > 0)
            {
                if (field == 1)
                    value = inner.Read(value, reader);
                else
                    reader.SkipFieldValue();
            }
            WireReader.LeaveNested(token, reader);
            return value;
        }
    }

    /// <summary>Reads and stores the member's value in a field of the containing object, through compiled accessors.</summary>
    public sealed class FieldAccessDecorator : SerializerDecorator
    {
        readonly Type containingType;
        readonly Func<object, object> get;
        readonly Action<object, object> set;

        public FieldAccessDecorator(Type containingType, FieldInfo field, IValueSerializer inner) : base(inner)
        {
            this.containingType = containingType;
            get = CompiledAccess.Getter<object>(field) ?? field.GetValue;
            set = CompiledAccess.Setter<object>(field, null) ?? field.SetValue;
        }

        public override Type HandledType { get { return containingType; } }
        public override bool NeedsExistingValue { get { return true; } }
        public override bool YieldsValue { get { return false; } }

        public override void Write(object value, WireWriter writer)
        {
            object member = get(value);
            if (member != null)
                inner.Write(member, writer);
        }

        public override object Read(object value, WireReader reader)
        {
            object old = inner.NeedsExistingValue ? get(value) : null;
            object read = inner.Read(old, reader);
            if (read != null)
                set(value, read);
            return null;
        }
    }

    /// <summary>Reads and stores the member's value through a property (or its shadow setter).</summary>
    public sealed class PropertyAccessDecorator : SerializerDecorator
    {
        const string ShadowSetterPrefix = "Set";

        readonly PropertyInfo property;
        readonly MethodInfo getter;
        readonly Func<object, object> get;
        readonly Action<object, object> set;
        readonly Type containingType;
        readonly bool storeValue;

        public PropertyAccessDecorator(Type containingType, PropertyInfo property, IValueSerializer inner) : base(inner)
        {
            CheckProperty(property, inner, out storeValue, true);
            this.property = property;
            getter = property.GetGetMethod(true);
            this.containingType = containingType;
            get = CompiledAccess.Getter<object>(property);
            if (storeValue)
                set = CompiledAccess.Setter<object>(null, FindShadowSetter(property) ?? property.GetSetMethod(true));
        }

        public override Type HandledType { get { return containingType; } }
        public override bool NeedsExistingValue { get { return true; } }
        public override bool YieldsValue { get { return false; } }

        internal bool StoresValue { get { return storeValue; } }

        public static bool CanWrite(MemberInfo member)
        {
            if (member == null)
                throw new ArgumentNullException("member");
            if (member is FieldInfo)
                return true;
            PropertyInfo property = member as PropertyInfo;
            return property != null && (property.CanWrite || FindShadowSetter(property) != null);
        }

        public static void CheckProperty(PropertyInfo property, IValueSerializer inner, out bool storeValue, bool allowNonPublic)
        {
            if (property == null)
                throw new ArgumentNullException("property");
            storeValue = inner.YieldsValue && (FindShadowSetter(property) != null
                || (property.CanWrite && TypeInspection.GetSetMethod(property, allowNonPublic) != null));
            if (!property.CanRead || TypeInspection.GetGetMethod(property, allowNonPublic) == null)
                throw new InvalidOperationException("A property without a getter cannot be serialized");
            if (!storeValue && (!inner.NeedsExistingValue || inner.HandledType.IsValueType))
                throw new InvalidOperationException("Values read into property " + property.DeclaringType.FullName
                    + "." + property.Name + " could not be stored");
        }

        public static MethodInfo FindShadowSetter(PropertyInfo property)
        {
            MethodInfo method = property.ReflectedType.GetMethod(ShadowSetterPrefix + property.Name,
                BindingFlags.Public | BindingFlags.Instance, null, new[] { property.PropertyType }, null);
            return method != null && method.ReturnType == typeof(void) ? method : null;
        }

        object ValueOf(object value) { return get != null ? get(value) : TypeInspection.Invoke(getter, value, null); }

        public override void Write(object value, WireWriter writer)
        {
            object member = ValueOf(value);
            if (member != null)
                inner.Write(member, writer);
        }

        public override object Read(object value, WireReader reader)
        {
            object old = inner.NeedsExistingValue ? ValueOf(value) : null;
            object read = inner.Read(old, reader);
            if (storeValue && read != null && set != null)
                set(value, read);
            else if (storeValue && read != null)
            {
                MethodInfo shadow = FindShadowSetter(property);
                if (shadow != null)
                    TypeInspection.Invoke(shadow, value, new[] { read });
                else
                    TypeInspection.Invoke(property.GetSetMethod(true), value, new[] { read });
            }
            return null;
        }
    }

    /// <summary>An address member travels as the text of its absolute form.</summary>
    public sealed class UriTextDecorator : SerializerDecorator
    {
        public UriTextDecorator(IValueSerializer inner) : base(inner) { }

        public override Type HandledType { get { return typeof(Uri); } }
        public override bool NeedsExistingValue { get { return false; } }
        public override bool YieldsValue { get { return true; } }

        public override void Write(object value, WireWriter writer) { inner.Write(((Uri)value).AbsoluteUri, writer); }

        public override object Read(object value, WireReader reader)
        {
            string text = (string)inner.Read(null, reader);
            return text.Length == 0 ? null : new Uri(text);
        }
    }
}
