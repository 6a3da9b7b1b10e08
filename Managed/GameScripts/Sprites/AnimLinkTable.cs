// The links of one node definition by interned name, kept beside its stored dictionary for the
// players' lookups: the event names that code passes are interned literals, so a lookup mostly ends
// on a reference match without hashing the name. A name that matches no entry by reference is looked
// up in the dictionary itself, so the answers are the dictionary's. The table belongs to the
// dictionary and the count it was built from; a node rebuilds it when either changed.
using System.Collections.Generic;
using System.Runtime.CompilerServices;

namespace GameScripts.Sprites
{
    sealed class AnimLinkTable
    {
        readonly Dictionary<string, AnimGraphLink> source;
        readonly int count;
        readonly string[] names;
        readonly AnimGraphLink[] links;

        public AnimLinkTable(Dictionary<string, AnimGraphLink> source)
        {
            this.source = source;
            count = source.Count;
            names = new string[count];
            links = new AnimGraphLink[count];
            int i = 0;
            foreach (KeyValuePair<string, AnimGraphLink> entry in source)
            {
                names[i] = string.Intern(entry.Key);
                links[i++] = entry.Value;
            }
        }

        // Whether the table still answers for the dictionary.
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public bool Describes(Dictionary<string, AnimGraphLink> dictionary)
        {
            return ReferenceEquals(source, dictionary) && count == dictionary.Count;
        }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public bool TryGetValue(string name, out AnimGraphLink link)
        {
            for (int i = 0; i < names.Length; i++)
                if (ReferenceEquals(names[i], name))
                {
                    link = links[i];
                    return true;
                }
            return source.TryGetValue(name, out link);
        }
    }
}
