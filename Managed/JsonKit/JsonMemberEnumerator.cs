using System.Collections;
using System.Collections.Generic;

namespace JsonKit
{
    /// <summary>
    /// Walks an object's members in insertion order. It reads the live member list, so changing
    /// the object during the walk ends it with the list's invalid-operation error.
    /// </summary>
    public class JsonMemberEnumerator : IDictionaryEnumerator
    {
        readonly IEnumerator<JsonMember> members;

        internal JsonMemberEnumerator(List<JsonMember> order)
        {
            members = order.GetEnumerator();
        }

        public bool MoveNext()
        {
            return members.MoveNext();
        }

        public void Reset()
        {
            members.Reset();
        }

        public object Key
        {
            get { return members.Current.Key; }
        }

        public object Value
        {
            get { return members.Current.Value; }
        }

        public DictionaryEntry Entry
        {
            get
            {
                JsonMember current = members.Current;
                return new DictionaryEntry(current.Key, current.Value);
            }
        }

        public object Current
        {
            get { return Entry; }
        }
    }
}
