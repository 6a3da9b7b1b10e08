// Small key-value preferences kept by the platform's preference store.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>Small key-value preferences kept by the platform's preference store between runs.</summary>
    public static class PlayerPrefs
    {
        const string RefusedMessage = "Could not store preference value";

        /// <summary>Stores the integer under the key; false when the store refused it.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool TrySetInt(string key, int value);

        /// <summary>Stores the float under the key; false when the store refused it.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool TrySetFloat(string key, float value);

        /// <summary>Stores the string under the key; false when the store refused it.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool TrySetSetString(string key, string value);

        /// <summary>Stores the integer under the key; raises PreferenceStoreException when the store refuses it.</summary>
        public static void StoreInt(string key, int value)
        {
            if (!TrySetInt(key, value))
                throw new PreferenceStoreException(RefusedMessage);
        }

        /// <summary>Stores the float under the key; raises PreferenceStoreException when the store refuses it.</summary>
        public static void StoreFloat(string key, float value)
        {
            if (!TrySetFloat(key, value))
                throw new PreferenceStoreException(RefusedMessage);
        }

        /// <summary>Stores the string under the key; raises PreferenceStoreException when the store refuses it.</summary>
        public static void StoreString(string key, string value)
        {
            if (!TrySetSetString(key, value))
                throw new PreferenceStoreException(RefusedMessage);
        }

        /// <summary>The integer stored under the key, or the default value when there is none.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int GetInt(string key, int defaultValue);

        /// <summary>The integer stored under the key, or 0 when there is none.</summary>
        public static int GetInt(string key) { return GetInt(key, 0); }

        /// <summary>The float stored under the key, or the default value when there is none.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern float GetFloat(string key, float defaultValue);

        /// <summary>The string stored under the key, or the default value when there is none.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern string GetString(string key, string defaultValue);

        /// <summary>The string stored under the key, or "" when there is none.</summary>
        public static string GetString(string key) { return GetString(key, string.Empty); }

        /// <summary>Whether a value is stored under the key.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern bool HasKey(string key);

        /// <summary>Removes the key and its value.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void DeleteKey(string key);

        /// <summary>Writes the preferences to the store now.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Save();
    }
}
