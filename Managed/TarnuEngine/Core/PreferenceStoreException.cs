// Raised by the preference setters when the store refuses a value.
using System;

namespace TarnuEngine
{
    /// <summary>Raised by the preference setters when the store refuses a value.</summary>
    public class PreferenceStoreException : Exception
    {
        /// <summary>An exception with the message.</summary>
        public PreferenceStoreException(string message) : base(message) {}
    }
}
