using System;

namespace ProtoWire
{
    /// <summary>Failure in the encoded data or in the runtime's own bookkeeping.</summary>
    public class ContractException : Exception
    {
        public ContractException() { }

        public ContractException(string message) : base(message) { }

        public ContractException(string message, Exception innerException) : base(message, innerException) { }
    }
}
