namespace JsonKit
{
    /// <summary>Writes one value of a registered type.</summary>
    public delegate void JsonExportHandler(object value, JsonWriter writer);

    /// <summary>Converts a value read from JSON into a registered target type.</summary>
    public delegate object JsonImportHandler(object value);

    /// <summary>Makes a new empty node for the mapper to fill.</summary>
    public delegate IJsonWrapper JsonValueFactory();
}
