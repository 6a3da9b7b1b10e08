using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using ProtoWire.Meta;

namespace ProtoWire
{
    /// <summary>Picks the type of an item of a prefixed stream from its field number; null skips the item.</summary>
    public delegate Type FieldTypeResolver(int fieldNumber);

    /// <summary>The items of a stream of prefixed messages, read one by one as the sequence is walked.</summary>
    public class ItemStream : IEnumerable, IEnumerator
    {
        object current;
        readonly Stream source;
        readonly Type itemType;
        readonly FieldTypeResolver resolver;
        readonly ContractModel model;
        readonly CallerContext context;
        bool haveObject = true;
        readonly LengthPrefixStyle style;
        readonly int expectedField;

        internal ItemStream(ContractModel model, Stream source, Type itemType, LengthPrefixStyle style, int expectedField,
            FieldTypeResolver resolver, CallerContext context)
        {
            this.model = model;
            this.source = source;
            this.itemType = itemType;
            this.style = style;
            this.expectedField = expectedField;
            this.resolver = resolver;
            this.context = context;
        }

        public object Current { get { return current; } }

        public bool MoveNext()
        {
            if (haveObject)
            {
                int bytesRead;
                current = model.ReadPrefixedMessage(source, null, itemType, style, expectedField, resolver,
                    out bytesRead, out haveObject, context);
            }
            return haveObject;
        }

        public void Reset() { throw new NotSupportedException("A stream of items cannot be restarted"); }

        public IEnumerator GetEnumerator() { return this; }
    }

    public sealed class ItemStream<T> : ItemStream, IEnumerable<T>, IEnumerator<T>
    {
        internal ItemStream(ContractModel model, Stream source, Type itemType, LengthPrefixStyle style, int expectedField,
            FieldTypeResolver resolver, CallerContext context)
            : base(model, source, itemType, style, expectedField, resolver, context) { }

        public new T Current { get { return (T)base.Current; } }

        public new IEnumerator<T> GetEnumerator() { return this; }

        public void Dispose() { }
    }
}
