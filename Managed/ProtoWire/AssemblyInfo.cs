using System.Runtime.CompilerServices;

[assembly: InternalsVisibleTo("ProtoWire.Tests")]
