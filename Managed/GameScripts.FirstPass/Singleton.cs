// The holder of the game's one-of-a-kind managers: one instance per type argument, created by its
// parameterless constructor when the holder of that type is first touched, kept until the process ends.
using System;

namespace GameScripts
{
    public class Singleton<T> where T : class, new()
    {
        // The held object; reading it directly and through Instance gives the same one.
        public static readonly T instance;

        // An explicit type initializer: the runtime runs it at the first touch of this holder (never
        // earlier) and once per type argument, even when two threads touch it at once. A constructor
        // that throws reaches the first caller as the type initializer's failure.
        static Singleton()
        {
            instance = Activator.CreateInstance<T>();
        }

        public Singleton() {}

        public static T Instance { get { return instance; } }
    }
}
