using System.Runtime.CompilerServices;

[assembly: InternalsVisibleTo("JsonKit.Tests")]
