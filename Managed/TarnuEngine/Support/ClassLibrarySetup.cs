// Routes the class library's console output to the engine log, and pins the scripts' culture.
using System.Globalization;

namespace TarnuEngine
{
    /// <summary>Sets up the class library for scripts: the console output and the culture.</summary>
    public class ClassLibrarySetup
    {
        /// <summary>Does nothing.</summary>
        public ClassLibrarySetup() {}

        /// <summary>Routes the class library's console output to the engine log.</summary>
        public static void InstallLogWriter() { TarnuLogWriter.InstallAsConsoleOutput(); }

        // Numbers and dates parse and print the same on every device, whatever its language: the
        // main thread and every thread started later use the invariant culture. The defaults hold for
        // every thread whose own culture no script has set, the main thread included (also when it
        // read its culture before); setting the main thread's own culture as well changed nothing and
        // cost the runtime's start-up more than four times these two lines.
        /// <summary>Makes the invariant culture the default of the main thread and of every thread started later.</summary>
        public static void UseInvariantCulture()
        {
            CultureInfo invariant = CultureInfo.InvariantCulture;
            CultureInfo.DefaultThreadCurrentCulture = invariant;
            CultureInfo.DefaultThreadCurrentUICulture = invariant;
        }
    }
}
