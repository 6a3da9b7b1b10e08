namespace GameScripts.Debugging
{
    public static class LogPanel { public static void Add(string line) { } }
}
