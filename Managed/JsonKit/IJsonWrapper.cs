using System.Collections;

namespace JsonKit
{
    /// <summary>
    /// The contract through which the mapper builds and writes any JSON node. A wrapper is also a
    /// list (an array's elements) and a dictionary (an object's members).
    /// </summary>
    public interface IJsonWrapper : IList, IDictionary
    {
        bool HoldsArray { get; }
        bool HoldsBoolean { get; }
        bool HoldsDouble { get; }
        bool HoldsInt { get; }
        bool HoldsLong { get; }
        bool HoldsObject { get; }
        bool HoldsString { get; }

        bool GetBoolean();
        double GetDouble();
        int GetInt();
        JsonKind GetKind();
        long GetLong();
        string GetString();

        void SetBoolean(bool value);
        void SetDouble(double value);
        void SetInt(int value);
        void SetKind(JsonKind kind);
        void SetLong(long value);
        void SetString(string value);

        string ToJsonText();
        void WriteTo(JsonWriter writer);
    }
}
