// The exception the engine raises into scripts for engine errors.
using System;
using System.Runtime.Serialization;

namespace TarnuEngine
{
    /// <summary>The exception the engine raises into scripts for engine errors.</summary>
    [Serializable]
    public class TarnuException : Exception
    {
        const int Result = unchecked((int)0x80004003);

        /// <summary>An engine error with a general message.</summary>
        public TarnuException() : base("A Tarnu Runtime error occurred!") { HResult = Result; }
        /// <summary>An engine error with the message.</summary>
        public TarnuException(string message) : base(message) { HResult = Result; }
        /// <summary>An engine error with the message, caused by the inner exception.</summary>
        public TarnuException(string message, Exception innerException) : base(message, innerException) { HResult = Result; }
        protected TarnuException(SerializationInfo info, StreamingContext context) : base(info, context) {}
    }
}
