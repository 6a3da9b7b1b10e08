// One batched bundle request: the bundle keys to load (dependencies first), the callback with its
// user value, the two flags handed to the loaders, and the names whose load failed.
using System;
using System.Collections.Generic;

namespace GameScripts.Assets
{
    public class AssetLoadRequest
    {
        public List<string> names = new List<string>();
        public object userValue;
        public Action<object> callback;
        public bool flagA;
        public bool flagB;
        public readonly List<string> failedNames = new List<string>();
    }
}
