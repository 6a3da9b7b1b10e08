// Routes the class library's console output to the engine log, and pins the scripts' culture.
using System.Globalization;
using System.Threading;

namespace TarnuEngine
{
    public class ClassLibrarySetup
    {
        public ClassLibrarySetup() {}

        public static void InstallLogWriter() { TarnuLogWriter.InstallAsConsoleOutput(); }

        // Numbers and dates parse and print the same on every device, whatever its language: the
        // main thread and every thread started later use the invariant culture.
        public static void UseInvariantCulture()
        {
            CultureInfo invariant = CultureInfo.InvariantCulture;
            CultureInfo.DefaultThreadCurrentCulture = invariant;
            CultureInfo.DefaultThreadCurrentUICulture = invariant;
            Thread.CurrentThread.CurrentCulture = invariant;
            Thread.CurrentThread.CurrentUICulture = invariant;
        }
    }
}
