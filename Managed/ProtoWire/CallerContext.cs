using System;

namespace ProtoWire
{
    /// <summary>The caller's object handed to callbacks and factories; fixed once a reader or writer holds it.</summary>
    public sealed class CallerContext
    {
        static readonly CallerContext defaultContext = CreateDefault();

        object userObject;
        bool frozen;

        public static CallerContext Default { get { return defaultContext; } }

        public object UserObject
        {
            get { return userObject; }
            set
            {
                if (ReferenceEquals(value, userObject))
                    return;
                if (frozen)
                    throw new InvalidOperationException("The context cannot change once it is in use");
                userObject = value;
            }
        }

        internal void Freeze() { frozen = true; }

        static CallerContext CreateDefault()
        {
            CallerContext context = new CallerContext();
            context.Freeze();
            return context;
        }
    }
}
