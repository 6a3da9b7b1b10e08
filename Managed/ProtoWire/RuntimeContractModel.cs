using System;
using System.Collections;
using System.Threading;

namespace ProtoWire.Meta
{
    /// <summary>Raised when the metadata lock was contended; carries the holder's stack trace.</summary>
    public sealed class LockContentedEventArgs : EventArgs
    {
        readonly string ownerStackTrace;

        internal LockContentedEventArgs(string ownerStackTrace) { this.ownerStackTrace = ownerStackTrace; }

        public string OwnerStackTrace { get { return ownerStackTrace; } }
    }

    /// <summary>Matches the contract type that describes one type.</summary>
    sealed class ContractTypeMatcher : IMatchPredicate
    {
        readonly Type type;

        public ContractTypeMatcher(Type type) { this.type = type; }

        public bool IsMatch(object element) { return ((ContractType)element).Type == type; }
    }

    /// <summary>
    /// The registry of contract types: looks a type up or registers it on first use, gives the keys
    /// by which serializers refer to nested message types, and holds the one metadata lock.
    /// </summary>
    public sealed class RuntimeContractModel : ContractModel
    {
        const byte InferFromNamesOption = 1, IsDefaultOption = 2, FrozenOption = 4, AutoAddOption = 8, ImplicitZeroOption = 32;

        readonly OrderedList contractTypes = new OrderedList();
        EventHandler<LockContentedEventArgs> lockContended;
        byte options;
        int metadataTimeout = 5000;
        int contentionCounter = 1;

        static class DefaultModelHolder
        {
            internal static readonly RuntimeContractModel Instance = new RuntimeContractModel(true);
        }

        internal RuntimeContractModel(bool isDefault)
        {
            SetOption(AutoAddOption, true);
            SetOption(ImplicitZeroOption, true);
            SetOption(IsDefaultOption, isDefault);
        }

        /// <summary>The process-wide model the game's entry points use.</summary>
        public static RuntimeContractModel Default { get { return DefaultModelHolder.Instance; } }

        bool HasOption(byte option) { return (options & option) == option; }

        void SetOption(byte option, bool value)
        {
            if (value) options |= option;
            else options &= (byte)~option;
        }

        public bool InferFieldNumbersFromNames
        {
            get { return HasOption(InferFromNamesOption); }
            set { SetOption(InferFromNamesOption, value); }
        }

        public bool ImplicitZeroDefaults
        {
            get { return HasOption(ImplicitZeroOption); }
            set
            {
                if (!value && HasOption(IsDefaultOption))
                    throw new InvalidOperationException("Implicit zero defaults cannot be turned off on the default model");
                SetOption(ImplicitZeroOption, value);
            }
        }

        public bool AutoAddMissingTypes
        {
            get { return HasOption(AutoAddOption); }
            set
            {
                if (!value && HasOption(IsDefaultOption))
                    throw new InvalidOperationException("Adding missing types cannot be turned off on the default model");
                ThrowIfFrozen();
                SetOption(AutoAddOption, value);
            }
        }

        public void Freeze()
        {
            if (HasOption(IsDefaultOption))
                throw new InvalidOperationException("The default model cannot be frozen");
            SetOption(FrozenOption, true);
        }

        void ThrowIfFrozen()
        {
            if (HasOption(FrozenOption))
                throw new InvalidOperationException("The model cannot be changed once frozen");
        }

        public int MetadataTimeoutMilliseconds
        {
            get { return metadataTimeout; }
            set
            {
                if (value < 1)
                    throw new ArgumentOutOfRangeException("MetadataTimeoutMilliseconds");
                metadataTimeout = value;
            }
        }

        public event EventHandler<LockContentedEventArgs> LockContended
        {
            add { lock (this) lockContended += value; }
            remove { lock (this) lockContended -= value; }
        }

        // ---- lookup and registration ----

        /// <summary>The contract of type (or of the type behind a proxy), without registering anything.</summary>
        public ContractType FindWithoutAdding(Type type)
        {
            foreach (ContractType contract in contractTypes)
            {
                if (contract.Type == type)
                {
                    if (contract.Pending)
                        AwaitModelLock();
                    return contract;
                }
            }
            Type underlying = UnwrapProxyType(type);
            return underlying == null ? null : FindWithoutAdding(underlying);
        }

        public ContractType this[Type type] { get { return ContractOf(type); } }

        public ContractType RegisterType(Type type, bool discoverMembers)
        {
            if (type == null)
                throw new ArgumentNullException("type");
            ContractType existing = FindWithoutAdding(type);
            if (existing != null)
            {
                existing.RequireRegistered();
                return existing;
            }
            if (type.IsInterface && typeof(IEnumerable).IsAssignableFrom(type) && ElementTypeOf(type) == null)
                throw new ArgumentException("A collection interface without an item type cannot be a contract");
            ContractType created = Create(type);
            created.Pending = true;
            int token = 0;
            try
            {
                AcquireModelLock(out token);
                if (contractTypes.IndexOf(new ContractTypeMatcher(type)) >= 0)
                    throw new ArgumentException("The type is already registered: " + type.FullName);
                ThrowIfFrozen();
                contractTypes.Add(created);
                RunDiscovery(created, discoverMembers);
                return created;
            }
            finally
            {
                created.Pending = false;
                ReleaseModelLock(token);
            }
        }

        public ContractType Create(Type type)
        {
            ThrowIfFrozen();
            return new ContractType(this, type);
        }

        /// <summary>The contract of type, registering it when missing.</summary>
        public ContractType ContractOf(Type type)
        {
            return ContractAt(FindOrRegister(type, true, false, false));
        }

        internal ContractType ContractAt(int key)
        {
            ContractType contract = (ContractType)contractTypes[key];
            contract.RequireRegistered();
            return contract;
        }

        /// <summary>The key of type's contract, registering it when the type may be added; -1 when it is not and will not be.</summary>
        public int FindOrRegister(Type type, bool demand, bool contractsOnly, bool evenIfAutoDisabled)
        {
            int key = IndexOf(type);
            if (key < 0)
            {
                Type underlying = UnwrapProxyType(type);
                if (underlying != null)
                {
                    type = underlying;
                    key = IndexOf(type);
                }
            }
            if (key >= 0)
            {
                ((ContractType)contractTypes[key]).RequireRegistered();
                return key;
            }
            int token = 0;
            try
            {
                AcquireModelLock(out token);
                ContractFamily family = ContractType.ClassifyContract(type);
                if (family == ContractFamily.AutoTuple)
                    evenIfAutoDisabled = true;
                bool shouldAdd = AutoAddMissingTypes || evenIfAutoDisabled;
                if (!shouldAdd || (!type.IsEnum && contractsOnly && family == ContractFamily.None))
                {
                    if (demand)
                        UnexpectedTypeError(type);
                    return -1;
                }
                ContractType created = Create(type);
                created.Pending = true;
                created.RegisterBaseContract();
                key = contractTypes.IndexOf(new ContractTypeMatcher(type));
                if (key >= 0)
                {
                    ((ContractType)contractTypes[key]).RequireRegistered();
                    return key;
                }
                ThrowIfFrozen();
                key = contractTypes.Add(created);
                try
                {
                    RunDiscovery(created, true);
                }
                finally
                {
                    created.Pending = false;
                }
                return key;
            }
            finally
            {
                ReleaseModelLock(token);
            }
        }

        // A contract whose discovery failed stays in the list (keys never move) but is marked, so
        // that every later use fails the same way instead of serializing with missing members.
        static void RunDiscovery(ContractType created, bool discoverMembers)
        {
            if (!discoverMembers)
                return;
            try
            {
                created.DiscoverMembers();
            }
            catch (Exception e)
            {
                created.RegistrationFailure = e;
                throw;
            }
        }

        int IndexOf(Type type)
        {
            int key = contractTypes.IndexOf(new ContractTypeMatcher(type));
            if (key >= 0 && ((ContractType)contractTypes[key]).Pending)
                AwaitModelLock();
            return key;
        }

        /// <summary>The key of type's contract (or of its root contract with baseKey); -1 when it has none.</summary>
        public int KeyOf(Type type, bool demand, bool baseKey)
        {
            try
            {
                int key = FindOrRegister(type, demand, true, false);
                if (key >= 0 && baseKey)
                {
                    ContractType root = ContractType.RootOf((ContractType)contractTypes[key]);
                    key = FindOrRegister(root.Type, true, true, false);
                }
                return key;
            }
            catch (TimeoutException)
            {
                throw;
            }
            catch (Exception e)
            {
                if (e.Message.IndexOf(type.FullName, StringComparison.Ordinal) >= 0)
                    throw;
                throw new ContractException(e.Message + " (" + type.FullName + ")", e);
            }
        }

        public bool IsDefined(Type type, int fieldNumber)
        {
            ContractType contract = FindWithoutAdding(type);
            return contract != null && contract.HasFieldNumber(fieldNumber);
        }

        internal EnumWireMapping[] EnumValueMap(Type type)
        {
            int key = FindOrRegister(type, false, false, false);
            return key < 0 ? null : ContractAt(key).EnumValueMap;
        }

        // ---- the model base's operations ----

        protected override int ContractKeyOf(Type type) { return KeyOf(type, false, true); }

        protected internal override object ReadByKey(int key, object value, WireReader reader)
        {
            ContractType contract = ContractAt(key);
            IValueSerializer serializer = contract.Serializer;
            if (value == null && contract.IsValueType)
                value = Activator.CreateInstance(serializer.HandledType);
            return serializer.Read(value, reader);
        }

        protected internal override void WriteByKey(int key, object value, WireWriter writer)
        {
            ContractAt(key).Serializer.Write(value, writer);
        }

        // ---- the metadata lock ----

        internal void AcquireModelLock(out int token)
        {
            token = 0;
            if (!Monitor.TryEnter(contractTypes, metadataTimeout))
            {
                Interlocked.Increment(ref contentionCounter);
                throw new TimeoutException("Timed out waiting for the contract metadata lock");
            }
            token = Interlocked.CompareExchange(ref contentionCounter, 0, 0);
        }

        internal void ReleaseModelLock(int token)
        {
            if (token == 0)
                return;
            Monitor.Exit(contractTypes);
            if (token == Interlocked.CompareExchange(ref contentionCounter, 0, 0))
                return;
            EventHandler<LockContentedEventArgs> handlers = lockContended;
            if (handlers == null)
                return;
            string stackTrace;
            try
            {
                throw new ContractException("The metadata lock was contended");
            }
            catch (ContractException e)
            {
                stackTrace = e.StackTrace;
            }
            handlers(this, new LockContentedEventArgs(stackTrace));
        }

        void AwaitModelLock()
        {
            int token;
            AcquireModelLock(out token);
            ReleaseModelLock(token);
        }
    }
}
