// Raised by the preference setters when the store refuses a value.
using System;

namespace TarnuEngine
{
    public class PreferenceStoreException : Exception
    {
        public PreferenceStoreException(string message) : base(message) {}
    }
}
