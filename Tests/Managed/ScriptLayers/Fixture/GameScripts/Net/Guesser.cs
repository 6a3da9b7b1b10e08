// Fails at its place: a name the check cannot resolve (a local set through an out parameter).
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Net
{
    public class Guesser
    {
        public Dictionary<int, string> names = new Dictionary<int, string>();

        public void Guess(int key)
        {
            string name;
            names.TryGetValue(key, out name);
            GameObject.Find(name);
        }
    }
}
