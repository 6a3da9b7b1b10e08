// The exception the engine raises into scripts for engine errors.
using System;
using System.Runtime.Serialization;

namespace TarnuEngine
{
    [Serializable]
    public class TarnuException : Exception
    {
        const int Result = unchecked((int)0x80004003);

        public TarnuException() : base("A Tarnu Runtime error occurred!") { HResult = Result; }
        public TarnuException(string message) : base(message) { HResult = Result; }
        public TarnuException(string message, Exception innerException) : base(message, innerException) { HResult = Result; }
        protected TarnuException(SerializationInfo info, StreamingContext context) : base(info, context) {}
    }
}
