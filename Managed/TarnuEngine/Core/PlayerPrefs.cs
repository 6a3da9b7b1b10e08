// Small key-value preferences kept by the platform's preference store.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public static class PlayerPrefs
    {
        const string RefusedMessage = "Could not store preference value";

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool TrySetInt(string key, int value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool TrySetFloat(string key, float value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool TrySetSetString(string key, string value);

        public static void StoreInt(string key, int value)
        {
            if (!TrySetInt(key, value))
                throw new PreferenceStoreException(RefusedMessage);
        }

        public static void StoreFloat(string key, float value)
        {
            if (!TrySetFloat(key, value))
                throw new PreferenceStoreException(RefusedMessage);
        }

        public static void StoreString(string key, string value)
        {
            if (!TrySetSetString(key, value))
                throw new PreferenceStoreException(RefusedMessage);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int GetInt(string key, int defaultValue);

        public static int GetInt(string key) { return GetInt(key, 0); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern float GetFloat(string key, float defaultValue);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern string GetString(string key, string defaultValue);

        public static string GetString(string key) { return GetString(key, string.Empty); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool HasKey(string key);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void DeleteKey(string key);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Save();
    }
}
