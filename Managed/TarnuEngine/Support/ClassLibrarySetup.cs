// Routes the class library's console output to the engine log.
namespace TarnuEngine
{
    public class ClassLibrarySetup
    {
        public ClassLibrarySetup() {}

        public static void InstallLogWriter() { TarnuLogWriter.InstallAsConsoleOutput(); }
    }
}
