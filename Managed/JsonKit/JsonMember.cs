namespace JsonKit
{
    /// <summary>One member of a JSON object: its name and its value (null for a JSON null).</summary>
    public struct JsonMember
    {
        public JsonMember(string key, JsonValue value)
        {
            Key = key;
            Value = value;
        }

        public string Key { get; set; }
        public JsonValue Value { get; set; }
    }
}
