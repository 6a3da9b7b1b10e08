// In a namespace that names another folder than its own.
namespace GameScripts.Net
{
    public class Label { }
}
